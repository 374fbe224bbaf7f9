# What the scripts that try the programs share. $BIN is the folder of the programs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command must end with exit code 1 and say TEXT.
refuses() {
    local text=$1 said status=0
    shift
    said=$("$@" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$text"* ]] || fail "'$*' gave $status, and not '$text' but: $said"
}

# with_display: gives the script a display of its own.
with_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
    until [[ -s $scratch/display ]]; do sleep 0.1; done
    export DISPLAY=:$(<"$scratch/display")
    unset WAYLAND_DISPLAY
}

# await TEXT FILE: waits until the text stands in the file, for two minutes at most.
await() {
    local tries
    for ((tries = 0; tries < 1200; ++tries)); do
        grep -qF "$1" "$2" && return
        sleep 0.1
    done
    cat "$2" >&2
    fail "'$1' never came"
}

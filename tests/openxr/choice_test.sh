#!/usr/bin/env bash
# varnel-sim takes the headset when there is one, and otherwise says why not in one line.
set -euo pipefail
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$folder"' EXIT

# expect LINE [OPTION...]: LINE is all that a run says about headsets, and the run ends cleanly.
expect() {
    local line=$1 said
    shift
    "$BIN/varnel-sim" --simulation samples --data-dir "$folder" "$@" >"$folder/log" 2>&1 &
    until xdotool search --name '^Varnel$' >/dev/null; do
        kill -0 $! || { cat "$folder/log"; exit 1; }
        sleep 0.2
    done
    kill -TERM $!
    wait $! || { cat "$folder/log"; exit 1; }
    said=$(grep -iE 'xr|headset|valid' "$folder/log" | sed -E 's/^[0-9:]+ +[a-z]+ +//' || true)
    [[ $said == "$line" ]] || { echo "Expected '$line' in:"; cat "$folder/log"; exit 1; }
}

expect "Using a pretended headset through the test runtime"
expect "" --desktop
XR_RUNTIME_JSON=$folder/none.json expect "No OpenXR runtime is active; using the desktop window"

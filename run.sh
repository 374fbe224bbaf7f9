#!/usr/bin/env bash
# Installs what is missing, builds, bakes the content and starts the simulator, with the local
# services that its settings leave it to need.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=$root/build/bin
(
    cd "$root"
    source scripts/common.sh
    install_packages scripts/packages.txt
    configure build
    cmake --build build --target varnel-sim varnel-local-platform varnel-relay content
)

source "$root/scripts/services.sh"
trap stop_services EXIT
needed=$("$bin/varnel-sim" --local-services "$@")
if grep -qx platform <<<"$needed"; then
    start_service "$bin/varnel-local-platform" --config "$root/local-platform.example.yaml"
fi
if [[ $needed =~ relay\ ([0-9]+) ]]; then
    start_service "$bin/varnel-relay" --port "${BASH_REMATCH[1]}"
fi

# As a job, so that a signal to this script stops the simulator along with the services.
"$bin/varnel-sim" "$@" &
started_services+=($!)
wait $!

#!/usr/bin/env bash
# Installs what is missing, builds, bakes the content and starts the simulator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
(
    cd "$root"
    source scripts/common.sh
    install_packages scripts/packages.txt
    configure build
    cmake --build build --target varnel-sim content
)
exec "$root/build/bin/varnel-sim" "$@"

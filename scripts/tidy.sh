#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source that the build compiles, and
# fails on any finding. Arguments narrow it to the sources whose paths match them, as regexes.
# It is slow: about half an hour with four files checked at once, which JOBS changes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/common.sh
install_packages scripts/packages.txt scripts/test-packages.txt scripts/tidy-packages.txt
configure build -DVARNEL_TESTS=ON
run-clang-tidy -p build -j "${JOBS:-4}" -quiet "$@"

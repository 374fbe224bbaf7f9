#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source that the build compiles, and
# fails on any finding. Arguments narrow it to the sources whose paths match them, as regexes.
# It is slow, some twenty-five minutes on eight cores; JOBS sets how many files are checked at
# once (4 by default).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/common.sh
install_packages scripts/packages.txt scripts/test-packages.txt scripts/tidy-packages.txt
configure build -DVARNEL_TESTS=ON
run-clang-tidy -p build -j "${JOBS:-4}" -quiet "$@"

#!/usr/bin/env bash
# Installs what is missing, builds every program and runs all tests. Arguments go to CTest.
# With SANITIZE=1 it does so under AddressSanitizer and UBSan, in build-sanitize/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source scripts/common.sh
install_packages scripts/packages.txt scripts/test-packages.txt

folder=build
options=(-DVARNEL_TESTS=ON)
if [[ ${SANITIZE:-} ]]; then
    folder=build-sanitize
    options+=(-DVARNEL_SANITIZE=ON)
fi
if [[ ${CI:-} ]]; then options+=(-DVARNEL_WERROR=ON); fi
configure "$folder" "${options[@]}"
cmake --build "$folder"
ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)" "$@"

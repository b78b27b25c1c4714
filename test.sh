#!/usr/bin/env bash
# Installs what is missing for the game and its tests, builds everything and runs the tests. It needs no display
# and no sound card.
# With --sanitize first, it does so under AddressSanitizer and UBSan. Other options go to ctest, such as -R NAME.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

scripts/install-packages.sh packages.txt tests/packages.txt
scripts/build.sh "$preset" all -DQUARROW_TESTS=ON
exec ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error "$@"

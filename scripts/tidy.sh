#!/usr/bin/env bash
# Usage: scripts/tidy.sh [SOURCE...]. Runs clang-tidy on the given sources, or on all, and fails if it finds anything.
set -euo pipefail
mapfile -t sources < <((($# == 0)) || realpath "$@")
cd "$(dirname "$0")/.."

scripts/install-packages.sh packages.txt tests/packages.txt scripts/tidy/packages.txt
cmake --preset tidy --log-level=WARNING >/dev/null
cmake --build build-tidy --target quarrow_precompiled >/dev/null

plugin=build-tidy/OwnCodeOnly.so
[[ $plugin -nt scripts/tidy/OwnCodeOnly.cpp ]] ||
    clang++-19 -std=c++20 -shared -fPIC -isystem "$(llvm-config-19 --includedir)" scripts/tidy/OwnCodeOnly.cpp -o $plugin

((${#sources[@]} > 0)) || mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\.cpp\)",\?$/\1/p' build-tidy/compile_commands.json)
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" clang-tidy-19 -p build-tidy --load=$plugin --quiet

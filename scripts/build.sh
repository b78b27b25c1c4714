#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET [CMAKE OPTION...]]. Configures with the options and builds the target, or all.
set -euo pipefail
cd "$(dirname "$0")/.."

# A compiler can take a gigabyte, so memory limits the jobs as well as cores do.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal:/ { fit = int($2 / 1e6); print fit < 1 ? 1 : fit < cores ? fit : cores }' /proc/meminfo)
cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" --target "${2:-all}"

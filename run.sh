#!/usr/bin/env bash
# Installs what the game needs and is missing, builds the optimised game and starts it with the given options.
set -euo pipefail
project=$(dirname "$0")

"$project/scripts/install-packages.sh" "$project/packages.txt"
"$project/scripts/build.sh" release quarrow
exec "$project/build/quarrow" "$@"

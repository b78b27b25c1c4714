#!/usr/bin/env bash
# Fails if an include points up the layers, or if anything but the application reaches behind the platform interfaces.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. A file belongs to the longest entry that its path starts with.
layers=(
    engine
    platform
    framework
    sdk/core
    telemetry
    sdk/ads
    sdk/gameserver
    game
    game/gameplay/level
    game/data
    game/gameplay
    game/flow
    game/ui
    tools
    platform/desktop
    app
)

roots=$(printf '%s\n' "${layers[@]%%/*}" | sort -u)
# shellcheck disable=SC2086
{ grep -rnsE --include='*.h' --include='*.cpp' '^#include "' $roots || true; } | awk -F'[:"]' -v list="${layers[*]}" '
    function layer_of(path,    i, best) {
        for (i = 1; i <= count; i++)
            if (index(path, layers[i] "/") == 1 && length(layers[i]) > length(layers[best])) best = i
        return best
    }
    BEGIN { count = split(list, layers, " ") }
    {
        from = layer_of($1)
        to = layer_of($4)
        if (!from || !to || to > from) {
            printf "%s:%s: must not include %s\n", $1, $2, $4
            failed = 1
        }
    }
    END { exit failed }'

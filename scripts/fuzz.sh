#!/usr/bin/env bash
# Usage: scripts/fuzz.sh TARGET [SECONDS [libFuzzer options]]
# Fuzzes one target of a built `fuzz` preset. Its corpus, and any input that fails, go to build-fuzz/runs/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"name one of: $(cd tests/fuzz/cases && echo *)"}
run=build-fuzz/runs/$target
mkdir -p "$run/corpus"

shipped=Assets/Quarrow/Resources
longest=32768
case $target in
    level) cp $shipped/Levels/Level_base/Level_*0.json "$run/corpus" ;;
    stage) cp $shipped/Editor/Stages/* "$run/corpus" ;;
    old_config) cp $shipped/Editor/OldConfigs/* "$run/corpus" ;;
    floor_table | rich_text) longest=1024 ;;
esac

# Every input gets a data folder of its own, which is much faster in memory.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
# Leaks are looked for once, at the end: after every input it would take longer than the input itself.
exec build-fuzz/quarrow-fuzz "--$target" -max_total_time="${2:-600}" -max_len=$longest -timeout=60 -detect_leaks=0 \
    -artifact_prefix="$run/" -print_final_stats=1 "${@:3}" "$run/corpus" "tests/fuzz/cases/$target"

#!/usr/bin/env bash
# Plays every scenario on seed 2200 and random seeds, with an optimised build unless told otherwise, and prints the seeds on
# which one fails: tools/scenario_seeds.sh [SCENARIO...]. SCENARIO_SEEDS sets how many seeds each gets (20, the first of them
# 2200), STRESS_JOBS how many run at once, STRESS_PRESET which build plays them (release).
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${STRESS_PRESET:-release}
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target brakmoor-scenario -- -j"${STRESS_JOBS:-$(nproc)}" >/dev/null
(($#)) || set -- tests/scenarios/*.scenario

out=build/$preset/scenario_seeds
rm -rf "$out" && mkdir -p "$out"
play() {
    local name
    name=$(basename "$1" .scenario)
    if SDL_VIDEODRIVER=offscreen "build/$preset/brakmoor-scenario" "$1" --seed "$2" --shots "$out/$name.$2" >"$out/$name.$2.log" 2>&1
    then echo "passed $name $2"; else echo "failed $name $2"; fi
}
export -f play
export out preset

# The first seed is always the same second seed beside the suite's first, so that every scenario plays on two known ones.
for scenario in "$@"; do
    echo "$scenario 2200"
    for _ in $(seq 2 "${SCENARIO_SEEDS:-20}"); do echo "$scenario $((RANDOM * 32768 + RANDOM))"; done
done | xargs -P "${STRESS_JOBS:-$(nproc)}" -n 2 bash -c 'play "$0" "$1"' >"$out/results"

while read -r outcome name seed; do
    [[ $outcome == failed ]] && echo "$name fails on seed $seed: $(grep -m1 -A1 ': line ' "$out/$name.$seed.log" | tr '\n' ' ')"
done <"$out/results"
echo "scenarios on random seeds: $(grep -c '^passed' "$out/results" || true) passed, $(grep -c '^failed' "$out/results" || true) failed"
! grep -q '^failed' "$out/results"

#!/usr/bin/env bash
# The long run: the tests under the sanitizers as ./test.sh plays them, with clang-tidy over every source and the scenarios'
# pictures; then optimised, with the long forms of the seeded ones,
# where memory can be measured (a thousand kills around saves and purchases, two thousand runs of random input, three clients
# on a line of 300 ms round trips losing a tenth, whose master is killed twice); then every scenario on twenty random seeds;
# and beside all of it each fuzz target for fifteen minutes. The long forms stay out of the sanitized build, where they would
# take hours. It closes with a line for each figure. Arguments go to CTest and skip the rest:
# tools/stress.sh -R Bots. STRESS_JOBS bounds how many run at once, FUZZ_JOBS how many fuzz targets run beside them. A shorter
# run: SCENARIO_SEEDS and FUZZ_SECONDS, STRESS_TESTS (a CTest pattern for the optimised pass) and STRESS_SANITIZE=0, which
# skips the pass under the sanitizers. STRESS_PRESET=dev plays the second pass and the scenarios with the quick build.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${STRESS_JOBS:-$(nproc)}
figures=$(mktemp)
failed=0

mkdir -p build
: >build/stress-sanitize.log
: >build/stress-fuzz.log
if (($# == 0)); then
    # The fuzz targets take a fixed time, so they run beside the rest, on FUZZ_JOBS of their own.
    FUZZ_SECONDS=${FUZZ_SECONDS:-900} FUZZ_JOBS=${FUZZ_JOBS:-$jobs} tools/fuzz.sh >build/stress-fuzz.log 2>&1 &
    fuzzing=$!
fi
if [[ ${STRESS_SANITIZE:-1} != 0 ]]; then
    BRAKMOOR_JOBS=$jobs BRAKMOOR_TIDY_ALL=1 BRAKMOOR_SHOTS=$PWD/build/sanitize/shots ./test.sh "$@" |
        tee build/stress-sanitize.log | tail -3 || failed=1
fi
preset=${STRESS_PRESET:-release}
export BRAKMOOR_STRESS=1 BRAKMOOR_FIGURES=$figures BRAKMOOR_SHOTS=$PWD/build/$preset/shots
{ cmake --preset "$preset" --log-level=WARNING && cmake --build --preset "$preset" -- -j"$jobs"; } >/dev/null || failed=1
ctest --test-dir "build/$preset" --output-on-failure --parallel "$jobs" ${STRESS_TESTS:+-R "$STRESS_TESTS"} "$@" |
    tee build/stress-release.log | tail -3 || failed=1
if (($# == 0)); then
    STRESS_JOBS=$jobs STRESS_PRESET=$preset tools/scenario_seeds.sh | tee build/stress-scenarios.log | tail -1 || failed=1
    wait "$fuzzing" || failed=1
    cat build/stress-fuzz.log
fi

echo "--- figures"
sort "$figures" | uniq -c | sed 's/^ *\([0-9]*\) a run of random input held$/runs of random input that held: \1/; s/^ *1 //'
sed -n 's/^kills of the \(game\|server\) around saves and purchases: //p' "$figures" |
    awk '{ sum += $1 } END { if (NR) print "kills around saves and purchases, of the game and of the server: " sum }'
grep -h "tests passed" build/stress-sanitize.log build/stress-release.log | sed 's/^/ctest: /'
grep -h "^scenarios on random seeds" build/stress-scenarios.log 2>/dev/null
grep -h ": clean\.\|: a fault" build/stress-fuzz.log 2>/dev/null | sed 's/^/fuzz /'
rm -f "$figures"
((failed == 0)) && echo "stress: everything held" || echo "stress: something failed, see above"
exit "$failed"

#!/usr/bin/env bash
# The long run: the tests under the sanitizers as ./test.sh plays them, with clang-tidy over every source and the scenarios'
# pictures (where every source is clean on a tree with no changes of its own, tools/tidy_clean.json then names the commit,
# and committing it lets a fresh checkout's ./test.sh check only what differs from it); the threaded tests under
# ThreadSanitizer; then optimised, with the long forms of the seeded ones, where memory can be measured (a thousand kills
# around saves and purchases, two thousand runs of random input, three clients on a line of 300 ms round trips losing a
# tenth, whose master is killed twice, and a bystander's requests beside each attack on the game server and the room
# service); then the game tests on seeds 2 to 5 (GAME_TEST_SEEDS) and every scenario on twenty seeds, 2200 among them;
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
: >build/stress-tsan.log
: >build/stress-measured.log
if (($# == 0)); then
    # The fuzz targets take a fixed time, so they run beside the rest, on FUZZ_JOBS of their own.
    FUZZ_SECONDS=${FUZZ_SECONDS:-900} FUZZ_JOBS=${FUZZ_JOBS:-$jobs} tools/fuzz.sh >build/stress-fuzz.log 2>&1 &
    fuzzing=$!
fi
if [[ ${STRESS_SANITIZE:-1} != 0 ]]; then
    BRAKMOOR_JOBS=$jobs BRAKMOOR_TIDY_ALL=1 BRAKMOOR_SHOTS=$PWD/build/sanitize/shots ./test.sh "$@" |
        tee build/stress-sanitize.log | tail -3 || failed=1
fi
if (($# == 0)); then
    # The code that starts threads, under ThreadSanitizer: the backend's tests and the HTTP and room tests.
    { cmake --preset tsan --log-level=WARNING && cmake --build --preset tsan -- -j"$jobs" >/dev/null &&
        ctest --preset tsan --parallel "$jobs"; } >build/stress-tsan.log 2>&1 || failed=1
    tail -1 build/stress-tsan.log
fi
preset=${STRESS_PRESET:-release}
export BRAKMOOR_STRESS=1 BRAKMOOR_FIGURES=$figures BRAKMOOR_SHOTS=$PWD/build/$preset/shots
{ cmake --preset "$preset" --log-level=WARNING && cmake --build --preset "$preset" -- -j"$jobs"; } >/dev/null || failed=1
if (($# == 0)) && [[ -z ${STRESS_TESTS:-} ]]; then
    # The tests that weigh a bystander's share of the servers, and the long forms of the attacks, run one at a time first: a
    # share is a figure of a machine that the other tests leave alone.
    measured='^(Crowd|CrowdLongForm|GreedyPeers|GreedyPeersLongForm|FairPay|FairPayLongForm|RoomServerLongForm)\.'
    ctest --test-dir "build/$preset" --output-on-failure -R "$measured" | tee build/stress-measured.log | tail -3 || failed=1
    ctest --test-dir "build/$preset" --output-on-failure --parallel "$jobs" -E "$measured" | tee build/stress-release.log |
        tail -3 || failed=1
else
    ctest --test-dir "build/$preset" --output-on-failure --parallel "$jobs" ${STRESS_TESTS:+-R "$STRESS_TESTS"} "$@" |
        tee build/stress-release.log | tail -3 || failed=1
fi
if (($# == 0)); then
    # The game tests play seed 1 unless BRAKMOOR_SEED names another: here they play a few more, in shards of one process each.
    # Their long forms ran in the pass above and would repeat the same input, so these play the usual rounds.
    for seed in ${GAME_TEST_SEEDS:-2 3 4 5}; do
        shards=()
        for ((shard = 0; shard < jobs; ++shard)); do
            env -u BRAKMOOR_STRESS BRAKMOOR_SEED=$seed GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard SDL_VIDEODRIVER=offscreen \
                "build/$preset/game_tests" --gtest_brief=1 >"build/stress-game-seed$seed.$shard.log" 2>&1 &
            shards+=($!)
        done
        outcome=passed
        for pid in "${shards[@]}"; do wait "$pid" || outcome=failed; done
        [[ $outcome == failed ]] && failed=1
        echo "game tests on seed $seed: $outcome $(grep -h '^\[  FAILED  \] [A-Za-z]' build/stress-game-seed$seed.*.log | sed 's/^\[  FAILED  \] //; s/ (.*//' | sort -u | tr '\n' ' ')"
    done | tee build/stress-game-seeds.log
    grep -q ': failed' build/stress-game-seeds.log && failed=1
    STRESS_JOBS=$jobs STRESS_PRESET=$preset tools/scenario_seeds.sh | tee build/stress-scenarios.log | tail -1 || failed=1
    wait "$fuzzing" || failed=1
    cat build/stress-fuzz.log
fi

echo "--- figures"
sort "$figures" | uniq -c | sed 's/^ *\([0-9]*\) a run of random input held$/runs of random input that held: \1/; s/^ *1 //'
sed -n 's/^kills of the \(game\|server\) around saves and purchases: //p' "$figures" |
    awk '{ sum += $1 } END { if (NR) print "kills around saves and purchases, of the game and of the server: " sum }'
grep -h "tests passed" build/stress-sanitize.log build/stress-tsan.log build/stress-measured.log build/stress-release.log | sed 's/^/ctest: /'
grep -h "^game tests on seed" build/stress-game-seeds.log 2>/dev/null
grep -h "^scenarios on random seeds" build/stress-scenarios.log 2>/dev/null
grep -h ": clean\.\|: a fault" build/stress-fuzz.log 2>/dev/null | sed 's/^/fuzz /'
rm -f "$figures"
((failed == 0)) && echo "stress: everything held" || echo "stress: something failed, see above"
exit "$failed"

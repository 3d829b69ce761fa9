#!/usr/bin/env bash
# Runs the tests with the long forms of the seeded ones: under the sanitizers, and then optimised, where memory can be measured.
# Then it plays every scenario on twenty random seeds and fuzzes, unless it has arguments, which go to CTest:
# tools/stress.sh -R Bots. STRESS_JOBS bounds how many tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
export BRAKMOOR_STRESS=1
jobs=${STRESS_JOBS:-$(nproc)}

BRAKMOOR_JOBS=$jobs ./test.sh "$@"
cmake --preset release --log-level=WARNING
cmake --build --preset release -- -j"$jobs"
ctest --test-dir build/release --output-on-failure --parallel "$jobs" "$@"
(($#)) || STRESS_JOBS=$jobs tools/scenario_seeds.sh
(($#)) || FUZZ_JOBS=${FUZZ_JOBS:-$jobs} tools/fuzz.sh

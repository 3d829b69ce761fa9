#!/usr/bin/env bash
# Runs the tests with the long forms of the seeded ones: under the sanitizers, and then optimised, where memory can be measured.
# Then it fuzzes, unless it has arguments, which go to CTest: tools/stress.sh -R Bots
set -euo pipefail
cd "$(dirname "$0")/.."
export BRAKMOOR_STRESS=1

./test.sh "$@"
cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --test-dir build/release --output-on-failure --parallel "$(nproc)" "$@"
[[ $# -gt 0 ]] || tools/fuzz.sh

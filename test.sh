#!/usr/bin/env bash
# Checks the form of the code and its comments and holds the house's figures (tools/house.py), runs every test and scenario
# under the sanitizers, and clang-tidy.
# Arguments go to CTest and leave clang-tidy out: ./test.sh -R Scenario. BRAKMOOR_JOBS bounds how much runs at once.
# clang-tidy checks only what changed since it last found a source clean, or since the commit that tools/tidy_clean.json
# names as clean, unless BRAKMOOR_TIDY_ALL is set; a clean run on a tree with no changes of its own names its commit there. Scenarios take their pictures only where BRAKMOOR_SHOTS names a folder
# for them, since no step reads them.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${BRAKMOOR_JOBS:-$(nproc)}

tools/install_packages.sh

find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$jobs" -n 64 clang-format-19 --dry-run --Werror
tools/check_includes.py
tools/check_comments.py
tools/house_test.py
tools/house.py

cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize -- -j"$jobs"
if [ $# -gt 0 ]; then exec ctest --preset sanitize --parallel "$jobs" "$@"; fi

# The network tests' clients play in real time and mostly wait on their lines, so they run beside the rest, with a CTest
# of their own: the rest, and clang-tidy after them, take the time that they leave at the lowest priority, so that the
# clients still run as if nothing else did.
network_log=build/sanitize/network/test.log
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/sanitize/network --output-on-failure --no-tests=error \
    >"$network_log" 2>&1 &
network=$!
trap 'kill "$network" 2>/dev/null' EXIT
failed=0
nice -n 19 ctest --preset sanitize --parallel "$jobs" --label-exclude network || failed=1
nice -n 19 tools/tidy.py build/sanitize --jobs "$jobs" --record ${BRAKMOOR_TIDY_ALL:+--all} || failed=1
wait "$network" || failed=1
trap - EXIT
echo "--- the network tests"
cat "$network_log"
exit "$failed"

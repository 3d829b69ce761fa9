#!/usr/bin/env bash
# Checks the form of the code and its comments, runs every test and scenario under the sanitizers, and clang-tidy.
# Arguments go to CTest and leave clang-tidy out: ./test.sh -R Scenario. BRAKMOOR_JOBS bounds how much runs at once.
# clang-tidy checks only what changed since it last found a source clean, unless BRAKMOOR_TIDY_ALL is set. Scenarios take
# their pictures only where BRAKMOOR_SHOTS names a folder for them, since no step reads them.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${BRAKMOOR_JOBS:-$(nproc)}

tools/install_packages.sh

find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$jobs" -n 64 clang-format-19 --dry-run --Werror
tools/check_includes.py
tools/check_comments.py

cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize -- -j"$jobs"
if [ $# -gt 0 ]; then exec ctest --preset sanitize --parallel "$jobs" "$@"; fi

ctest --preset sanitize --parallel "$jobs" --label-exclude network
# The network tests' clients play in real time, alone, and mostly wait on their lines: clang-tidy takes the time that they
# leave, at the lowest priority, so that they still run as if nothing else did.
nice -n 19 tools/tidy.py build/sanitize --jobs "$jobs" ${BRAKMOOR_TIDY_ALL:+--all} &
tidy=$!
trap 'kill "$tidy" 2>/dev/null' EXIT
network=0
ctest --preset sanitize --label-regex network || network=$?
wait "$tidy"
trap - EXIT
exit "$network"

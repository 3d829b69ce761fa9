#!/usr/bin/env bash
# Checks the form of the code and its comments, runs every test and scenario under the sanitizers, then clang-tidy.
# Arguments go to CTest and leave clang-tidy out: ./test.sh -R Scenario. BRAKMOOR_JOBS bounds how much runs at once.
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
ctest --preset sanitize --parallel "$jobs" "$@"
if [ $# -eq 0 ]; then tools/tidy.py build/sanitize --jobs "$jobs"; fi

#!/usr/bin/env bash
# Fuzzes everything that a peer can send, each target for five minutes: tools/fuzz.sh [TARGET...]
# FUZZ_SECONDS and FUZZ_JOBS change the time and how many targets run at once.
# An input that finds a fault is saved in tests/fuzz/found/TARGET/, where ./test.sh replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz -- -j"${FUZZ_JOBS:-$(nproc)}"

# Leaks are looked for once, at the end: a game that runs on keeps something of nearly every input. An input's time holds
# the opening of a new door when the old one is spent, and a door that plays the game loads a whole battle first, which a busy
# machine can stretch past a minute; a real hang still shows within three.
fuzz() {
    local log=build/fuzz/$1.log
    mkdir -p "tests/fuzz/found/$1"
    if build/fuzz/brakmoor-fuzz "$1" "build/fuzz/corpus/$1" -max_total_time="${FUZZ_SECONDS:-300}" -timeout=180 -report_slow_units=60 -detect_leaks=0 \
        -artifact_prefix="tests/fuzz/found/$1/" >"$log" 2>&1; then
        echo "$1: clean. $(grep '^Done' "$log")"
    else
        echo "$1: a fault, see $log"
        return 1
    fi
}
export -f fuzz

export SDL_VIDEODRIVER=offscreen UBSAN_OPTIONS=print_stacktrace=1
(($#)) || set -- $(build/fuzz/brakmoor-fuzz)
printf '%s\n' "$@" | xargs -P "${FUZZ_JOBS:-$(nproc)}" -n 1 bash -c 'fuzz "$0"'

#!/usr/bin/env bash
# Builds optimised, plays seeded battles, and prints a "name: value" line for each figure of the game's speed.
set -euo pipefail
cd "$(dirname "$0")/.."

{ ./run.sh --build-only && cmake --build --preset release --target brakmoor-bench; } >&2
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
for group in logic low high waits; do
    SDL_VIDEODRIVER=offscreen build/release/brakmoor-bench $group | tee -a "$figures"
done
# The headline figures: a tick's CPU with ten fighters, Low's frames a second at 1280x720, and the most memory that the Low run held.
echo "--- summary"
for name in logic_ms_per_frame fps_720p_low peak_rss_mb_low; do
    grep "^$name: " "$figures" || echo "$name: missing"
done

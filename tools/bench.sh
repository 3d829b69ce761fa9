#!/usr/bin/env bash
# Builds optimised, plays seeded battles, and prints a "name: value" line for each figure of the game's speed.
set -euo pipefail
cd "$(dirname "$0")/.."

{ ./run.sh --build-only && cmake --build --preset release --target brakmoor-bench; } >&2
for group in logic low high waits; do
    SDL_VIDEODRIVER=offscreen build/release/brakmoor-bench $group
done

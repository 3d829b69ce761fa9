#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it with the given arguments.
# With --build-only it builds every program and starts none; with --help it lists the options and does nothing else.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

usage() {
    cat <<EOF
Usage: ./run.sh [--build-only | GAME OPTIONS]
Installs the packages that are missing, builds the optimised game and starts it with the game's options.

  --build-only                Build every program and start none
  -h,--help                   Print this help, and install and build nothing

The game's options:
EOF
    cat "$root/tools/brakmoor_help.txt"
}

build() {
    "$root/tools/install_packages.sh"
    [[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING >/dev/null
    cmake --build "$root/build/release" --target "$1"
}

for argument in "$@"; do
    if [[ $argument == -h || $argument == --help ]]; then
        usage
        exit 0
    fi
done

if [[ ${1:-} == --build-only ]]; then
    build programs
else
    build brakmoor >&2
    exec "$root/build/release/brakmoor" "$@"
fi

#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it with the given arguments.
# With --build-only it builds every program and starts none.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

build() {
    "$root/tools/install_packages.sh"
    [[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING >/dev/null
    cmake --build "$root/build/release" --target "$1"
}

if [[ ${1:-} == --build-only ]]; then
    build programs
else
    build brakmoor >&2
    exec "$root/build/release/brakmoor" "$@"
fi

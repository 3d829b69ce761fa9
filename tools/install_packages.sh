#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail

fail() {
    echo "$*" >&2
    exit 1
}

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; assuming that the libraries in tools/packages.txt are installed." >&2
    exit 0
fi

mapfile -t wanted < <(grep -E '^[a-z]' "$(dirname "$0")/packages.txt")
mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
((${#missing[@]})) || exit 0

echo "Brakmoor needs these packages: ${missing[*]}"
if [[ -t 0 ]]; then
    read -rp "Install them now? [Y/n] " answer
    [[ ${answer,,} != n* ]] || fail "Nothing was installed."
fi

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "There is no sudo here; install them as root and try again."
    apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"

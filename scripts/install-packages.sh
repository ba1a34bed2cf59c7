#!/usr/bin/env bash
# Installs the missing Debian packages of the named groups of packages.txt. Where that cannot be
# done, it names them and lets the caller go on: they may be there under other names.
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

wanted=()
for group in "$@"; do
  read -ra packages <<<"$(sed -n "s/^$group://p" "$list" | tr '\n' ' ')"
  ((${#packages[@]})) || { echo "packages.txt has no group '$group'" >&2; exit 2; }
  wanted+=("${packages[@]}")
done

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Make sure that these are installed (Debian's names): ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "Install these packages as root: ${missing[*]}" >&2; exit 0; }
  as_root=(sudo)
fi
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2

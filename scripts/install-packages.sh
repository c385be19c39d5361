#!/usr/bin/env bash
# Installs whatever of packages.txt is missing.
set -euo pipefail
mapfile -t packages < <(grep -vE '^\s*(#|$)' "$(dirname "$0")/../packages.txt")

if ! command -v apt-get >/dev/null; then
  echo "This system has no apt. Torv needs the equivalents of these Debian packages:"
  printf '  %s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
asRoot=()
((EUID == 0)) || asRoot=(sudo)
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

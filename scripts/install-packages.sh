#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, through sudo unless run as root.
set -euo pipefail

missing=()
while read -r package; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
done < <(grep -v -e '^#' -e '^$' "$(dirname "$0")/../packages.txt")
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Usage: scripts/install-packages.sh [LIST...]. Installs the missing packages of the lists, or of packages.txt,
# through sudo unless run as root.
set -euo pipefail

missing=()
while read -r package; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
done < <(grep -hv -e '^#' -e '^$' "${@:-$(dirname "$0")/../packages.txt}")
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Installing packages needs root: run this as root, or install these packages first: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"

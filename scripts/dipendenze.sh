#!/usr/bin/env bash
# Installs the Debian packages that building and testing need and that this
# machine lacks, with apt-get (through sudo when not root).
set -euo pipefail

pacchetti=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools
  libicu-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  librsvg2-bin  # draws the PNG icons from the SVG
  libcli11-dev libcsv-dev  # the batch pricer's options and CSV reader
  qt6-translations-l10n  # Qt's own texts in Italian
  libsqlite3-dev libpq-dev  # the archive of estimates
  postgresql  # the throwaway server of the archive's tests
  poppler-utils  # the tests read the printed PDFs back as text
)
pacchetti+=("$@")

mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

echo "Installing: ${mancanti[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  "${mancanti[@]}"

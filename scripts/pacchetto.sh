#!/usr/bin/env bash
# Builds the Debian package of the desktop program with Debian's own build
# flags (hardening included) and prints its path. The package lands in
# build-pacchetto/ as stimaprezzi_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dipendenze.sh

# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS: fold them in.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

cartella=build-pacchetto
rm -f "$cartella"/stimaprezzi_*.deb
cmake -S . -B "$cartella" -DCMAKE_BUILD_TYPE=None -DSTIMAPREZZI_TESTS=OFF \
  -DSTIMAPREZZI_BENCH=OFF >/dev/null
cmake --build "$cartella" -j "${JOBS:-$(nproc)}"
(cd "$cartella" && cpack -G DEB >/dev/null)
ls "$cartella"/stimaprezzi_*.deb

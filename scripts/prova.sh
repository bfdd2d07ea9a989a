#!/usr/bin/env bash
# Builds everything and runs every test: once normally, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then checks the formatting.
# Fails when a test fails or when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dipendenze.sh
jobs=$(nproc)

# Warnings are errors in the project's own checks (not in a user's build).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTIMAPREZZI_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j "$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSTIMAPREZZI_SANITIZE=ON \
  -DSTIMAPREZZI_BENCH=OFF -DSTIMAPREZZI_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --no-tests=error -j "$jobs")

find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror
echo "All tests passed."

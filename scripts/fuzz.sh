#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]     default: 60 s, every target
#
# The committed seeds in fuzz/corpus/TARGET are read, never written; what a
# run learns goes to build-fuzz/corpus/TARGET and is reused by the next run.
# Fails on a crash, a sanitizer report or a broken invariant, and leaves the
# input that did it in build-fuzz/crash-TARGET-*.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${1:-60}
shift || true
bersagli=("$@")
[ ${#bersagli[@]} -gt 0 ] || bersagli=(lettura interprete azioni lotto pratica)

scripts/dipendenze.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSTIMAPREZZI_FUZZ=ON -DSTIMAPREZZI_QT=OFF -DSTIMAPREZZI_TESTS=OFF -DSTIMAPREZZI_BENCH=OFF \
  >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${bersagli[@]/#/fuzz_}"

# Longer inputs mean more actions or lines per run, not more to find.
declare -A lunghezza=([lettura]=1024 [interprete]=1024 [azioni]=96 [lotto]=8192 [pratica]=256)

esito=0
for b in "${bersagli[@]}"; do
  lavoro=build-fuzz/corpus/$b
  mkdir -p "$lavoro"
  registro=build-fuzz/fuzz_$b.log
  dizionario=()
  [ -f "fuzz/$b.dict" ] && dizionario=(-dict="fuzz/$b.dict")
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/fuzz_$b" "$lavoro" "fuzz/corpus/$b" -max_total_time="$secondi" \
    "${dizionario[@]}" -max_len="${lunghezza[$b]:-4096}" -print_final_stats=1 -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="build-fuzz/crash-$b-" >"$registro" 2>&1; then
    esecuzioni=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro")
    copertura=$(grep -o 'cov: [0-9]*' "$registro" | tail -1 || true)
    echo "fuzz_$b: ${esecuzioni:-?} executions in ${secondi} s, ${copertura:-cov: ?}, no crash"
  else
    echo "fuzz_$b: FAILED (log: $registro)"
    tail -n 40 "$registro"
    esito=1
  fi
done
exit $esito

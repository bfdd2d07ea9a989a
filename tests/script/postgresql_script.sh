#!/usr/bin/env bash
# The scripted front end on an office's shared archive, on the throwaway
# PostgreSQL server of the archive's tests: two processes pricing at once
# keep every record, and a record whose Calcola had answered outlives a
# SIGKILL and opens in another process to the same price.
#
#   postgresql_script.sh STATO SCRIPT   (STATO/url names the server)
set -euo pipefail
stato=$1
programma=$2
base=$(cat "$stato/url")
db=script_$$
psql -q "$base" -c "CREATE DATABASE $db" >/dev/null
trap 'psql -q "$base" -c "DROP DATABASE IF EXISTS $db" >/dev/null 2>&1 || true' EXIT
url=${base%/*}/$db

prezza() {  # N records of "Raccoglitrici semoventi da terra"
  {
    echo 'scegli popscelta 4'
    echo 'scegli popprimascelta 3'
    for ((i = 0; i < $1; i++)); do
      echo "scrivi txtprima $((19 + i % 30))"
      echo calcola
    done
  } | "$programma" --archivio "$url" >/dev/null
}
prezza 300 &
prezza 300 &
wait
n=$(echo archivio | "$programma" --archivio "$url" | tail -n 1 | grep -o '"id":' | wc -l)
[ "$n" -eq 600 ] || { echo "two writers left $n records, not 600"; exit 1; }

coproc SCRIPT { exec "$programma" --archivio "$url"; }
read -r _ <&"${SCRIPT[0]}"
for riga in 'scegli popscelta 4' 'scegli popprimascelta 3' 'scrivi txtprima 30' \
  'preventivo 1 17.500 Rossi' 'calcola'; do
  echo "$riga" >&"${SCRIPT[1]}"
  read -r risposta <&"${SCRIPT[0]}"
done
id=$(echo "$risposta" | grep -o '"stima":{"id":[0-9]*' | grep -o '[0-9]*$')
kill -9 "$SCRIPT_PID"
wait "$SCRIPT_PID" 2>/dev/null || true
[ -n "$id" ] || { echo "no record in: $risposta"; exit 1; }
aperta=$(echo "apri $id" | "$programma" --archivio "$url" | tail -n 1)
atteso='"prnquotaro":{"text":"Prezzo di riferimento con scontistica applicata € 17.995,68"}'
case $aperta in
*"$atteso"*'"fornitore":"Rossi"'*) ;;
*) echo "record $id opened otherwise: ${aperta:0:300}"; exit 1 ;;
esac
echo "600 records from two writers; record $id opened again after SIGKILL"

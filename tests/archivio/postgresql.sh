#!/usr/bin/env bash
# A throwaway PostgreSQL server for the archive's tests, from Debian's
# postgresql package: trust authentication, on 127.0.0.1 at a free port,
# its data in a temporary folder.
#
#   postgresql.sh avvia STATO   starts it; writes STATO/url and STATO/cartella
#   postgresql.sh ferma STATO   stops it and removes its folder
#
# initdb refuses to run as root: as root the server runs as the postgres user.
set -eu
azione=$1
stato=$2

bin=$(pg_config --bindir 2>/dev/null || true)
if [ ! -x "$bin/initdb" ]; then
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
fi
[ -x "$bin/initdb" ] || { echo "No PostgreSQL server binaries (initdb, pg_ctl) found" >&2; exit 1; }

come() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $azione in
avvia)
  mkdir -p "$stato"
  rm -f "$stato/url" "$stato/cartella"
  cartella=$(mktemp -d /tmp/stimaprezzi-postgresql.XXXXXX)
  echo "$cartella" >"$stato/cartella"
  [ "$(id -u)" -ne 0 ] || chown postgres: "$cartella"
  cd "$cartella"
  come "$bin/initdb" -D "$cartella/dati" -U prova -A trust -E UTF8 --locale=C -N >"$cartella/initdb.log" 2>&1 ||
    { cat "$cartella/initdb.log" >&2; exit 1; }
  # A port taken between the check and the start makes the start fail:
  # then another port is tried.
  for tentativo in 1 2 3 4 5 6 7 8 9 10; do
    porta=$((20000 + $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 40000))
    if (echo >"/dev/tcp/127.0.0.1/$porta") 2>/dev/null; then continue; fi
    if come "$bin/pg_ctl" -D "$cartella/dati" -w -t 60 -l "$cartella/server.log" \
      -o "-p $porta -k $cartella -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null; then
      echo "postgresql://prova@127.0.0.1:$porta/postgres" >"$stato/url"
      echo "PostgreSQL at 127.0.0.1:$porta, data in $cartella"
      exit 0
    fi
    grep -q 'could not bind\|already in use' "$cartella/server.log" 2>/dev/null || break
  done
  cat "$cartella/server.log" >&2 2>/dev/null || true
  echo "The PostgreSQL server did not start" >&2
  exit 1
  ;;
ferma)
  [ -f "$stato/cartella" ] || exit 0
  cartella=$(cat "$stato/cartella")
  rm -f "$stato/url" "$stato/cartella"
  cd /
  if [ -d "$cartella/dati" ]; then
    come "$bin/pg_ctl" -D "$cartella/dati" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$cartella"
  ;;
*)
  echo "usage: $0 avvia|ferma STATO" >&2
  exit 2
  ;;
esac

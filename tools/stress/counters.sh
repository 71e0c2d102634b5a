#!/usr/bin/env bash
# Several counters saving at once, on a new SQLite depot and, where a
# PostgreSQL server is configured (PGHOST and the other PG* variables), on a
# new database there:
#     counters.sh BUILD_DIR [SAVES_OF_TWO SAVES_OF_THREE]
# runs 2 writers x SAVES_OF_TWO saves, then 3 writers x SAVES_OF_THREE saves
# beside a process running the result windows' queries (default 1000 and 300).
set -euo pipefail
build=$(cd "$1" && pwd)
two=${2:-1000}
three=${3:-300}
stress=$build/tools/stress/tovix-stress
setup=$build/tools/tovix-setup/tovix-setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_on() {
  local depot=$1
  (cd "$depot" && "$stress" run --processes 2 --saves "$two" --logs "$depot/logs-2")
  (cd "$depot" && "$stress" run --processes 3 --saves "$three" --readers 1 --logs "$depot/logs-3")
}

echo "== SQLite"
"$setup" init "$work/sqlite" >/dev/null
run_on "$work/sqlite"

if [ -n "${PGHOST:-}" ]; then
  echo "== PostgreSQL"
  database=tovix_stress_$$
  psql -q -d "${PGDATABASE:-postgres}" -c "CREATE DATABASE $database" >/dev/null
  trap 'psql -q -d "${PGDATABASE:-postgres}" -c "DROP DATABASE IF EXISTS $database WITH (FORCE)" >/dev/null; rm -rf "$work"' EXIT
  "$setup" init "$work/postgresql" --postgresql --host "$PGHOST" --port "${PGPORT:-5432}" \
    --database "$database" --user "${PGUSER:-postgres}" --password "${PGPASSWORD:-}" >/dev/null
  run_on "$work/postgresql"
fi

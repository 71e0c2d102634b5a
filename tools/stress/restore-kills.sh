#!/usr/bin/env bash
# A restore of a SQLite depot killed with SIGKILL at a random moment, again
# and again. After every kill the database must pass SQLite's integrity check
# and hold either all the waybills it held before or exactly those of the
# backup being restored, never a mixture.
#     restore-kills.sh BUILD_DIR [KILLS]   (default 50)
set -euo pipefail
build=$(cd "$1" && pwd)
kills=${2:-50}
stress=$build/tools/stress/tovix-stress
setup=$build/tools/tovix-setup/tovix-setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$setup" init "$work/depot" >/dev/null
cd "$work/depot"
mkdir logs

# Two backups of different sizes; restores alternate between them.
"$stress" write --run fill --worker 1 --saves "${FILL_SAVES:-1500}" --log logs/fill-1.log >/dev/null
mv "$("$setup" backup .)" "$work/smaller.db"
smaller=$("$stress" waybills)
"$stress" write --run fill --worker 2 --saves "${FILL_SAVES:-1500}" --log logs/fill-2.log >/dev/null
mv "$("$setup" backup .)" "$work/larger.db"
larger=$("$stress" waybills)

completed=0
for ((i = 1; i <= kills; i++)); do
  if ((i % 2)); then chosen=$work/smaller.db; else chosen=$work/larger.db; fi
  before=$("$stress" waybills)
  "$setup" restore . "$chosen" --yes >/dev/null 2>&1 &
  restore=$!
  sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
  kill -KILL "$restore" 2>/dev/null || true
  wait "$restore" 2>/dev/null || true
  verdict=$("$stress" integrity) || { echo "after kill $i: $verdict"; exit 1; }
  after=$("$stress" waybills)
  if [ "$chosen" = "$work/smaller.db" ]; then wanted=$smaller; else wanted=$larger; fi
  if [ "$after" != "$before" ] && [ "$after" != "$wanted" ]; then
    echo "after kill $i: $after waybills; before the restore $before, in the backup $wanted"
    exit 1
  fi
  [ "$after" = "$wanted" ] && [ "$before" != "$wanted" ] && completed=$((completed + 1))
  rm -f Backup/*
done
echo "restores killed: $kills, the database whole after each ($completed had finished, $smaller or $larger waybills)"

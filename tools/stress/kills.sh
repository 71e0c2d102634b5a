#!/usr/bin/env bash
# Power failures, as near as a test gets: a writer saving waybills into a
# SQLite depot is killed with SIGKILL at a random moment, again and again.
# After every kill the database must pass SQLite's integrity check, every save
# logged as stored must be there whole, and no save may be there in part.
#     kills.sh BUILD_DIR [KILLS]   (default 100)
set -euo pipefail
build=$(cd "$1" && pwd)
kills=${2:-100}
stress=$build/tools/stress/tovix-stress
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/tovix-setup/tovix-setup" init "$work/depot" >/dev/null
cd "$work/depot"
mkdir logs
run=kill$$

survived=0
for ((i = 1; i <= kills; i++)); do
  "$stress" write --run "$run" --worker "$i" --saves 1000000 --log "logs/writer-$i.log" 2>/dev/null &
  writer=$!
  sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
  kill -KILL "$writer"
  wait "$writer" 2>/dev/null || true
  if ! "$stress" integrity >/dev/null || ! "$stress" check --run "$run" --logs logs >"check-$i.txt"; then
    echo "after kill $i:"; cat "check-$i.txt"; "$stress" integrity || true
    exit 1
  fi
  survived=$((survived + 1))
done
echo "kills survived: $survived of $kills"
tail -n +1 "check-$kills.txt"

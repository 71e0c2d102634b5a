#!/usr/bin/env bash
# A backup taken while a writer saves waybills into a SQLite depot: the copy
# must pass SQLite's integrity check and hold, whole, every save the writer
# had logged as stored before the backup began.
#     backup-under-writes.sh BUILD_DIR [BACKUPS]   (default 5)
set -euo pipefail
build=$(cd "$1" && pwd)
backups=${2:-5}
stress=$build/tools/stress/tovix-stress
work=$(mktemp -d)
writer=
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
"$build/tools/tovix-setup/tovix-setup" init "$work/depot" >/dev/null
cd "$work/depot"
mkdir logs
run=backup$$
"$stress" write --run "$run" --worker 1 --saves 1000000 --log logs/writer-1.log 2>/dev/null &
writer=$!

for ((i = 1; i <= backups; i++)); do
  sleep 1
  mkdir -p "$work/before-$i"
  cp logs/writer-1.log "$work/before-$i/writer-1.log"
  copy=$("$stress" backup | tail -n 1)
  [ -f "$copy" ] || { echo "backup $i failed: $copy"; exit 1; }
  # A depot of its own whose database is the backup, to check it like any other.
  mkdir -p "$work/restored-$i/Data"
  cp "$copy" "$work/restored-$i/Data/Tovix.db"
  cp Config.dat "$work/restored-$i/"
  (cd "$work/restored-$i" && "$stress" integrity >/dev/null && "$stress" check --run "$run" --logs "$work/before-$i") \
    > "$work/check-$i.txt" || { echo "backup $i:"; cat "$work/check-$i.txt"; exit 1; }
  echo "backup $i: $(grep 'found whole' "$work/check-$i.txt" | tr -s ' ')"
done
echo "backups taken while writing: $backups, all intact and complete"

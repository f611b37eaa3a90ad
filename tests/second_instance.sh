#!/usr/bin/env bash
# A second running game on the same save refuses it and says so on screen; the first keeps its save.
set -euo pipefail
build="$1"
data="$(mktemp -d)"
fifo="$data/in"
mkfifo "$fifo"
"$build/drive" --data "$data/save" <"$fifo" >"$data/first.log" 2>&1 &
first=$!
exec 3>"$fifo"
trap 'exec 3>&-; kill $first 2>/dev/null || true; rm -rf "$data"' EXIT
echo "set string probe kept" >&3
for _ in $(seq 50); do grep -q ok "$data/first.log" && break; sleep 0.1; done
second="$(printf 'boot\nwait 0.5\nscreen\nget string probe\n' | "$build/drive" --data "$data/save" 2>/dev/null)"
grep -q '游戏已在运行' <<<"$second" || { echo "the second game did not refuse the save: $second"; exit 1; }
grep -q '"value":""' <<<"$second" || { echo "the second game read a save it should not have"; exit 1; }
echo "get string probe" >&3
exec 3>&-
wait $first
grep -q '"value":"kept"' "$data/first.log" || { echo "the first game lost its save"; cat "$data/first.log"; exit 1; }
echo "second instance test passed"

#!/usr/bin/env bash
# A second running game on the same save shows the life that it reads, says until it is dismissed that
# nothing of its own is saved, and writes nothing; the first keeps its save.
set -euo pipefail
build="$1"
data="$(mktemp -d)"
fifo="$data/in"
mkfifo "$fifo"
"$build/drive" --data "$data/save" <"$fifo" >"$data/first.log" 2>&1 &
first=$!
exec 3>"$fifo"
trap 'exec 3>&-; kill $first 2>/dev/null || true; rm -rf "$data"' EXIT
# A life that exists: a made character whose tour is over.
for line in "set string probe kept" "set int s1_1 1" "set int Tutorial_Int 1" 'record user {"openId":"o1","nick":"小租"}'; do
    echo "$line" >&3
done
for _ in $(seq 50); do [ "$(grep -c '"ok":true' "$data/first.log")" -ge 4 ] && break; sleep 0.1; done
second="$(printf '%s\n' boot 'wait 6' screen 'press CloseTipSlef::Click' 'press StartScene::ToStartScene 0' 'wait 3' \
    screen 'get string probe' 'set string probe intruder' back screen | "$build/drive" --data "$data/save" 2>/dev/null)"
title="$(sed -n 3p <<<"$second")"
grep -q '游戏已在运行' <<<"$title" || { echo "the notice was gone by the title: $title"; exit 1; }
grep -q '"scene":"newone"' <<<"$(sed -n 7p <<<"$second")" || { echo "the second game did not lead home: $second"; exit 1; }
grep -q '"value":"kept"' <<<"$second" || { echo "the second game did not read the life: $second"; exit 1; }
# Asked whether to quit, it does not promise that the progress is kept.
grep -q '这次的进度不会保存' <<<"$(sed -n 11p <<<"$second")" || { echo "the exit question promised a save: $second"; exit 1; }
echo "get string probe" >&3
exec 3>&-
wait $first
grep -q '"value":"kept"' "$data/first.log" || { echo "the first game lost its save"; cat "$data/first.log"; exit 1; }
after="$(printf 'get string probe\n' | "$build/drive" --data "$data/save" 2>/dev/null)"
grep -q '"value":"kept"' <<<"$after" || { echo "the second game wrote into the save: $after"; exit 1; }
echo "second instance test passed"

#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse and keyboard as a new player would: a mode on the
# title, a figure, a typed name, the intro and the train, then home; closing the window quits cleanly.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
cleanup() {
    [[ -n "${game:-}" ]] && kill "$game" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export HOME="$work/home" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
"$build/game" >"$work/log" 2>&1 &
game=$!

wait_for() {  # wait_for PATTERN SECONDS
    for _ in $(seq $(($2 * 10))); do grep -q "$1" "$work/log" && return 0; sleep 0.1; done
    echo "never saw '$1' in the game's log:"; cat "$work/log"; return 1
}
wait_for "scene Start" 20
window="$(xdotool search --sync --classname '^game$' | head -1)"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
tap() {  # tap X Y: a click at a point of the 1080 x 1920 canvas, scaled to the window
    xdotool mousemove --window "$window" $(($1 * width / 1080)) $(($2 * height / 1920)) click 1
    sleep "${3:-0.5}"
}
sleep 1.5  # the difficulty buttons come one second after the title
tap 540 1450 # easy mode
wait_for "scene char_select" 10
tap 790 840  # the woman's figure, then the button under it
tap 790 1340
tap 540 1120 0.3  # the name field: typed text reaches it through the window's text input
xdotool type --delay 100 "小租"
tap 740 1300  # 就叫这个, then 确定 in the confirmation
tap 720 1130 1
tap 540 1750 6  # skip the intro; the train leaves after five seconds
tap 540 1620
wait_for "scene newone" 10
sleep 1

python3 "$here/window/close_window.py" "$window"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not quit when its window was closed"; exit 1; fi
wait "$game" && status=0 || status=$?
game=""
[[ $status -eq 0 ]] || { echo "the game exited with $status"; cat "$work/log"; exit 1; }

# The clicks chose easy mode (the title wrote the first-run money into its slot) and made the character.
money="$("$build/drive" --data "$XDG_DATA_HOME/FourRentedYears" <<<'get string final_money2' 2>/dev/null)"
[[ "$money" == *'"value":"30000"'* ]] || { echo "the click did not reach the button: $money"; cat "$work/log"; exit 1; }
echo "window test passed"

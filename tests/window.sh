#!/usr/bin/env bash
# The game in a real window under Xvfb: it opens, a mouse click works a button, closing the window quits cleanly.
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
sleep 1.5  # the difficulty buttons come one second after the title

# The easy-mode button: canvas point (540, 1450) of 1080 x 1920, scaled to the window.
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
x=$((540 * width / 1080))
y=$((1450 * height / 1920))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.5

python3 "$here/window/close_window.py" "$window"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not quit when its window was closed"; exit 1; fi
wait "$game" && status=0 || status=$?
game=""
[[ $status -eq 0 ]] || { echo "the game exited with $status"; cat "$work/log"; exit 1; }

# The click chose easy mode: the title wrote the first-run money into that mode's slot.
money="$("$build/drive" --data "$XDG_DATA_HOME/FourRentedYears" <<<'get string final_money2' 2>/dev/null)"
[[ "$money" == *'"value":"30000"'* ]] || { echo "the click did not reach the button: $money"; cat "$work/log"; exit 1; }
echo "window test passed"

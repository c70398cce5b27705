#!/usr/bin/env bash
# The windowed game under a virtual X display: a new game waits for the tutorial's first step,
# a real mouse click (xdotool) lands on planet 0, and after the opening effect the game quits.
# The save it wrote on quitting must hold planet 0 open; the window's picture is kept in
# build/xvfb/window.xwd. Needs the dev build (scripts/test makes it first).
set -euo pipefail
cd "$(dirname "$0")/../.."

game=build/dev/orbital-haul
out=build/xvfb
mkdir -p "$out"
data="$(mktemp -d)"
display=""
for n in $(seq 90 130); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "window_click: no free X display"; exit 1; }

xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

# Where planet 0 is on a 720-pixel-wide frame, from the runner's own tap.
script="$data/where.txt"
echo "tap World/Planets/Planet 0" > "$script"
read -r tap_x tap_y < <(SDL_VIDEODRIVER=dummy "$game" --headless --script "$script" \
    --data-dir "$data/probe" | sed -n 's/.*"at":\[\([0-9.]*\),\([0-9.]*\)\].*/\1 \2/p')

Xvfb "$display" -screen 0 720x1280x24 >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
# The X libraries keep allocations until exit: not ours to report.
DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$game" --data-dir "$data/game" \
    >"$out/game.log" 2>&1 &
game_pid=$!
window="$(DISPLAY="$display" timeout 30 xdotool search --sync --pid "$game_pid" | head -n 1)"
read -r width < <(DISPLAY="$display" xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
x="$(awk -v v="$tap_x" -v w="$width" 'BEGIN { printf "%d", v * w / 720 }')"
y="$(awk -v v="$tap_y" -v w="$width" 'BEGIN { printf "%d", v * w / 720 }')"

# Taps before the tutorial's first step (the ship's arrival, about 4.2 s of play) are ignored
# and taps during the opening effect buy nothing more, so click every two seconds for a while:
# a slow machine (the sanitized build, two cores) still gets a click after the first step.
sleep 4
for _ in 1 2 3 4 5 6; do
    DISPLAY="$display" xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 2
done
sleep 5  # the opening effect, then the ship under way
DISPLAY="$display" xwd -root -silent >"$out/window.xwd"
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

echo "dump save" > "$script"
if SDL_VIDEODRIVER=dummy "$game" --headless --script "$script" --data-dir "$data/game" |
    grep -q '"_isOpen":true,"_id":0}'; then
    echo "window_click: planet 0 bought by a click in the window"
else
    echo "window_click: planet 0 is not open after the click (see $out/game.log)"
    exit 1
fi

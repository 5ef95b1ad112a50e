#!/usr/bin/env bash
# The real game in a real window: a player ticks the box and accepts with the mouse, and the consent is kept.
#   ConsentInTheWindow.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")

if [ "${2:-}" != "--in-window" ]; then
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 720x1280x24" "$0" "$build" --in-window "$data"
    "$build/mordax-playtest" --data "$data" - <<'SCRIPT'
expect stored Consented == 1
until scene Menu within 1
SCRIPT
    exit
fi

data=$3
# The tests draw offscreen; this one wants the real window.
env -u SDL_VIDEODRIVER "$build/mordax" --data "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mordax$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")" # Sets WIDTH and HEIGHT.

# Presses a point given in layout units from the middle of the screen, y up. The 1080 × 1920 layout is scaled to
# fit the window whole, about its middle.
press() {
    local scale x y
    scale=$(echo "s = $WIDTH / 1080; t = $HEIGHT / 1920; if (s < t) s else t" | bc -l)
    x=$(echo "$WIDTH / 2 + ($1) * $scale" | bc -l)
    y=$(echo "$HEIGHT / 2 - ($2) * $scale" | bc -l)
    xdotool mousemove --window "$window" "${x%.*}" "${y%.*}" click 1
    sleep 0.5
}

sleep 2 # The boot scene, and the notice's intro.
# The notice's recipe keeps its box and its button at these places for this test.
press -340 -510
press 0 -690
sleep 1
kill -TERM "$game"
wait "$game"

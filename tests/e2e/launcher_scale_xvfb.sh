#!/usr/bin/env bash
# The launcher at a display scale of 2 on a virtual X display: prints the launcher window's size,
# then presses Options where it is shown at that scale (the logical point 210, 280 doubled) and
# prints the size of the Options window that opens.
# Usage: launcher_scale_xvfb.sh BINARY APP_FOLDER
set -euo pipefail
bin=$1
app=$2
export SDL_AUDIODRIVER=dummy BUILDAROO_SCALE=2
source "$(dirname "$0")/xvfb_common.sh"

inside() {
  set -euo pipefail
  "$bin" --windowed --app-folder "$app" >"$app/run.log" 2>&1 &
  local pid=$!
  local launcher options=""
  launcher=$(find_window '^Rocketto$')
  sleep 0.5
  echo "launcher $(xdotool getwindowgeometry "$launcher" | grep Geometry | tr -d ' ')"
  for _ in 1 2 3 4 5 6; do
    xdotool mousemove --window "$launcher" 420 560 click 1 2>/dev/null || true
    options=$(find_window '^Options$' 4 || true)
    [ -n "$options" ] && break
  done
  [ -n "$options" ] && echo "options $(xdotool getwindowgeometry "$options" | grep Geometry | tr -d ' ')"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
if [ "${3:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1920x1200x24" bash "$0" "$bin" "$app" --on-display
fi

#!/usr/bin/env bash
# Plays the start of a game through real windows on a virtual X display, with real input:
# the launcher's play button, the age-group dialog's OK, the game window, Escape, and the exit
# dialog's yes.
# Usage: launcher_xvfb.sh BINARY APP_FOLDER YES_X YES_Y [FIRST_CLICK_X FIRST_CLICK_Y]
# (the exit dialog's yes button, and a click to make on the first screen before Escape).
# Exit 0 when the game ended in order; the caller checks the files left behind.
set -euo pipefail
bin=$1
app=$2
yes_x=$3
yes_y=$4
first_x=${5:-}
first_y=${6:-}
export SDL_AUDIODRIVER=dummy

inside() {
  set -euo pipefail
  find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
  "$bin" --windowed --app-folder "$app" >"$app/run.log" 2>&1 &
  local pid=$!
  local launcher age game
  launcher=$(find_window '^Rocketto$')
  sleep 0.5
  xdotool mousemove --window "$launcher" 210 128 click 1       # Play
  age=$(find_window '^Age Group$')
  sleep 0.3
  xdotool mousemove --window "$age" 190 254 click 1            # OK
  game=$(find_window '^Buildaroo 1.0$')
  sleep 1.5                                                    # the intro screen is drawn
  if [ -n "$first_x" ]; then
    xdotool mousemove --window "$game" "$first_x" "$first_y" click 1
    sleep 1
  fi
  # Escape and yes, tried again while the game runs on (a busy machine may not have given the
  # window the keyboard yet).
  local tries=0
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 8 ]; then kill "$pid"; echo "the game did not end" >&2; return 1; fi
    xdotool windowactivate --sync "$game" 2>/dev/null || xdotool windowfocus --sync "$game" 2>/dev/null || true
    xdotool key --window "$game" Escape 2>/dev/null || true   # the exit dialog
    sleep 0.5
    xdotool mousemove --window "$game" "$yes_x" "$yes_y" click 1 2>/dev/null || true  # yes: end the game
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.3
    done
  done
  wait "$pid"
}
if [ "${7:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$app" "$yes_x" "$yes_y" "$first_x" "$first_y" --on-display
fi

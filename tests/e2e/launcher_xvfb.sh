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
source "$(dirname "$0")/xvfb_common.sh"

answer_yes() {
  xdotool key --window "$1" Escape 2>/dev/null || true   # the exit dialog
  sleep 0.5
  xdotool mousemove --window "$1" "$yes_x" "$yes_y" click 1 2>/dev/null || true  # yes: end the game
}

inside() {
  set -euo pipefail
  # With a first click the game records the clicks it handles, so that the script knows when the
  # click has reached the game rather than a window still loading.
  local record=()
  if [ -n "$first_x" ]; then record=(--record clicks.txt); fi
  "$bin" --windowed --app-folder "$app" "${record[@]}" >"$app/run.log" 2>&1 &
  local pid=$!
  local launcher age game
  launcher=$(find_window '^Rocketto$')
  sleep 0.5
  age=$(click_until "$launcher" 210 128 '^Age Group$')   # Play
  sleep 0.3
  game=$(click_until "$age" 190 254 '^Buildaroo 1.0$')   # OK
  sleep 1.5                                                    # the intro screen is drawn
  if [ -n "$first_x" ]; then
    local clicked=no
    for _ in 1 2 3 4 5 6 7 8; do
      xdotool mousemove --window "$game" "$first_x" "$first_y" click 1 2>/dev/null || true
      for _ in 1 2 3 4 5 6 7 8 9 10; do
        if grep -q '^mc' "$app/clicks.txt" 2>/dev/null; then clicked=yes; break 2; fi
        sleep 0.3
      done
    done
    if [ "$clicked" != yes ]; then kill "$pid"; echo "the first click never reached the game" >&2; return 1; fi
    sleep 1
  fi
  end_game "$pid" "$game"
}
if [ "${7:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$app" "$yes_x" "$yes_y" "$first_x" "$first_y" --on-display
fi

#!/usr/bin/env bash
# Switches the game between window and full screen with Alt+Enter and F11 on a virtual X display
# and checks after each switch that the pointer still meets the START button where it is seen:
# the button is found by its colour in a picture of the whole display, the pointer is moved to
# its middle, and the frame position the game records must lie inside the button's rectangle
# of the 800 x 600 frame. The last step clicks it.
# Usage: fullscreen_xvfb.sh BINARY APP_FOLDER LEFT TOP RIGHT BOTTOM (START's frame rectangle)
# Exit 0 when every step met the button; the caller checks FullScreen.txt and the log.
set -euo pipefail
bin=$1
app=$2
left=$3
top=$4
right=$5
bottom=$6
export SDL_AUDIODRIVER=dummy

inside() {
  set -euo pipefail
  find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
  # The last recorded action of a kind (mm: move, mc: click) as "x y"; empty when none.
  last_action() { awk -v kind="$1" '/^B\r?$/ {n = 0} {n++; sub(/\r$/, ""); line[n] = $0} n == 7 && line[2] == kind {xy = line[5] " " line[6]} END {print xy}' "$app/actions.txt" 2>/dev/null || true; }
  hits() { [ -n "$1" ] && set -- $1 && [ "$1" -ge "$left" ] && [ "$1" -le "$right" ] && [ "$2" -ge "$top" ] && [ "$2" -le "$bottom" ]; }
  "$bin" --windowed --skip-launcher --app-folder "$app" --record actions.txt >"$app/run.log" 2>&1 &
  local pid=$!
  local game
  game=$(find_window '^Buildaroo 1.0$')
  if [ -z "$game" ]; then echo "no game window" >&2; kill "$pid"; return 1; fi
  sleep 1.5
  local keys=(alt+Return F11 alt+Return) expect=(On Off On)
  for i in 0 1 2; do
    local switched=no
    for _ in 1 2 3 4 5; do
      xdotool windowfocus --sync "$game" 2>/dev/null || true
      xdotool key --window "$game" "${keys[$i]}" 2>/dev/null || true
      for _ in 1 2 3 4 5 6 7 8 9 10; do
        if [ "$(tr -d '\r\n' <"$app/FullScreen.txt" 2>/dev/null)" = "${expect[$i]}" ]; then switched=yes; break 2; fi
        sleep 0.2
      done
    done
    if [ "$switched" != yes ]; then echo "step $i: ${keys[$i]} did not switch to ${expect[$i]}" >&2; kill "$pid"; return 1; fi
    sleep 1  # the window takes its new size and the next frames are shown
    local box="" seen=""
    for _ in 1 2 3 4 5; do
      import -window root "$app/screen$i.ppm"
      box=$(convert "$app/screen$i.ppm" -fuzz 3% -fill black +opaque 'rgb(255,140,30)' -format '%@' info: 2>/dev/null || true)
      case "$box" in *x*+*+*) [ "${box%%x*}" -gt 4 ] && break ;; esac
      sleep 0.5
    done
    if ! [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then echo "step $i: START not seen ($box)" >&2; kill "$pid"; return 1; fi
    local cx=$((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) cy=$((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
    local geometry
    geometry=$(xdotool getwindowgeometry "$game" | tr '\n' ' ')
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      xdotool mousemove "$((cx + 3))" "$cy" mousemove "$cx" "$cy" 2>/dev/null || true
      sleep 0.3
      seen=$(last_action mm)
      if hits "$seen"; then break; fi
    done
    echo "step $i (${keys[$i]} -> ${expect[$i]}): window $geometry; START seen at $box, pointer at $cx,$cy; the game saw $seen"
    if ! hits "$seen"; then echo "step $i: the pointer over START was not over it in the game" >&2; kill "$pid"; return 1; fi
  done
  xdotool click 1 2>/dev/null || true
  local clicked=""
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    clicked=$(last_action mc)
    [ -n "$clicked" ] && break
    sleep 0.3
  done
  echo "click: the game saw $clicked"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  hits "$clicked" || { echo "the click on START missed it" >&2; return 1; }
}
if [ "${7:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$app" "$left" "$top" "$right" "$bottom" --on-display
fi

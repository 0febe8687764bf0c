#!/usr/bin/env bash
# Switches the game between window and full screen with Alt+Enter, F11 and Alt+Enter on a
# virtual X display. After each switch the picture is found where it is shown (the part of a
# picture of the whole display that is not black border), the pointer is moved to where START is
# seen in it, and the frame position the game records must be START's. Then START is clicked,
# and Escape and the exit dialog's yes, found the same way, end the game in order.
# Usage: fullscreen_xvfb.sh BINARY APP_FOLDER START_X START_Y YES_X YES_Y (frame coordinates)
# Exit 0 when every step met START and the game ended in order; the caller checks the files.
set -euo pipefail
bin=$1
app=$2
start_x=$3
start_y=$4
yes_x=$5
yes_y=$6
export SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/xvfb_common.sh"

answer_yes() {
  xdotool key --window "$1" Escape 2>/dev/null || true
  sleep 0.7
  locate "$yes_x" "$yes_y" || true
  xdotool mousemove "$sx" "$sy" click 1 2>/dev/null || true
}

inside() {
  set -euo pipefail
  # The last recorded action of a kind (mm: move, mc: click) as "x y"; empty when none.
  last_action() { awk -v kind="$1" '{sub(/\r$/, "")} /^B$/ {n = 0} {n++; line[n] = $0} n == 7 && line[2] == kind {xy = line[5] " " line[6]} END {print xy}' "$app/actions.txt" 2>/dev/null || true; }
  # Within a pixel of the frame point (the frame is scaled, so rounding may differ by one).
  near() { [ -n "$1" ] && set -- $1 $2 $3 && [ $(( ($1 - $3) * ($1 - $3) )) -le 1 ] && [ $(( ($2 - $4) * ($2 - $4) )) -le 1 ]; }
  # Where frame point x y is shown on the display now: sets sx sy.
  locate() {
    import -window root "$app/screen.ppm"
    local box
    box=$(convert "$app/screen.ppm" -fuzz 1% -format '%@' info:)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { echo "no picture on the display ($box)" >&2; return 1; }
    picture="$box"
    sx=$((BASH_REMATCH[3] + (2 * $1 + 1) * BASH_REMATCH[1] / 1600))
    sy=$((BASH_REMATCH[4] + (2 * $2 + 1) * BASH_REMATCH[2] / 1200))
  }
  "$bin" --windowed --skip-launcher --app-folder "$app" --record actions.txt >"$app/run.log" 2>&1 &
  local pid=$!
  local game picture sx sy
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
        if [ "$({ tr -d '\r\n' <"$app/FullScreen.txt"; } 2>/dev/null)" = "${expect[$i]}" ]; then switched=yes; break 2; fi
        sleep 0.2
      done
    done
    if [ "$switched" != yes ]; then echo "step $i: ${keys[$i]} did not switch to ${expect[$i]}" >&2; kill "$pid"; return 1; fi
    sleep 1  # the window takes its new size and the next frames are shown
    locate "$start_x" "$start_y" || { kill "$pid"; return 1; }
    local seen=""
    for _ in 1 2 3 4 5 6; do
      xdotool mousemove "$((sx + 3))" "$sy" mousemove "$sx" "$sy" 2>/dev/null || true
      sleep 0.3
      seen=$(last_action mm)
      if near "$seen" "$start_x" "$start_y"; then break; fi
    done
    echo "step $i (${keys[$i]} -> ${expect[$i]}): window $(xdotool getwindowgeometry "$game" | tr -s '\n ' ' '); picture at $picture; START shown at $sx,$sy; the game saw $seen"
    if ! near "$seen" "$start_x" "$start_y"; then echo "step $i: the pointer over START was elsewhere in the game" >&2; kill "$pid"; return 1; fi
  done
  xdotool click 1 2>/dev/null || true  # START: on to the hall
  sleep 2
  end_game "$pid" "$game" 6
}
if [ "${7:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$app" "$start_x" "$start_y" "$yes_x" "$yes_y" --on-display
fi

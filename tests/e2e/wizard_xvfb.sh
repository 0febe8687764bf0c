#!/usr/bin/env bash
# Personalises the game through the photo wizard in real windows on a virtual X display, with
# real input, then plays: launcher -> personalise -> Browse -> the photo -> an outline of four
# clicks -> Next -> the face nudged right -> Next -> Finish -> Play -> the game, where the pointer
# rests at POINTER_X POINTER_Y until Escape and the exit dialog's yes there end it. The game
# writes its last frame to APP_FOLDER/game.bmp.
# Usage: wizard_xvfb.sh BINARY APP_FOLDER PHOTO_FOLDER POINTER_X POINTER_Y own|desktop
# (the photo folder holds the one picture to choose; the pointer is the exit dialog's yes).
# "own": the game runs without zenity on its PATH, so the wizard's own chooser opens in the photo
# folder and is clicked. "desktop": zenity's open-file dialog is driven by keys (Ctrl+L, the path,
# Return).
# Exit 0 when the game ended in order; the caller checks the files and the frame.
set -euo pipefail
bin=$1
app=$2
photos=$3
px=$4
py=$5
mode=$6
export SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/xvfb_common.sh"

answer_yes() {
  xdotool mousemove --window "$1" "$px" "$py" 2>/dev/null || true
  xdotool key --window "$1" Escape 2>/dev/null || true   # the exit dialog
  sleep 1                                                # frames with the pointer resting there
  xdotool click 1 2>/dev/null || true                    # yes, where the pointer is
}

inside() {
  set -euo pipefail
  if [ "$mode" = own ]; then
    # No zenity for the game: the wizard's own chooser opens, in the photo folder.
    (cd "$photos" && PATH=/nonexistent exec "$bin" --windowed --app-folder "$app" --screenshot "$app/game.bmp") \
      >"$app/run.log" 2>&1 &
  else
    "$bin" --windowed --app-folder "$app" --screenshot "$app/game.bmp" >"$app/run.log" 2>&1 &
  fi
  local pid=$!
  local launcher stage1 chooser stage2 stage3 stage4 game
  launcher=$(find_window '^Rocketto$')
  sleep 0.5
  stage1=$(click_until "$launcher" 210 204 '^Personalize Mediko$')      # personalise
  sleep 0.5
  if [ "$mode" = own ]; then
    chooser=$(click_until "$stage1" 220 298 '^Open a Photo$')           # Browse...
    sleep 0.5
    click "$chooser" 100 110                                            # the photo (row 2): selected
    click_until "$chooser" 100 110 '^Personalize Mediko$' >/dev/null    # clicked again: taken
  else
    local dialog=""
    for _ in 1 2 3 4 5 6; do
      click "$stage1" 220 298                                           # Browse...
      dialog=$(timeout 6 xdotool search --sync --onlyvisible --class zenity 2>/dev/null | head -n 1 || true)
      if [ -n "$dialog" ]; then break; fi
    done
    if [ -z "$dialog" ]; then kill "$pid"; echo "no open-file dialog" >&2; return 1; fi
    sleep 1
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --window "$dialog" ctrl+l
    sleep 0.3
    xdotool type --window "$dialog" --delay 20 "$photos/$(ls "$photos" | head -n 1)"
    sleep 0.3
    xdotool key --window "$dialog" Return
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      [ -z "$(xdotool search --onlyvisible --class zenity 2>/dev/null || true)" ] && break
      sleep 0.3
    done
  fi
  sleep 0.5
  stage2=$(click_until "$stage1" 340 358 '^Draw Points Around the Face$')  # Next
  sleep 0.8
  # Four points round the face: the photo's top left is at (0, 116) in the window.
  click "$stage2" 150 216
  click "$stage2" 250 216
  click "$stage2" 250 316
  click "$stage2" 150 316
  sleep 0.3
  stage3=$(click_until "$stage2" 720 92 "^Move the Head Onto the Doctor's Suit$")  # Next
  sleep 0.5
  click "$stage3" 348 178                                               # right: one pixel
  stage4=$(click_until "$stage3" 320 342 '^Thank You!$')                # Next
  sleep 0.5
  launcher=$(click_until "$stage4" 210 258 '^Rocketto$')                # Finish
  sleep 0.5
  game=$(click_until "$launcher" 210 128 '^Buildaroo 1.0$')             # Play
  sleep 2
  end_game "$pid" "$game"
}
if [ "${7:-}" = "--on-display" ]; then
  inside
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$app" "$photos" "$px" "$py" "$mode" --on-display
fi

#!/usr/bin/env bash
# Plays the demo edition headless and keeps a picture of every screen, for looking the game over
# without playing it by hand. Each picture is one run of the program on the virtual clock with
# the recorded stories of tests/e2e/data (cut after the click that reaches the screen) and a
# wait, ended with --screenshot. Screens off the recorded path are reached with the screen
# message "cs_<name>" played as a user action.
#
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]      (defaults: build, screenshots)
#
# Writes OUT_DIR/NN_name.bmp and, when python3 is there, NN_name.png beside it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$here/screenshots}
game="$build/app/buildaroo"
data="$here/tests/e2e/data"
[ -x "$game" ] || { echo "no program at $game: build the buildaroo target first" >&2; exit 1; }
[ -d "$build/app/Info" ] || { echo "no demo content in $build/app: build the demo_content target" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One record: action, ticks of 100 ms since the previous one, x, y.
record() { printf 'B\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\nE\r\n' "$1" "$1" "$2" "$3" "$4"; }
click() { record mc "$1" "$2" "$3"; }
wait_ticks() { record mm "$1" 790 590; }
# The first n records (seven lines each) of a story file.
first() { head -n $(($2 * 7)) "$data/$1"; }

# shot NAME: plays standard input in a fresh copy of the demo and keeps the last frame.
shot() {
  local name=$1 app="$work/app"
  rm -rf "$app"
  mkdir -p "$app"
  cp -r "$build/app/Info" "$app/Info"
  cp "$build/app/Renderer.txt" "$app/Renderer.txt"
  cat > "$app/play.txt"
  if ! "$game" --headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --app-folder "$app" \
      --play "$app/play.txt" --exit-after-play --screenshot "$out/$name.bmp" > "$work/log" 2>&1; then
    echo "$name: the program did not end cleanly:" >&2
    cat "$work/log" >&2
  fi
  if [ -s "$work/log" ]; then
    echo "$name:" >&2
    cat "$work/log" >&2
  fi
  if command -v python3 > /dev/null && [ -f "$out/$name.bmp" ]; then to_png "$out/$name.bmp" "$out/$name.png"; fi
  echo "$out/$name.bmp"
}

# A PNG of an uncompressed 24- or 32-bit BMP (what --screenshot writes), with the standard
# library only.
to_png() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
step = bits // 8
stride = (width * step + 3) & ~3
rows = []
for y in range(abs(height)):
    src = height - 1 - y if height > 0 else y
    row = data[offset + src * stride: offset + src * stride + width * step]
    rows.append(b"\0" + b"".join(bytes((row[i + 2], row[i + 1], row[i])) for i in range(0, width * step, step)))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
PY
}

# To the mission deck: START, LIFT, MISSION DECK (the first three clicks of partsbay.txt).
deck() { first partsbay.txt 3; }

wait_ticks 10 | shot 01_title
{ first story.txt 1; wait_ticks 40; } | shot 02_hall
{ first story.txt 2; wait_ticks 40; } | shot 03_workshop
{ first story.txt 3; wait_ticks 40; } | shot 04_workshop_wrench_taken
{ first story.txt 4; wait_ticks 40; } | shot 05_elevator
{ first story.txt 5; wait_ticks 40; } | shot 06_launchpad
{ first story.txt 6; wait_ticks 20; } | shot 07_launchpad_wrench_chosen
{ first story.txt 8; wait_ticks 40; } | shot 08_launchpad_rocket_better2
{ first story.txt 9; wait_ticks 10; } | shot 09_booster_waiting
{ first story.txt 9; click 20 400 300; wait_ticks 30; } | shot 10_booster_playing
{ cat "$data/story.txt" "$data/bobbler_won.txt"; wait_ticks 40; } | shot 11_launchpad_after_win
{ cat "$data/story.txt" "$data/bobbler_won.txt"; click 60 600 420; wait_ticks 40; } | shot 12_liftoff
{ cat "$data/story.txt" "$data/bobbler_won.txt" "$data/story_after_win.txt"; wait_ticks 10; } | shot 13_title_again
{ first story.txt 1; record exitondemand 40 0 0; wait_ticks 10; } | shot 14_exit_dialog
{ first story.txt 1; click 90 575 320; wait_ticks 40; } | shot 15_crew_room
{ deck; wait_ticks 40; } | shot 16_mission_deck
{ first partsbay.txt 4; wait_ticks 40; } | shot 17_parts_bay
{ first partsbay.txt 12; wait_ticks 40; } | shot 18_parts_quiz
{ deck; click 50 140 185; wait_ticks 40; } | shot 19_rock_belt
{ deck; click 50 140 185; click 50 400 335; wait_ticks 20; } | shot 20_rock_belt_game
{ deck; click 50 355 185; wait_ticks 40; } | shot 21_meteor_watch
{ deck; click 50 355 185; click 50 400 335; wait_ticks 20; } | shot 22_meteor_watch_game
{ deck; click 50 140 325; wait_ticks 40; } | shot 23_paint_shop
{ deck; record cs_fuellab 40 0 0; wait_ticks 40; } | shot 24_fuel_lab
{ deck; record cs_starmap 40 0 0; wait_ticks 40; } | shot 25_star_map

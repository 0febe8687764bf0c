#!/usr/bin/env bash
# Measures what a running game costs as a whole process: starts the demo edition on a virtual X
# display of the given size, brings it to a screen, lets it settle, then prints the CPU time
# (as a percentage of one core) and the resident memory over a measuring window.
#
# Usage: tools/measure_running.sh [options]
#   --binary PATH     the program (default: build/app/buildaroo)
#   --screen WxH      the virtual display's size (default: 1280x800)
#   --windowed        play in an 800 x 600 window (the default)
#   --fullscreen      play full screen, the picture scaled to the display
#   --scene NAME      title: stay on the title screen; hall: START, then the hall (default);
#                     a user-action file's path plays that file instead
#   --settle S        seconds from the start before measuring (default: 12)
#   --seconds S       seconds measured (default: 10)
#   --memory          also prints the resident memory of each library and of the anonymous
#                     memory (the heap: pictures, sounds, frames) at the end, largest first
# Environment: BUILDAROO_PRESENT and anything else set is passed to the game.
# Prints one line: scene, mode, screen, cpu_percent, rss_mb (at the end), rss_peak_mb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/app/buildaroo"
screen=1280x800
mode=--windowed
scene=hall
settle=12
seconds=10
memory=
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --windowed) mode=--windowed; shift ;;
    --fullscreen) mode=--fullscreen; shift ;;
    --scene) scene=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --memory) memory=--memory; shift ;;
    *) echo "measure_running.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

inside() {
  local work app play=()
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  app="$work/app"
  mkdir -p "$app"
  cp -r "$(dirname "$binary")/Info" "$app/Info"
  case "$scene" in
    title) ;;
    # START, then a harmless click far beyond the measuring window: a play that has run out
    # would stop the game with its message box.
    hall) printf 'B\r\nmc\r\nmc\r\n%s\r\n%s\r\n%s\r\nE\r\n' 20 400 375 100000 1 1 >"$work/play.txt"
          play=(--play "$work/play.txt") ;;
    *) cp "$scene" "$work/play.txt"; play=(--play "$work/play.txt") ;;
  esac
  local total=$((settle + seconds + 5))
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$binary" --skip-launcher "$mode" --app-folder "$app" "${play[@]}" \
    --max-time $((total * 1000)) >"$work/run.log" 2>&1 &
  local pid=$!
  sleep "$settle"
  if ! kill -0 "$pid" 2>/dev/null; then echo "the game ended early:" >&2; cat "$work/run.log" >&2; return 1; fi
  local ticks before after peak=0 rss
  ticks=$(getconf CLK_TCK)
  cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  rss() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }
  before=$(cpu)
  for _ in $(seq 1 $((seconds * 4))); do
    sleep 0.25
    rss=$(rss)
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  after=$(cpu)
  rss=$(rss)
  if [ -n "$memory" ]; then
    # Resident kilobytes by what is mapped: each library, and the anonymous memory.
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "" ? "[anonymous]" : $6); sub(/.*\//, "", name); next }
         /^Rss:/ { kb[name] += $2 }
         END { for (n in kb) if (kb[n] >= 1024) printf "  %-40s %6.1f MB\n", n, kb[n] / 1024 }' \
      "/proc/$pid/smaps" | sort -k2,2nr
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v s="$scene" -v m="${mode#--}" -v sc="$screen" -v b="$before" -v a="$after" -v t="$ticks" -v n="$seconds" \
      -v r="$rss" -v p="$peak" 'BEGIN { printf "%s %s %s cpu_percent=%.1f rss_mb=%.0f rss_peak_mb=%.0f\n",
      s, m, sc, 100 * (a - b) / t / n, r / 1024, p / 1024 }'
}

if [ -n "${MEASURE_INSIDE:-}" ]; then
  inside
else
  MEASURE_INSIDE=1 xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" --binary "$binary" --screen "$screen" "$mode" \
    --scene "$scene" --settle "$settle" --seconds "$seconds" $memory
fi

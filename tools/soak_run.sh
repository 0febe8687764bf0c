#!/usr/bin/env bash
# Long play: runs the demo edition headless on the virtual clock for hours of play time with the
# screen walk going round (every screen, every tool used on each, mini-games included: --soak),
# and prints the resident memory and the open file handles the game reported every 10 minutes of
# play. Both must stay flat: after a warm-up the growth must stay within the bounds below.
#
# Usage: tools/soak_run.sh [options]
#   --binary PATH      the program (default: build/app/buildaroo; its folder is the demo app folder)
#   --minutes N        minutes of play on the virtual clock (default: 600, ten hours)
#   --warm-up N        minutes before the curves must be flat (default: 30)
#   --max-growth-kb K  allowed growth of the resident memory after the warm-up (default: 4096)
#   --renderer NAME    surface (default) or accelerated
# Exits 1 when a curve grows beyond its bound (open files may not grow at all).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/app/buildaroo"
minutes=600
warm_up=30
max_growth=4096
renderer=surface
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --warm-up) warm_up=$2; shift 2 ;;
    --max-growth-kb) max_growth=$2; shift 2 ;;
    --renderer) renderer=$2; shift 2 ;;
    *) echo "soak_run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
app="$(dirname "$binary")"
data="$(mktemp -d /tmp/soak-XXXXXX)"
trap 'rm -rf "$data"' EXIT
start=$(date +%s)
SDL_AUDIODRIVER=dummy "$binary" --headless --virtual-time --skip-launcher --seed 1 --renderer "$renderer" \
  --app-folder "$app" --data-dir "$data" --soak "$minutes" > "$data/figures" 2> "$data/err" || {
  echo "soak_run.sh: the game failed:" >&2; tail -20 "$data/err" >&2; exit 1; }
elapsed=$(( $(date +%s) - start ))
echo "soak: $minutes minutes of play in ${elapsed} s ($(grep -c . "$data/err" || true) lines on stderr)"
echo "minute  resident_kB  open_files  walks"
awk '/^soak / { gsub(/[,:]/, ""); printf "%6d  %11d  %10d  %5d\n", $2, $5, $9, $11 }' "$data/figures"
awk -v warm="$warm_up" -v bound="$max_growth" '
  /^soak / { gsub(/[,:]/, ""); m = $2; rss = $5; fds = $9
             if (m >= warm && !seen) { seen = 1; rss0 = rss; fds0 = fds; m0 = m }
             if (seen) { if (rss > peak) peak = rss; last = rss; lastf = fds; if (fds > fdmax) fdmax = fds } }
  END { if (!seen) { print "soak: the run was shorter than the warm-up"; exit 1 }
        printf "after minute %d: resident %d -> %d kB (peak %d, growth %d kB, bound %d); open files %d -> %d (max %d)\n",
               m0, rss0, last, peak, peak - rss0, bound, fds0, lastf, fdmax
        if (peak - rss0 > bound || fdmax > fds0) { print "soak: NOT FLAT"; exit 1 }
        print "soak: flat" }' "$data/figures"

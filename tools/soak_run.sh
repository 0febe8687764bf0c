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
#   --max-growth-kb K  allowed growth of the heap in use after the warm-up; the resident memory
#                      may grow twice that (default: 4096)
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
echo "minute  resident_kB  open_files  walks  sound_cache_kB  heap_in_use_kB"
awk '/^soak / { gsub(/[,:]/, ""); printf "%6d  %11d  %10d  %5d  %14d  %14d\n", $2, $5, $9, $11, $14, $19 }' "$data/figures"
# Flat: after the warm-up, the open files never above their count at the warm-up; the heap in
# use (which falls again when memory is freed, so a leak shows there) in the last third of the
# run no higher than in the first third after the warm-up plus the bound; the resident memory
# (a high-water mark of the allocator) no more than twice the bound above its warm-up value.
awk -v warm="$warm_up" -v bound="$max_growth" '
  /^soak / { gsub(/[,:]/, ""); if ($2 < warm) next; n++; m[n] = $2; rss[n] = $5; fds[n] = $9; heap[n] = $19 }
  END { if (n < 3) { print "soak: the run was too short after the warm-up"; exit 1 }
        third = int(n / 3); if (third < 1) third = 1
        for (i = 1; i <= n; i++) {
          if (i <= third && heap[i] > early) early = heap[i]
          if (i > n - third && heap[i] > late) late = heap[i]
          if (rss[i] > peak) peak = rss[i]
          if (fds[i] > fdmax) fdmax = fds[i] }
        printf "from minute %d to %d: open files %d -> %d (max %d); heap in use, highest early %d kB, late %d kB (growth %d, bound %d); resident %d -> %d kB (peak growth %d, bound %d)\n",
               m[1], m[n], fds[1], fds[n], fdmax, early, late, late - early, bound, rss[1], rss[n], peak - rss[1], 2 * bound
        if (fdmax > fds[1] || late - early > bound || peak - rss[1] > 2 * bound) { print "soak: NOT FLAT"; exit 1 }
        print "soak: flat" }' "$data/figures"

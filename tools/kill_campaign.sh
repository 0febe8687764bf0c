#!/usr/bin/env bash
# Kill -9 campaign: plays the demo edition's story in real time, headless, from a recorded
# user-action file, and kills the game with SIGKILL at a random moment, over and over. Every
# write of the game is slowed (BUILDAROO_SLOW_WRITES_MS) so that many kills land inside a write.
# After each kill it checks
#   1. userdata.txt and userdata.recovery.txt are each absent or whole (never half a file);
#   2. the next start (headless, virtual clock, ended in order at once) restores the progress
#      without complaint, and what it saves holds every screen the killed run had reached two
#      screen changes before it was killed (the killed run prints each change: --trace-screens);
# and counts how often the stronger promise held (every screen up to the one before the last).
#
# Usage: tools/kill_campaign.sh [options]
#   --trials N        number of kills (default: 1000)
#   --binary PATH     the program (default: build/app/buildaroo; its folder is the demo app folder)
#   --story FILE      the user-action file (default: tests/e2e/data/story.txt)
#   --max-wait T      each wait of the story is cut to at most T ticks of 100 ms, so a trial is
#                     short (default: 5; 0 keeps the story's own waits)
#   --slow-writes MS  pause inside every write (default: 20)
#   --seed N          seed of the kill moments (default: the clock)
#   --keep DIR        keep the files of every failed trial under DIR (default: a temporary folder)
# Prints one line per 50 trials and the figures at the end; exits 1 if any trial failed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/app/buildaroo"
story="$here/tests/e2e/data/story.txt"
trials=1000
max_wait=5
slow=20
seed=
keep=
while [ $# -gt 0 ]; do
  case "$1" in
    --trials) trials=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --story) story=$2; shift 2 ;;
    --max-wait) max_wait=$2; shift 2 ;;
    --slow-writes) slow=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "kill_campaign.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
app="$(dirname "$binary")"
[ -x "$binary" ] || { echo "kill_campaign.sh: no program at $binary" >&2; exit 2; }
[ -d "$app/Info" ] || { echo "kill_campaign.sh: no demo content beside $binary" >&2; exit 2; }
work="$(mktemp -d /tmp/kill-campaign-XXXXXX)"
[ -n "$keep" ] || keep="$work/failed"
mkdir -p "$keep"
trap 'rm -rf "$work/trial" "$work/reference"' EXIT
[ -n "$seed" ] && RANDOM=$seed
export SDL_AUDIODRIVER=dummy

# The story with its waits cut short: a record is B, action, action, wait, x, y, E.
play="$work/story.txt"
awk -v max="$max_wait" '{ n = (NR - 1) % 7; if (n == 3 && max > 0 && $0 + 0 > max) print max; else print }' "$story" > "$play"

game() {  # data folder, then the options of the run; exec: the kill must reach the game itself
  local data=$1; shift
  exec "$binary" --headless --skip-launcher --seed 1 --app-folder "$app" --data-dir "$data" "$@"
}

# Reads a progress file. "check FILE" prints "whole" (readable to its final end line), "absent"
# or "HALF: why"; "screens FILE" prints the names of its screens (top-level blocks), one a line.
progress() {
  python3 - "$1" "$2" <<'PY'
import os, sys
mode, path = sys.argv[1], sys.argv[2]
if not os.path.exists(path):
    print("absent" if mode == "check" else ""); sys.exit()
lines = open(path, "rb").read().decode("latin-1").split("\r\n")
if lines and lines[-1] == "":
    lines.pop()
screens = []
def block(i, depth):
    # i: the line after a block's "begin"
    if i + 5 > len(lines): raise ValueError("cut inside a block at line %d" % (i + 1))
    if depth == 0: screens.append(lines[i].lower())
    int(lines[i + 2]); int(lines[i + 3])
    if lines[i + 4] not in ("True", "False"): raise ValueError("bad visibility at line %d" % (i + 5))
    i += 5
    while True:
        if i >= len(lines): raise ValueError("no end for a block")
        if lines[i] == "end": return i + 1
        if lines[i] != "begin": raise ValueError("unexpected line %d: %r" % (i + 1, lines[i]))
        i = block(i + 1, depth + 1)
try:
    if not lines or lines[0] != "begin": raise ValueError("no first begin")
    i = 1
    while True:
        if i >= len(lines): raise ValueError("no final end")
        if lines[i] == "end": break
        if lines[i] != "begin": raise ValueError("unexpected line %d: %r" % (i + 1, lines[i]))
        i = block(i + 1, 0)
    if i + 1 != len(lines): raise ValueError("lines after the final end")
    print("whole" if mode == "check" else "\n".join(screens))
except (ValueError, IndexError) as e:
    print("HALF: %s" % e if mode == "check" else "")
PY
}

# A reference run: the whole story, ended in order. It gives the length of a run (the window
# the kills are spread over) and the screens that are never saved (mini-games).
ref="$work/reference"
mkdir -p "$ref"
start=$(date +%s%N)
(game "$ref" --play "$play" --exit-after-play --trace-screens) > "$ref/trace" 2> "$ref/err" || {
  echo "kill_campaign.sh: the reference run failed:" >&2; cat "$ref/err" >&2; exit 1; }
run_ms=$(( ($(date +%s%N) - start) / 1000000 ))
saved_screens="$(progress screens "$ref/userdata.txt")"
never_saved="$(sed -n 's/^screen //p' "$ref/trace" | tr 'A-Z' 'a-z' | sort -u | grep -vxF "$saved_screens" || true)"
echo "reference run: ${run_ms} ms, $(grep -c '^screen ' "$ref/trace") screen changes; never saved: ${never_saved:-none}"

window=$(( run_ms + 300 ))  # a little past the end, so kills also land in the orderly end
killed_in_write=0; restored_from_copy=0; strong=0; failed=0; started=0
halves=0; restart_failures=0; short=0; killed_after_end=0
campaign_start=$(date +%s)
t="$work/trial"
for ((n = 1; n <= trials; n++)); do
  rm -rf "$t"; mkdir -p "$t"
  delay=$(( (RANDOM * 32768 + RANDOM) % window ))
  BUILDAROO_SLOW_WRITES_MS=$slow game "$t" --play "$play" --exit-after-play --trace-screens > "$t/trace" 2> "$t/err" &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if kill -9 "$pid" 2>/dev/null; then :; else killed_after_end=$((killed_after_end + 1)); fi
  wait "$pid" 2>/dev/null || true
  [ -s "$t/trace" ] && started=$((started + 1))
  find "$t" -name '*.tmp[0-9]*' | grep -q . && killed_in_write=$((killed_in_write + 1))

  problem=""
  for f in userdata.txt userdata.recovery.txt; do
    state="$(progress check "$t/$f")"
    case "$state" in HALF*) problem="$problem $f $state;"; halves=$((halves + 1)) ;; esac
  done
  # The next start: restores, then ends in order at once, writing what it restored.
  if ! (game "$t" --virtual-time --max-time 100) > "$t/restart.out" 2> "$t/restart.err"; then
    problem="$problem the next start failed;"; restart_failures=$((restart_failures + 1))
  fi
  grep -q "progress was restored from" "$t/restart.err" && restored_from_copy=$((restored_from_copy + 1))
  if grep -v "progress was restored from" "$t/restart.err" | grep -qi "userdata"; then
    problem="$problem the next start complained: $(grep -i userdata "$t/restart.err" | head -1);"
  fi
  reached=()
  while read -r _ name; do reached+=("$(echo "$name" | tr 'A-Z' 'a-z')"); done < <(grep '^screen ' "$t/trace" || true)
  have="$(progress screens "$t/userdata.txt")"
  missing_weak=""; missing_strong=""
  for ((i = 0; i < ${#reached[@]}; i++)); do
    s=${reached[$i]}
    echo "$never_saved" | grep -qxF "$s" && continue
    echo "$have" | grep -qxF "$s" && continue
    if (( i <= ${#reached[@]} - 3 )); then missing_weak="$missing_weak $s"; fi
    if (( i <= ${#reached[@]} - 2 )); then missing_strong="$missing_strong $s"; fi
  done
  [ -n "$missing_weak" ] && problem="$problem restored progress lacks$missing_weak;"
  if [ -z "$missing_strong" ]; then strong=$((strong + 1)); else short=$((short + 1)); fi
  if [ -n "$problem" ]; then
    failed=$((failed + 1))
    echo "trial $n (kill at ${delay} ms, ${#reached[@]} changes):$problem" >&2
    cp -r "$t" "$keep/trial-$n" || true
  fi
  if (( n % 50 == 0 )); then
    echo "$n trials, $(( $(date +%s) - campaign_start )) s: failed $failed, killed inside a write $killed_in_write, restored from the copy $restored_from_copy"
  fi
done
elapsed=$(( $(date +%s) - campaign_start ))
echo "kill -9 campaign: $trials trials in ${elapsed} s (${window} ms window, writes slowed by ${slow} ms)"
echo "  killed after the first screen change:             $started"
echo "  killed inside a write (temporary file left):      $killed_in_write"
echo "  game had already ended when the kill came:        $killed_after_end"
echo "  half-written progress files found:                $halves"
echo "  next start failed:                                $restart_failures"
echo "  next start restored from the recovery copy:       $restored_from_copy"
echo "  restored >= reached one screen change earlier:    $strong"
echo "  restored <  reached one screen change earlier:    $short"
echo "  failed trials (half files, failed starts, or progress"
echo "  short of two screen changes earlier):             $failed"
[ "$failed" -eq 0 ]

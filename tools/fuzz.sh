#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# every reader's target for the given number of seconds, one after another or several at a time.
#
#   tools/fuzz.sh SECONDS [READER...]      (no readers named: all of them)
#   tools/fuzz.sh long [READER...]         every target until its long run is complete (below)
#
# Every run of a target is added to $FUZZ_BUILD/fuzz-ledger.txt (run, reader, seconds,
# executions, findings), and $FUZZ_BUILD/fuzz-totals.txt sums it per reader: a target's corpus
# carries over from run to run, so its runs add up to one long run, which is complete at an hour
# of fuzzing or ten million executions. "long" gives each target what it still lacks of that,
# in runs of at most FUZZ_SLICE seconds (default 3600), so an interrupted series goes on where
# it stopped.
#
# Environment:
#   FUZZ_BUILD   build folder (default: build-fuzz beside the sources)
#   FUZZ_JOBS    targets run at the same time (default: 1)
#   FUZZ_RUNS    also stop a target after this many executions (e.g. 10000000; SECONDS stays the cap)
#   FUZZ_SEEDS   a demo edition's app folder to seed the corpora from (default: build/app when it
#                exists, with the generated pictures and sounds, else content/; see
#                fuzz/collect_seeds.sh)
#
# Each reader's corpus grows in $FUZZ_BUILD/corpus/<reader>/ from run to run; what a run finds
# (crash-*, leak-*, timeout-*, oom-*) lands in $FUZZ_BUILD/findings/<run>/<reader>/, one folder
# per run, so an unattended series of runs keeps every finding apart. The summary, one line per
# reader with its executions and findings, is written to $FUZZ_BUILD/fuzz-summary.txt (and kept
# as findings/<run>/summary.txt).
# The exit code is 1 when anything was found. A finding is mended in the reader, and the input
# kept in fuzz/regressions/<reader>/, where the test suite replays it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: tools/fuzz.sh SECONDS|long [READER...]}"
shift
long_seconds=3600 long_runs=10000000
if [ "$seconds" = long ]; then seconds="${FUZZ_SLICE:-3600}" long=1; else long=0; fi
build="${FUZZ_BUILD:-$here/build-fuzz}"
jobs="${FUZZ_JOBS:-1}"
seeds="${FUZZ_SEEDS:-$here/build/app}"
[ -d "$seeds" ] || seeds="$here/content"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DBUILDAROO_FUZZ=ON -DBUILDAROO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" "${launcher[@]}" >/dev/null
cmake --build "$build" --target buildaroo_fuzz -j "$(nproc)"
fuzzer="$build/fuzz/buildaroo_fuzz"

readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
  # Without a reader the driver lists them all.
  read -r -a readers <<<"$("$fuzzer" 2>&1 | sed -n 's/^Set BUILDAROO_FUZZ_READER to one of: //p')"
fi

if [ -d "$seeds" ]; then "$here/fuzz/collect_seeds.sh" "$seeds" "$build/corpus"; fi

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# Each input gets an app folder of its own: in memory where there is a memory file system.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp"

ledger="$build/fuzz-ledger.txt"
[ -f "$ledger" ] || echo "# run reader seconds executions findings" >"$ledger"
# A reader's seconds and executions in the ledger so far.
ledger_sum() { awk -v r="$1" '$2 == r { s += $3; e += $4 } END { printf "%d %d\n", s, e }' "$ledger"; }

run="$(date -u +%Y%m%d-%H%M%S)"
run_one() {
  local reader="$1" corpus="$build/corpus/$1" findings="$build/findings/$run/$1"
  local time="$seconds" runs="${FUZZ_RUNS:-}"
  if [ "$long" = 1 ]; then
    local done_s done_e
    read -r done_s done_e <<<"$(ledger_sum "$reader")"
    if [ "$done_s" -ge "$long_seconds" ] || [ "$done_e" -ge "$long_runs" ]; then
      # Written as this run's summary line too, so no earlier run's line stands in for it.
      printf '%-24s long run complete (%s s, %s executions)\n' "$reader" "$done_s" "$done_e" | tee "$build/logs/$reader.summary"
      return
    fi
    time=$((long_seconds - done_s < seconds ? long_seconds - done_s : seconds))
    runs=$((long_runs - done_e))
  fi
  mkdir -p "$corpus" "$findings" "$build/logs"
  local regressions=()
  [ -d "$here/fuzz/regressions/$reader" ] && regressions=("$here/fuzz/regressions/$reader")
  # The readers' own messages go to a closed stderr (-close_fd_mask=2); the fuzzer's report and
  # any crash report still reach the log.
  BUILDAROO_FUZZ_READER="$reader" "$fuzzer" "$corpus" "${regressions[@]}" \
    -max_total_time="$time" ${runs:+-runs="$runs"} -timeout=25 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -close_fd_mask=2 -artifact_prefix="$findings/" >"$build/logs/$reader.log" 2>&1 || true
  local execs found took
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$reader.log" | tail -1)"
  took="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$build/logs/$reader.log" | tail -1)"
  found="$(find "$findings" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  # A run that stopped on a finding has no "Done" line: its time is not counted.
  echo "$run $reader ${took:-0} ${execs:-0} $found" >>"$ledger"
  printf '%-24s %12s executions %4s findings\n' "$reader" "${execs:-?}" "$found" >"$build/logs/$reader.summary"
  cat "$build/logs/$reader.summary"
}
export -f run_one ledger_sum
export build seconds fuzzer here run long long_seconds long_runs ledger

printf '%s\n' "${readers[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}

summary="$build/fuzz-summary.txt"
{
  echo "# $(date -u +%Y-%m-%dT%H:%MZ), $seconds s per reader"
  for r in "${readers[@]}"; do cat "$build/logs/$r.summary"; done
} >"$summary"
totals="$build/fuzz-totals.txt"
awk -v S="$long_seconds" -v E="$long_runs" '
  !/^#/ { s[$2] += $3; e[$2] += $4; f[$2] += $5; n[$2]++ }
  END {
    printf "# every run in the ledger, per reader: long run complete at %d s or %d executions\n", S, E
    printf "%-24s %5s %8s %12s %8s  %s\n", "reader", "runs", "seconds", "executions", "findings", "long run"
    for (r in s) printf "%-24s %5d %8d %12d %8d  %s\n", r, n[r], s[r], e[r], f[r], (s[r] >= S || e[r] >= E) ? "complete" : "not yet"
  }' "$ledger" | { read -r h1; read -r h2; echo "$h1"; echo "$h2"; sort; } >"$totals"
echo "Totals over every run: $totals"
mkdir -p "$build/findings/$run"
cp "$summary" "$build/findings/$run/summary.txt"
echo "Summary: $summary (logs in $build/logs/)"
if awk '$3 == "executions" && $4 > 0 { bad = 1 } END { exit !bad }' <(grep -v '^#' "$summary"); then
  echo "Findings: see $build/findings/$run/"
  exit 1
fi

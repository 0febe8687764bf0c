#!/usr/bin/env bash
# Builds everything and runs every test: the suite, the content check of the demo edition, and
# the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
export SDL_AUDIODRIVER=dummy

echo "== build"
"$here/scripts/build.sh" "$here/build"
echo "== tests"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
echo "== content check of the demo edition"
"$here/build/app/buildaroo" --verify

echo "== build with sanitizers"
"$here/scripts/build.sh" "$here/build-asan" -DBUILDAROO_SANITIZE=ON -DBUILDAROO_BENCH=OFF
echo "== tests with sanitizers"
# The tests that open real X windows on Xvfb ran above; under the sanitizers the X libraries' own
# allocations, held until the process ends, would be reported as leaks of ours. Other tests
# that open windows (off screen) run, with those libraries' allocations suppressed.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp" \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$(nproc)" -E "RealWindows|LauncherSmoke|WindowPresent"
echo "== each fuzzing target briefly"
FUZZ_JOBS="$(nproc)" "$here/tools/fuzz.sh" 2
echo "== all tests passed"

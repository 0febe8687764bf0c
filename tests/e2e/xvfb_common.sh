# Shared steps of the scripts that drive real windows on a virtual X display; sourced, not run.

# The id of the first visible window whose name matches the pattern, waiting up to the given
# seconds (20 unless told); empty when none shows.
find_window() { timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# Clicks at x y in a window until the window named next shows, and prints its id (a window still
# being placed on a busy machine may not take the first click).
click_until() {
  local window=$1 x=$2 y=$3 next=$4 found=""
  for _ in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    found=$(find_window "$next" 4 || true)
    if [ -n "$found" ]; then echo "$found"; return 0; fi
  done
  echo "no window $next after clicking" >&2
  return 1
}

# A click at x y in a window, and a moment for it to be taken.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null || true; sleep 0.3; }

# Ends the game through the exit dialog, tried again while the process runs on (a busy machine
# may not have given the window the keyboard yet): the caller's function answer_yes WINDOW
# presses Escape and then the dialog's yes. At most the given number of tries (8 unless told).
end_game() {
  local pid=$1 game=$2 most=${3:-8} tries=0
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt "$most" ]; then kill "$pid"; echo "the game did not end" >&2; return 1; fi
    xdotool windowactivate --sync "$game" 2>/dev/null || xdotool windowfocus --sync "$game" 2>/dev/null || true
    answer_yes "$game"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.3
    done
  done
  wait "$pid"
}

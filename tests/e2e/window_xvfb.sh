#!/usr/bin/env bash
# Starts the game's title screen in a real window on a virtual X display of the given size (no
# window manager), takes the X server's own picture of its screen, and clicks where asked.
# Usage: window_xvfb.sh BINARY APP_FOLDER SCREEN_WxH MODE [STEP...]
#   MODE: windowed or fullscreen. Steps, in order:
#     resize WxH      the game window takes that size (as a window system may decide)
#     click X Y       a click at window position X Y
#     shot NAME       the screen as an XWD file APP_FOLDER/NAME
#     wait S          seconds
# The game records the clicks it takes into APP_FOLDER/clicks.txt and writes its last frame to
# APP_FOLDER/frame.bmp when it ends (after the steps). Exit 0 when it ended in order.
set -euo pipefail
bin=$1
app=$2
screen=$3
mode=$4
shift 4

inside() {
  set -euo pipefail
  local fbdir=$1
  shift
  SDL_AUDIODRIVER=dummy "$bin" --skip-launcher "--$mode" --app-folder "$app" --record clicks.txt \
    --screenshot "$app/frame.bmp" >"$app/run.log" 2>&1 &
  local pid=$!
  local game
  game=$(timeout 20 xdotool search --sync --onlyvisible --name '^Buildaroo' 2>/dev/null | head -n 1)
  sleep 3  # the title screen is drawn and still
  while [ $# -gt 0 ]; do
    case "$1" in
      resize) xdotool windowsize "$game" "${2%x*}" "${2#*x}"; sleep 1; shift 2 ;;
      click) xdotool mousemove --window "$game" "$2" "$3" click 1; sleep 1; shift 3 ;;
      shot) sleep 0.5; cp "$fbdir/Xvfb_screen0" "$app/$2"; shift 2 ;;
      wait) sleep "$2"; shift 2 ;;
      *) echo "window_xvfb.sh: unknown step $1" >&2; kill "$pid"; return 2 ;;
    esac
  done
  # Escape and the exit dialog would change the frame: ended as a session ending ends it, which
  # SDL turns into a quit event, an orderly end.
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid"
}

if [ "${INSIDE_XVFB:-}" = 1 ]; then
  inside "$@"
else
  fbdir=$(mktemp -d)
  trap 'rm -rf "$fbdir"' EXIT
  INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 ${screen}x24 -fbdir $fbdir" bash "$0" "$bin" "$app" "$screen" "$mode" "$fbdir" "$@"
fi

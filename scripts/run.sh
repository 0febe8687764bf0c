#!/usr/bin/env bash
# Builds the game and starts it with the demo edition. Extra arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
exec "$here/build/app/buildaroo" "$@"

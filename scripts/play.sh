#!/usr/bin/env bash
# Builds the game and starts it in a window. Arguments go to the game (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
exec "${ZM_BUILD_DIR:-$root/build}/zellmorvo" "$@"

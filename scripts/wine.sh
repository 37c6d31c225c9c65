#!/usr/bin/env bash
# Runs a built program under Wine as the tests run it: scripts/wine.sh
# PROGRAM.exe [ARGS ...]. The prefix is this checkout's (build/wine-prefix),
# or for the copy a package installs (/usr/share/tarn/wine.sh) the user's own
# (~/.cache/tarn/wine-prefix); either is made on first use with the
# tests' settings: Wine draws the caption and the frame, Wine's own fonts, no
# crash dialog. The display is the caller's when it works, else a virtual one
# (Xvfb) for as long as the program runs. Ends with the program's exit status.
set -euo pipefail
if [ $# -lt 1 ] || [ "$1" = -h ] || [ "$1" = --help ]; then
  echo "usage: scripts/wine.sh PROGRAM.exe [ARGS ...]" >&2
  exit 2
fi
if [ ! -f "$1" ]; then
  echo "wine.sh: $1: no such file" >&2
  exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ ! -f "$here/../CMakeLists.txt" ]; then
  export WINEPREFIX_OVERRIDE="${WINEPREFIX_OVERRIDE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarn/wine-prefix}"
fi
source "$here/wine_env.sh"
trap wine_env_stop EXIT
trap 'exit 143' INT TERM
wine_env_start
if [ -n "$wine_env_xvfb_pid" ]; then
  echo "wine.sh: no display; $1 runs on the virtual display $DISPLAY" >&2
fi
status=0
wine "$@" || status=$?
exit "$status"

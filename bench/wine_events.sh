#!/usr/bin/env bash
# Events per second through a built program under Wine: post_keys posts
# COUNT key-down messages to the program's window; each runs a bound
# subroutine with a short GOSUB, and the last one shows a box.
#   bench/wine_events.sh [COUNT]      (after scripts/build.sh native win32)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-20000}
tarn=build/native/tools/tarn/tarn
runner=build/win32/ScriptRunner.exe
poster=build/win32/tests/wine/post_keys.exe
work=$(mktemp -d)
source scripts/wine_env.sh
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start own

cat >"$work/keys.rvo" <<SCRIPT
DEFNUM presses
DEFNUM calls
WIN 0 0 300 200 WS_CAPTION "Tarn events bench"
WAIT
SUB count
calls = calls + 1
RETURN
SUBKEYDOWN <A>
presses = presses + 1
GOSUB count
IF presses = $count THEN MESSAGEBOX "Done" & "all keys"
ENDSUB
SCRIPT
"$tarn" build "$work/keys.rvo" --runner "$runner" >/dev/null
wine "$work/keys.exe" &
pid=$!
wine "$poster" "Tarn events bench" "$count" | tr -d '\r'
window=$(xdotool search --onlyvisible --name '^Tarn events bench$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
wait "$pid"

#!/usr/bin/env bash
# A built program's event subroutines under Wine, driven as a user would, on
# the display and Wine server the caller set up:
#   events_end_to_end.sh TARN RUNNER BOX_PROBE SCRIPT
# Each input must show its subroutine's box, read by the probe; then the close
# box ends the program with status 0.
set -euo pipefail
tarn=$1 runner=$2 probe=$3 script=$4
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The box CAPTION must show TEXT now.
expect_box() {
  local seen
  seen=$(wine "$probe" "$1" 10 | tr -d '\r' || true)
  [ "$seen" = "[$1] $2" ] || fail "expected the box '[$1] $2', saw '$seen'"
}

"$tarn" build "$script" -o "$work/events.exe" --runner "$runner" >/dev/null
wine "$work/events.exe" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tarn events$' | head -1 || true)
[ -n "$window" ] || { echo "FAIL: no window 'Tarn events'" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# Wine draws a frame of 3 pixels, a caption of 19 and the menu bar of 19
# below it; the client area starts under the bar.
bar_y=$((Y + 3 + 19 + 9))
client_x=$((X + 3)) client_y=$((Y + 3 + 19 + 19))

echo "== a button bound by SUBID"
# The pointer comes from elsewhere: a synced move onto where it is would wait for ever.
xdotool mousemove 0 0 mousemove --sync $((client_x + 40)) $((client_y + 20)) click 1
expect_box Button "pressed"

echo "== a key bound by SUBKEYDOWN, the focus back on the window after the click"
xdotool key F5
expect_box Key "F5 pressed"

echo "== Enter typed into an edit box whose Enter report is on (CONTROLNOTIFY)"
xdotool mousemove 0 0 mousemove --sync $((client_x + 60)) $((client_y + 60)) click 1
xdotool type abc
xdotool key Return
expect_box Enter "typed"

echo "== the left button over the window"
xdotool mousemove 0 0 mousemove --sync $((client_x + 200)) $((client_y + 120)) click 1
expect_box Mouse "left button up"

echo "== a menu item bound by SUBMENUID"
xdotool mousemove 0 0 mousemove --sync $((X + 18)) "$bar_y" click 1
sleep 0.3  # the drop-down opens
xdotool mousemove --sync $((X + 30)) $((bar_y + 20)) click 1
expect_box Menu "Hello picked"

echo "== the close box ends the program"
xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
status=0
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not end after its close box"
else
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with $status"
fi
pid=""

[ "$failures" -eq 0 ] || exit 1
echo "events end to end: all passed"

#!/usr/bin/env bash
# Built programs under Wine, on the display and Wine server the caller set up:
#   end_to_end.sh TARN RUNNER BOX_PROBE SAMPLE
# - the runner needs nothing beyond Windows' own libraries;
# - the bare runner shows "Source code not exists-> 0" under "SOURCE SIZE";
# - tarn build of the sample runs: its window is found by its caption, closed
#   with its close box, and the program ends with status 0;
# - a script failing on its third line shows the "Error" box and exits 1.
set -euo pipefail
tarn=$1 runner=$2 probe=$3 sample=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in "$tarn" "$runner" "$probe"; do
  [ -e "$tool" ] || { echo "end_to_end: $tool is missing (build native and win32 first)" >&2; exit 1; }
done

# Waits for a background program; its status, or 124 when it had to be killed.
wait_status() {
  local pid=$1 i
  for i in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 124
  fi
  local status=0
  wait "$pid" || status=$?
  return "$status"
}

echo "== the runner imports only Windows' own libraries"
imports=$(i686-w64-mingw32-objdump -p "$runner" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
for dll in $imports; do
  case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | comdlg32.dll | comctl32.dll | msvcrt.dll | advapi32.dll | shell32.dll) ;;
    ole32.dll | oleaut32.dll) ;;  # pictures: OleLoadPicture and its stream
    *) fail "the runner needs $dll" ;;
  esac
done

echo "== the bare runner"
wine "$runner" &
pid=$!
box=$(wine "$probe" "SOURCE SIZE" 20 | tr -d "\r" || true)
[ "$box" = "[SOURCE SIZE] Source code not exists-> 0" ] || fail "bare runner showed '$box'"
status=0
wait_status "$pid" || status=$?
[ "$status" -eq 0 ] || fail "bare runner ended with $status"

echo "== a built sample: found by its caption, closed with its close box"
"$tarn" build "$sample" -o "$work/sample.exe" --runner "$runner" >/dev/null
wine "$work/sample.exe" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tarn end to end$' | head -1 || true)
if [ -z "$window" ]; then
  fail "no window 'Tarn end to end'"
else
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The close box sits at the right end of the caption bar Wine draws.
  # The pointer comes from elsewhere: a synced move onto where it is would wait for ever.
  xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
fi
status=0
wait_status "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the sample ended with $status"

echo "== a script failing on its third line"
printf 'DEFNUM a\nDEFNUM b\nSTOP\n' >"$work/third.rvo"
"$tarn" build "$work/third.rvo" --runner "$runner" >/dev/null
wine "$work/third.exe" &
pid=$!
box=$(wine "$probe" "Error" 20 | tr -d "\r" || true)
[ "$box" = "[Error] Message:Program STOP!,line: 3" ] || fail "failing script showed '$box'"
status=0
wait_status "$pid" || status=$?
[ "$status" -eq 1 ] || fail "the failing script ended with $status"

[ "$failures" -eq 0 ] || exit 1
echo "end to end: all passed"

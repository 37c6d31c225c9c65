#!/usr/bin/env bash
# tarn.exe under Wine does what tarn does on Linux: it builds the same
# program byte for byte, runs a script headless with the same output and
# window state, runs it on the real windows (its default there), reports a
# failure, a stopped run and a usage error with the same statuses.
# Usage: tarn_exe_test.sh TARN_EXE TARN RUNNER EXAMPLES_DIR
set -euo pipefail
tarn_exe=$1 tarn=$2 runner=$3 examples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/clicks.rvo "$examples"/clicks.events "$work"/
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

wine "$tarn_exe" --help >help.txt || fail "tarn.exe --help exits $?"
grep -q -- '--layer headless|win32' help.txt || fail "tarn.exe --help does not name --layer"
grep -q 'The default is win32' help.txt || fail "tarn.exe --help does not give win32 as its default layer"

wine "$tarn_exe" build clicks.rvo -o windows.exe --runner "$runner" >/dev/null || fail "tarn.exe build exits $?"
"$tarn" build clicks.rvo -o linux.exe --runner "$runner" >/dev/null
cmp -s windows.exe linux.exe || fail "tarn.exe build and tarn build made different programs"

expected=$'[Clicks]  1\n[Clicks]  2\n[Clicks]  3\n[Clicks]  4\n[Clicks]  5'
"$tarn" run clicks.rvo --events clicks.events --window-state linux.json >/dev/null
for layer in headless win32; do
  status=0
  out=$(wine "$tarn_exe" run clicks.rvo --layer "$layer" --events clicks.events --window-state "$layer.json" \
        --screenshot "$layer.png") || status=$?
  [ "$status" = 0 ] || fail "tarn.exe run --layer $layer exits $status"
  [ "$out" = "$expected" ] || fail "tarn.exe run --layer $layer printed: $out"
  [ -s "$layer.png" ] || fail "tarn.exe run --layer $layer wrote no screenshot"
done
cmp -s headless.json linux.json || fail "tarn.exe's headless window state differs from tarn's: $(diff headless.json linux.json)"
# The default layer of tarn.exe is the real one.
out=$(wine "$tarn_exe" run clicks.rvo --events clicks.events) || fail "tarn.exe run exits $?"
[ "$out" = "$expected" ] || fail "tarn.exe run (default layer) printed: $out"

printf 'MESSAGEBOX "A" & "b"\r\nSTOP\r\n' >stop.rvo
printf 'WIN 0 0 200 100 WS_CAPTION "loop"\r\nDEFNUM i j\r\nFOR i = 0 TO 2147483646\r\nFOR j = 0 TO 2147483646\r\nNEXT j\r\nNEXT i\r\n' >loop.rvo
for layer in headless win32; do
  status=0
  out=$(wine "$tarn_exe" run stop.rvo --layer "$layer" 2>err.txt) || status=$?
  [ "$status" = 1 ] || fail "a failing script exits $status on $layer"
  [ "$out" = $'[A] b\n[Error] Message:Program STOP!,line: 2' ] || fail "a failing script printed on $layer: $out"
  grep -q '^stop.rvo:2: Message:Program STOP!$' err.txt || fail "no failure line on $layer: $(cat err.txt)"
  status=0
  wine "$tarn_exe" run loop.rvo --layer "$layer" --timeout 1 >/dev/null 2>err.txt || status=$?
  [ "$status" = 3 ] || fail "--timeout on $layer exits $status"
  grep -q 'stopped: still running after 1 seconds' err.txt || fail "--timeout on $layer said: $(cat err.txt)"
  status=0
  wine "$tarn_exe" run missing.rvo --layer "$layer" >/dev/null 2>err.txt || status=$?
  [ "$status" = 2 ] || fail "a missing script exits $status on $layer"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "tarn.exe: every check passed"

#!/usr/bin/env bash
# PSET in a built program under Wine: 1,000,000 passes of a loop that sets a
# pixel, against the same loop with an assignment in its place. Each program
# ends on a failure box, which box_probe answers; the time is the whole run.
#   bench/wine_drawing.sh [RUNS]      (after scripts/build.sh native win32)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
tarn=build/native/tools/tarn/tarn
runner=build/win32/ScriptRunner.exe
probe=build/win32/tests/wine/box_probe.exe
work=$(mktemp -d)
source scripts/wine_env.sh
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start own

program() {  # NAME STATEMENT
  cat >"$work/$1.rvo" <<SCRIPT
DEFNUM x
DEFNUM y
DEFNUM z
WIN 0 0 1024 700 WS_CAPTION "Tarn drawing bench"
FOR y = 0 TO 999
FOR x = 0 TO 999
$2
NEXT x
NEXT y
FRONTCOLOR 0 0 999
SCRIPT
  "$tarn" build "$work/$1.rvo" --runner "$runner" >/dev/null
}
program pset "PSET x y"
program assign "z = x"

seconds() {  # NAME: one run, start to exit
  local start end
  start=$(date +%s.%N)
  wine "$work/$1.exe" &
  local pid=$!
  wine "$probe" "Error" 60 >/dev/null
  wait "$pid" || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }' 
}

for name in pset assign; do
  best=""
  for i in $(seq 1 "$runs"); do
    t=$(seconds "$name")
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  awk -v n="$name" -v r="$runs" -v b="$best" 'BEGIN { printf "%-7s best of %d: %.3f s, %.0f ns per pass\n", n, r, b, b * 1000 }' 
  eval "best_$name=$best"
done
awk -v p="$best_pset" -v a="$best_assign" 'BEGIN { printf "PSET costs %.0f ns more per pass than an assignment\n", (p - a) * 1000 }' 

#!/usr/bin/env bash
# The window statements on the Win32 layer under Wine.
#
# Statement rows: a script repeats one statement COUNT times, run in one
# process by script_timer (best of RUNS), against the same script with the
# statement left out; the difference over COUNT is the statement's cost, and
# the paint after the run is shown beside it. The loops of PSET, LINE,
# SETTEXT, ADDSTRING and ADDLVITEM run once the window has painted, as in an
# event subroutine; WCONTROL's make a 300-control form of one class before
# the first paint, as a main part does, and create_probe times
# CreateWindowEx alone for the same class and styles beside it, and with the
# font WCONTROL sends (the classes without one show the same figure twice).
#
# Built programs (the "program" rows): a 10,000-item list fill and a
# 300-control form, each a whole run of a built program (start to its STOP
# box, which box_probe answers) less the run of the same program without them.
#
# Wine and its server run on one core (WINE_CPU, the last by default): a
# request to the server then never waits for an idle core to wake, which made
# every figure of an idle machine five to six times that of a busy one.
# WIN32_BUILD names the Windows build timed (build/win32).
#
#   bench/wine_controls.sh [RUNS] [ROW...]   (after scripts/build.sh native win32)
# Rows: pset line settext addstring addlvitem wcontrol program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${WINE_CONTROLS_PINNED:-}" ] && command -v taskset >/dev/null; then
  export WINE_CONTROLS_PINNED=1
  exec taskset -c "${WINE_CPU:-$(($(nproc) - 1))}" "$0" "$@"
fi
runs=${1:-3}
shift || true
rows=("$@")
[ ${#rows[@]} -eq 0 ] && rows=(pset line settext addstring addlvitem wcontrol program)
tarn=build/native/tools/tarn/tarn
win32=${WIN32_BUILD:-build/win32}
runner=$win32/ScriptRunner.exe
timer=$win32/tests/wine/script_timer.exe
probe=build/win32/tests/wine/create_probe.exe
box=build/win32/tests/wine/box_probe.exe
work=$(mktemp -d)
source scripts/wine_env.sh
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start own

# script FILE COUNT SETUP STATEMENT [painted]: a loop of COUNT passes over
# STATEMENT after SETUP; a 20 x 15 grid's x, y and id are worked out on every
# pass. With "painted" the window paints between SETUP and the loop.
script() {
  local split=""
  [ "${5:-}" = painted ] && split="' timed"
  cat >"$1" <<SCRIPT
DEFNUM i
DEFNUM x
DEFNUM y
DEFNUM id
DEFSTR t\$
WIN 0 0 1024 700 WS_CAPTION "Tarn controls bench"
t\$ = "an item of the list"
$3
id = 99
x = 0
y = 0
$split
FOR i = 1 TO $2
id = id + 1
x = x + 50
IF x = 1000 THEN x = 0
IF x = 0 THEN y = y + 24
$4
NEXT i
SCRIPT
}

# timed FILE: "RUN PAINT" in milliseconds, the best run of RUNS.
timed() {
  local best="" line
  for _ in $(seq 1 "$runs"); do
    line=$(wine "$timer" "$1" 2>/dev/null | tr -d '\r' | sed -n 's/^run \([0-9.]*\) ms, paint \([0-9.]*\) ms$/\1 \2/p')
    [ -n "$line" ] || { echo "wine_controls.sh: $1 did not run" >&2; exit 1; }
    if [ -z "$best" ] || awk -v t="${line% *}" -v b="${best% *}" 'BEGIN { exit !(t < b) }'; then best=$line; fi
  done
  echo "$best"
}

# measure LABEL COUNT SETUP STATEMENT [painted]
measure() {
  script "$work/with.rvo" "$2" "$3" "$4" "${5:-}"
  script "$work/without.rvo" "$2" "$3" "' nothing" "${5:-}"
  local with without
  with=$(timed "$work/with.rvo")
  without=$(timed "$work/without.rvo")
  awk -v l="$1" -v n="$2" -v a="${with% *}" -v b="${without% *}" -v p="${with#* }" \
    'BEGIN { printf "%-30s %6d: %9.4f ms a statement, then paint %8.2f ms\n", l, n, (a - b) / n, p }'
}

probe() {  # TYPE STYLE [font]: CreateWindowEx alone (or with the font), best of RUNS
  local best="" line label="  CreateWindowEx alone"
  [ -n "${3:-}" ] && label="  CreateWindowEx and WM_SETFONT"
  for _ in $(seq 1 "$runs"); do
    line=$(wine "$probe" "$1" "$2" 300 ${3:-} | tr -d '\r' | sed -n 's/.*: \([0-9.]*\) ms per control, paint \([0-9.]*\) ms.*/\1 \2/p')
    if [ -z "$best" ] || awk -v t="${line% *}" -v b="${best% *}" 'BEGIN { exit !(t < b) }'; then best=$line; fi
  done
  awk -v l="$label" -v a="${best% *}" -v p="${best#* }" \
    'BEGIN { printf "%-30s %6d: %9.4f ms a control,   then paint %8.2f ms\n", l, 300, a, p * 300 }'
}

# Built programs: the whole run, start to the STOP box.
program_seconds() {  # RVO: the best whole run of RUNS
  "$tarn" build "$1" --runner "$runner" >/dev/null
  local exe=${1%.rvo}.exe best="" start end t pid
  for _ in $(seq 1 "$runs"); do
    start=$(date +%s.%N)
    wine "$exe" >/dev/null 2>&1 &
    pid=$!
    wine "$box" "Error" 300 >/dev/null
    wait "$pid" || true
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

program_row() {  # LABEL COUNT SETUP STATEMENT
  script "$work/p_with.rvo" "$2" "$3" "$4"
  script "$work/p_without.rvo" "$2" "$3" "' nothing"
  printf 'STOP\n' >>"$work/p_with.rvo"
  printf 'STOP\n' >>"$work/p_without.rvo"
  local with without
  with=$(program_seconds "$work/p_with.rvo")
  without=$(program_seconds "$work/p_without.rvo")
  awk -v l="$1" -v a="$with" -v b="$without" \
    'BEGIN { printf "%-30s whole run %.3f s, %.3f s more than without them\n", l, a, a - b }'
}

list_box='WCONTROL WLISTBOX 10 10 300 600 LSORT 100'
list_view='WCONTROL WLISTVIEW 10 10 600 600 NORMAL 100
ADDLVCOLUMN 100 0 t$'
for row in "${rows[@]}"; do
  case "$row" in
    pset) measure "PSET" 100000 "" "PSET x 100" painted ;;
    line) measure "LINE (300 pixels)" 20000 "" "LINE 0 0 300 100" painted ;;
    settext) measure "SETTEXT (static box)" 10000 "WCONTROL WSTATICBOX 10 10 300 20 NORMAL 100" "SETTEXT 100 t\$" painted ;;
    addstring) measure "ADDSTRING (sorted list box)" "${ADDSTRING_COUNT:-10000}" "$list_box" "ADDSTRING 100 t\$" painted ;;
    addlvitem) measure "ADDLVITEM (list view)" "${ADDLVITEM_COUNT:-10000}" "$list_view" "ADDLVITEM 100 i t\$" painted ;;
    wcontrol)
      for kind in "WBUTTON SYS_TYPE" "WEDITBOX FLAT" "WSTATICBOX NORMAL" "WCHECKBOX NORMAL" "WLISTBOX LSORT" \
                  "WCOMBOBOX DROPLIST" "WLISTVIEW NORMAL"; do
        set -- $kind
        measure "WCONTROL $1 $2" 300 "" "WCONTROL $1 x y 48 22 $2 id"
        probe "$1" "$2"
        probe "$1" "$2" font
      done
      ;;
    program)
      program_row "10,000 ADDSTRING, built" 10000 "$list_box" "ADDSTRING 100 t\$"
      program_row "300 WCONTROL WBUTTON, built" 300 "" "WCONTROL WBUTTON x y 48 22 SYS_TYPE id"
      ;;
    *) echo "wine_controls.sh: unknown row '$row'" >&2; exit 2 ;;
  esac
done

#!/usr/bin/env bash
# The window statements in built programs under Wine: each row is a program
# that repeats one statement COUNT times, timed as a whole run (best of RUNS)
# against the same program with the statement left out; the difference over
# COUNT is the statement's cost. The WCONTROL rows make a 300-control form of
# one class, and create_probe times CreateWindowEx alone for the same class
# and styles beside them.
#   bench/wine_controls.sh [RUNS] [ROW...]   (after scripts/build.sh native win32)
# Rows: pset line settext addstring addlvitem wcontrol.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
rows=("$@")
[ ${#rows[@]} -eq 0 ] && rows=(pset line settext addstring addlvitem wcontrol)
tarn=build/native/tools/tarn/tarn
runner=build/win32/ScriptRunner.exe
probe=build/win32/tests/wine/create_probe.exe
box=build/win32/tests/wine/box_probe.exe
work=$(mktemp -d)
source scripts/wine_env.sh
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start own

# program NAME COUNT SETUP STATEMENT [shown]: a loop of COUNT passes over
# STATEMENT after SETUP; a 20 x 15 grid's x, y and id are worked out on every
# pass. With "shown" the loop runs in the first timer tick, once the window
# has painted, else in the main part before it has. STOP ends the program
# with a box, which box_probe answers.
program() {
  local start="" finish=""
  if [ "${5:-}" = shown ]; then
    start=$'TIMERON 20\nWAIT\nSUBTIMER\nTIMEROFF'
    finish=ENDSUB
  fi
  cat >"$work/$1.rvo" <<SCRIPT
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
$start
FOR i = 1 TO $2
id = id + 1
x = x + 50
IF x = 1000 THEN x = 0
IF x = 0 THEN y = y + 24
$4
NEXT i
STOP
$finish
SCRIPT
  "$tarn" build "$work/$1.rvo" --runner "$runner" >/dev/null
}

seconds() {  # NAME: one run, start to exit
  local start end
  start=$(date +%s.%N)
  wine "$work/$1.exe" >/dev/null 2>&1 &
  local pid=$!
  wine "$box" "Error" 300 >/dev/null
  wait "$pid" || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

best() {  # NAME: the shortest of the runs
  local b="" t
  for _ in $(seq 1 "$runs"); do
    t=$(seconds "$1")
    if [ -z "$b" ] || awk -v t="$t" -v b="$b" 'BEGIN { exit !(t < b) }'; then b=$t; fi
  done
  echo "$b"
}

# measure LABEL COUNT SETUP STATEMENT [shown]: prints the statement's cost
# per pass.
measure() {
  program with "$2" "$3" "$4" "${5:-}"
  program without "$2" "$3" "' nothing" "${5:-}"
  local with without
  with=$(best with)
  without=$(best without)
  awk -v l="$1" -v n="$2" -v a="$with" -v b="$without" \
    'BEGIN { printf "%-36s %7d passes: %8.3f s, %9.4f ms a statement\n", l, n, a, (a - b) * 1000 / n }'
}

list_box='WCONTROL WLISTBOX 10 10 300 600 LSORT 100'
list_view='WCONTROL WLISTVIEW 10 10 600 600 NORMAL 100
ADDLVCOLUMN 100 0 t$'
for row in "${rows[@]}"; do
  case "$row" in
    pset) measure "PSET" 100000 "" "PSET x 100" shown ;;
    line) measure "LINE (300 pixels)" 20000 "" "LINE 0 0 300 100" shown ;;
    settext) measure "SETTEXT (static box)" 10000 "WCONTROL WSTATICBOX 10 10 300 20 NORMAL 100" "SETTEXT 100 t\$" shown ;;
    addstring)
      measure "ADDSTRING (sorted list box)" "${ADDSTRING_COUNT:-10000}" "$list_box" "ADDSTRING 100 t\$" shown ;;
    addlvitem) measure "ADDLVITEM (list view)" "${ADDLVITEM_COUNT:-10000}" "$list_view" "ADDLVITEM 100 i t\$" shown ;;
    wcontrol)
      for kind in "WBUTTON SYS_TYPE" "WEDITBOX FLAT" "WSTATICBOX NORMAL" "WCHECKBOX NORMAL" "WLISTBOX LSORT" \
                  "WCOMBOBOX DROPLIST" "WLISTVIEW NORMAL"; do
        set -- $kind
        measure "WCONTROL $1 $2" 300 "" "WCONTROL $1 x y 48 22 $2 id"
        best_probe=""
        for _ in $(seq 1 "$runs"); do
          p=$(wine "$probe" "$1" "$2" 300 | tr -d '\r' | sed -n 's/.*: \([0-9.]*\) ms.*/\1/p')
          if [ -z "$best_probe" ] || awk -v t="$p" -v b="$best_probe" 'BEGIN { exit !(t < b) }'; then best_probe=$p; fi
        done
        printf '%-36s %7d controls:            %9.4f ms a control\n' "  CreateWindowEx alone" 300 "$best_probe"
      done
      ;;
    *) echo "wine_controls.sh: unknown row '$row'" >&2; exit 2 ;;
  esac
done

#!/usr/bin/env bash
# The five workloads of bench/workloads in tarn run and in three peers
# (yabasic, Lua 5.4 with globals, Python 3), timed as whole processes with
# hyperfine, the four commands of a workload measured in one hyperfine run.
# Prints each command's median and tarn's ratio to each peer, after checking
# that all four printed the same result. Then tarn run's start-up against
# yabasic's, and, when the Windows runner is built and Wine is there, the
# built runner's cost per executed line against tarn run's.
#
#   bench/compare.sh [WORKLOAD...]     RUNS=N (default 10) runs per command
#   NO_WINE=1 skips the built runner.
#
# Needs: hyperfine yabasic lua5.4 python3 (Debian packages); wine for the
# runner part.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${RUNS:-10}
tarn=$root/build/native/tools/tarn/tarn
runner=$root/build/win32/ScriptRunner.exe
workloads=("$@")
[ ${#workloads[@]} -eq 0 ] && workloads=(loop gosub branch strings files)

for tool in hyperfine yabasic lua5.4 python3; do
  command -v "$tool" >/dev/null || {
    echo "compare.sh: $tool is missing (apt-get install hyperfine yabasic lua5.4 python3)" >&2
    exit 2
  }
done
[ -x "$tarn" ] || ./scripts/build.sh native >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp bench/workloads/* "$work/"
cd "$work"

# The result a command printed: its last line without tarn's "[r]" and blanks.
result_of() { "$@" 2>&1 | tail -n 1 | sed -e 's/^\[r\]//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//'; }

# Median seconds of each command of a hyperfine JSON file, one a line.
medians() { python3 -c 'import json,sys; [print(r["median"]) for r in json.load(open(sys.argv[1]))["results"]]' "$1"; }

ratio() { python3 -c 'import sys; print(f"{float(sys.argv[1]) / float(sys.argv[2]):.2f}")' "$1" "$2"; }
ms() { python3 -c 'import sys; print(f"{float(sys.argv[1]) * 1000:.1f}")' "$1"; }

status=0
printf '%-8s %9s %9s %9s %9s   %8s %8s %8s\n' workload tarn yabasic lua python "/yabasic" "/lua" "/python"
for w in "${workloads[@]}"; do
  commands=("$tarn run $w.rvo" "yabasic $w.yab" "lua5.4 $w.lua" "python3 $w.py")
  expected=$(result_of $tarn run "$w.rvo")
  for c in "${commands[@]:1}"; do
    got=$(result_of $c)
    if [ "$got" != "$expected" ]; then
      echo "compare.sh: $w: '$c' printed '$got', tarn printed '$expected'" >&2
      status=1
    fi
  done
  hyperfine -N --warmup 2 --runs "$runs" --export-json "$w.json" "${commands[@]}" >/dev/null 2>&1
  mapfile -t t < <(medians "$w.json")
  printf '%-8s %7sms %7sms %7sms %7sms   %8s %8s %8s\n' "$w" "$(ms "${t[0]}")" "$(ms "${t[1]}")" "$(ms "${t[2]}")" \
    "$(ms "${t[3]}")" "$(ratio "${t[0]}" "${t[1]}")" "$(ratio "${t[0]}" "${t[2]}")" "$(ratio "${t[0]}" "${t[3]}")"
done

# Start-up: a program of one declaration against one of one assignment.
printf 'x = 0\n' >startup.yab
hyperfine -N --warmup 3 --runs "$((runs * 3))" --export-json startup.json \
  "$tarn run declaration.rvo" "yabasic startup.yab" >/dev/null 2>&1
mapfile -t t < <(medians startup.json)
printf '\nstart-up: tarn run %sms, yabasic %sms, tarn / yabasic %s\n' "$(ms "${t[0]}")" "$(ms "${t[1]}")" \
  "$(ratio "${t[0]}" "${t[1]}")"

# The built runner under Wine, per executed line: the loop, five times as
# long and without its message box (a real one would wait for a click), less
# a script of one declaration, against the same difference in tarn run.
# Wine's start varies by tens of milliseconds, hence the longer loop.
if [ -z "${NO_WINE:-}" ] && [ -f "$runner" ] && command -v wine >/dev/null; then
  grep -v MESSAGEBOX loop.rvo | sed 's/^FOR i = 1 TO 250$/FOR i = 1 TO 1250/' >quiet_loop.rvo
  grep -q '^FOR i = 1 TO 1250$' quiet_loop.rvo
  "$tarn" build quiet_loop.rvo -o quiet_loop.exe --runner "$runner" >/dev/null
  "$tarn" build declaration.rvo -o declaration.exe --runner "$runner" >/dev/null
  # shellcheck source=../scripts/wine_env.sh
  source "$root/scripts/wine_env.sh"
  trap 'wine_env_stop; rm -rf "$work"' EXIT
  wine_env_start own
  hyperfine -N --warmup 2 --runs "$((runs * 2))" --export-json wine.json \
    "wine quiet_loop.exe" "wine declaration.exe" "$tarn run quiet_loop.rvo" "$tarn run declaration.rvo" \
    >/dev/null 2>&1
  mapfile -t t < <(medians wine.json)
  lines=10003754  # what the loop executes beyond the declaration: 1250 x (3 + 2 x 4000) and 4 more
  per_line() { python3 -c 'import sys; print(f"{(float(sys.argv[1]) - float(sys.argv[2])) / float(sys.argv[3]) * 1e9:.1f}")' "$@"; }
  wine_ns=$(per_line "${t[0]}" "${t[1]}" "$lines")
  tarn_ns=$(per_line "${t[2]}" "${t[3]}" "$lines")
  printf 'built runner under Wine: loop %sms, one declaration %sms: %s ns a line\n' "$(ms "${t[0]}")" \
    "$(ms "${t[1]}")" "$wine_ns"
  printf 'tarn run:                loop %sms, one declaration %sms: %s ns a line\n' "$(ms "${t[2]}")" \
    "$(ms "${t[3]}")" "$tarn_ns"
  printf 'runner / tarn run, per line: %s\n' "$(ratio "$wine_ns" "$tarn_ns")"
fi
exit "$status"

#!/usr/bin/env bash
# The five workloads of bench/workloads in tarn run and in three peers
# (yabasic, Lua 5.4 with globals, Python 3), timed as whole processes with
# hyperfine. The commands of a workload are paired: each round runs all of
# them a few times, a ratio is taken within a round and its median over the
# rounds is printed (the machine's load moves between rounds), beside each
# command's median time. That is after checking that all four printed the
# same result. Then tarn run's start-up against
# yabasic's, and, when the Windows runner is built and Wine is there, the
# built runner's cost per executed line against tarn run's.
#
#   bench/compare.sh [WORKLOAD...]     ROUNDS=N (default 10) rounds of 3 runs
#   TARN=PATH runs that tarn (default build/native's; the README's figures
#   are build/release's).
#   NO_WINE=1 skips the built runner; NO_CALLGRIND=1 the instruction counts
#   (callgrind's Ir of each whole process, printed beside the time ratios).
#
# Needs: hyperfine yabasic lua5.4 python3 (Debian packages); valgrind for the
# instruction counts; wine for the runner part.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${ROUNDS:-10}
tarn=${TARN:-$root/build/native/tools/tarn/tarn}
case $tarn in /*) ;; *) tarn=$root/$tarn ;; esac
runner=$root/build/win32/ScriptRunner.exe
workloads=("$@")
[ ${#workloads[@]} -eq 0 ] && workloads=(loop gosub branch strings files)

for tool in hyperfine yabasic lua5.4 python3; do
  command -v "$tool" >/dev/null || {
    echo "compare.sh: $tool is missing (apt-get install hyperfine yabasic lua5.4 python3)" >&2
    exit 2
  }
done
[ -x "$tarn" ] || [ -n "${TARN:-}" ] || ./scripts/build.sh native >/dev/null
[ -x "$tarn" ] || { echo "compare.sh: $tarn is not built" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp bench/workloads/* "$work/"
cd "$work"

# The result a command printed: its last line without tarn's "[r]" and blanks.
result_of() { "$@" 2>&1 | tail -n 1 | sed -e 's/^\[r\]//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//'; }

# paired NAME COMMAND...: the rounds, as NAME.ROUND.json.
paired() {
  local name=$1; shift
  for r in $(seq 1 "$rounds"); do
    hyperfine -N --warmup 1 --runs 3 --export-json "$name.$r.json" "$@" >/dev/null 2>&1
  done
}
summary() { python3 "$root/bench/paired.py" "$@"; }

# Instructions of a whole process (callgrind's Ir), which do not move with
# the machine's load; empty without valgrind or with NO_CALLGRIND=1.
instructions() {
  [ -n "${NO_CALLGRIND:-}" ] && return 0
  command -v valgrind >/dev/null || return 0
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" >/dev/null 2>&1 || return 0
  awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind.out"
}
ratio() { [ -n "$1" ] && [ -n "$2" ] && awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }' || printf -- '-'; }

status=0
printf '%-8s %9s %9s %9s %9s   %8s %8s %8s   %8s %8s %8s\n' workload tarn yabasic lua python \
  "/yabasic" "/lua" "/python" "Ir/yab" "Ir/lua" "tarn MIr"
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
  paired "$w" "${commands[@]}"
  read -r t0 t1 t2 t3 r1 r2 r3 < <(summary ratios "$w".*.json)
  i0=$(instructions $tarn run "$w.rvo")
  i1=$(instructions yabasic "$w.yab")
  i2=$(instructions lua5.4 "$w.lua")
  millions=$([ -n "$i0" ] && awk -v a="$i0" 'BEGIN { printf "%.1f", a / 1e6 }' || printf -- '-')
  printf '%-8s %7sms %7sms %7sms %7sms   %8s %8s %8s   %8s %8s %8s\n' "$w" "$t0" "$t1" "$t2" "$t3" "$r1" "$r2" "$r3" \
    "$(ratio "$i0" "$i1")" "$(ratio "$i0" "$i2")" "$millions"
done

# Start-up: a program of one declaration against one of one assignment.
printf 'x = 0\n' >startup.yab
paired startup "$tarn run declaration.rvo" "yabasic startup.yab"
read -r t0 t1 r1 < <(summary ratios startup.*.json)
i0=$(instructions $tarn run declaration.rvo)
i1=$(instructions yabasic startup.yab)
printf '\nstart-up: tarn run %sms, yabasic %sms, tarn / yabasic %s; instructions %s\n' "$t0" "$t1" "$r1" "$(ratio "$i0" "$i1")"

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
  paired wine "wine quiet_loop.exe" "wine declaration.exe" "$tarn run quiet_loop.rvo" "$tarn run declaration.rvo"
  lines=10003754  # what the loop executes beyond the declaration: 1250 x (3 + 2 x 4000) and 4 more
  read -r wine_ns tarn_ns r1 < <(summary per_line "$lines" wine.*.json)
  read -r t0 t1 t2 t3 _ < <(summary ratios wine.*.json)
  printf 'built runner under Wine: loop %sms, one declaration %sms: %s ns a line\n' "$t0" "$t1" "$wine_ns"
  printf 'tarn run:                loop %sms, one declaration %sms: %s ns a line\n' "$t2" "$t3" "$tarn_ns"
  printf 'runner / tarn run, per line: %s\n' "$r1"
fi
exit "$status"

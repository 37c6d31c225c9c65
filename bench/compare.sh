#!/usr/bin/env bash
# The same loop (1,000,000 passes of an assignment with arithmetic) in tarn and
# in two BASIC interpreters from Debian's packages, timed as whole runs.
# Installs the peers when they are missing and this runs as root.
set -euo pipefail
cd "$(dirname "$0")/.."
tarn=build/native/tools/tarn/tarn
[ -x "$tarn" ] || ./scripts/build.sh native >/dev/null
peers=(yabasic bwbasic)
missing=()
for p in "${peers[@]}"; do command -v "$p" >/dev/null || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'DEFNUM i a b\nb = 8\nFOR i = 1 TO 1000000\na = a + i * 2 - b / 4\nNEXT i\n' >"$work/loop.rvo"
printf 'a = 0\nb = 8\nfor i = 1 to 1000000\na = a + i * 2 - b / 4\nnext i\n' >"$work/loop.yab"
printf 'a = 0\nb = 8\nfor i = 1 to 1000000\na = a + i * 2 - b / 4\nnext i\nsystem\n' >"$work/loop.bas"

# Best of three wall-clock runs, in milliseconds.
best_ms() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 </dev/null
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

echo "1,000,000 passes of: a = a + i * 2 - b / 4 (best of 3, ms)"
printf '  %-8s %6s\n' tarn "$(best_ms "$tarn" run "$work/loop.rvo")"
command -v yabasic >/dev/null && printf '  %-8s %6s\n' yabasic "$(best_ms yabasic "$work/loop.yab")"
command -v bwbasic >/dev/null && printf '  %-8s %6s\n' bwbasic "$(best_ms bwbasic "$work/loop.bas")"

#!/usr/bin/env bash
# Runs the fuzz targets of fuzz/ for a fixed time: scripts/fuzz.sh [SECONDS]
# [TARGET ...]; by default 60 seconds and every target. test.sh runs it that
# way; a longer run is the same command with more seconds (3600 for an hour).
#
# The build is build/fuzz (clang 14 with libFuzzer, ASan and UBSan), with the
# warnings of every other build, as errors (TARN_WERROR) as scripts/build.sh
# makes them. Each
# target's corpus lives in build/fuzz/corpus/TARGET and grows from run to
# run; it is seeded from fuzz/seeds/TARGET/, and for tarn_run_fuzz also from
# examples/, the examples of the guide and the reference, and the script
# cases of the native tests. A finding is written to build/fuzz/findings/ and
# fails the run; turn it into a test row once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
root=$PWD
dir=build/fuzz

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARN_FUZZ=ON -DTARN_WERROR=ON -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dir" -j "$(nproc)"

targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(grep -v '^$' "$dir/fuzz_targets.txt")

# Every quoted upper-case word of the sources: keywords, argument words,
# style and key names, binding words.
source_words() {
  grep -rhoE '"(<[A-Z0-9]+>|[A-Z][A-Z0-9_]*\$?)"' src | sort -u | awk '{ printf "w%d=%s\n", NR, $0 }'
}

# The ```basic blocks of the docs, each followed by the ```events block
# that comes with it, if any.
doc_examples() {
  local out=$1
  awk -v out="$out" '
    /^```basic$/ { n++; file = sprintf("%s/doc-%04d", out, n); inside = "basic"; printf "" > file; next }
    /^```events$/ && n { inside = "events"; printf "%c", 0 >> file; next }
    /^```/ { inside = ""; next }
    inside { printf "%s\r\n", $0 >> file }
  ' docs/*.md
}

seed_tarn_run() {
  local corpus=$1
  for f in examples/*.rvo; do cp "$f" "$corpus/example-$(basename "$f" .rvo)"; done
  doc_examples "$corpus"
  if [ -x build/native/tests/tarn_tests ]; then
    TARN_SEED_DIR="$root/$corpus" build/native/tests/tarn_tests --gtest_brief=1 >/dev/null 2>&1 || true
  fi
}

status=0
for t in "${targets[@]}"; do
  corpus=$dir/corpus/$t
  findings=$dir/findings
  mkdir -p "$corpus" "$findings"
  [ -d "fuzz/seeds/$t" ] && cp -n fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
  dict=$dir/$t.dict
  : >"$dict"
  [ -f "fuzz/$t.dict" ] && cat "fuzz/$t.dict" >>"$dict"
  if [ "$t" = tarn_run_fuzz ]; then
    seed_tarn_run "$corpus"
    source_words >>"$dict"
  fi
  echo "== $t for $seconds s ($(ls "$corpus" | wc -l) inputs in the corpus)"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$dir/fuzz/$t" "$corpus" -dict="$dict" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -malloc_limit_mb=512 \
      -max_len=16384 -artifact_prefix="$findings/$t-" -print_final_stats=1 2>"$dir/$t.log"; then
    echo "fuzz: $t found a fault; see $dir/$t.log and $findings/" >&2
    tail -40 "$dir/$t.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|^stat::peak_rss_mb' "$dir/$t.log" || true
done
exit $status

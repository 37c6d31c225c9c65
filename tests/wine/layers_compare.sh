#!/usr/bin/env bash
# Every script case on both layers: the native tests write out the script
# rows they run, and compare_layers.py runs those, the docs' examples and
# examples/*.rvo through tarn run --layer headless and --layer win32 (on the
# display and Wine prefix of the environment), in parallel, and compares them.
# Usage: layers_compare.sh TARN_TESTS TARN SOURCE_DIR OUT_DIR
set -euo pipefail
tests=$1 tarn=$2 src=$3 out=$4
rm -rf "$out"
mkdir -p "$out/rows"
# The rows are written as the tests run them; whether they pass is the native tests' business.
TARN_CASE_DIR="$out/rows" "$tests" --gtest_brief=1 >/dev/null 2>&1 || true
exec python3 "$src/tests/wine/compare_layers.py" --tarn "$tarn" --cases "$out/rows" --cases "$src/examples" \
  --docs "$src"/docs/*.md --out "$out/runs" --known "$src/tests/wine/layer_differences.txt" \
  --report "$out/report.tsv"

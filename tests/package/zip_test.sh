#!/usr/bin/env bash
# The Windows zip: made by CPack from the win32 build, it holds the runner,
# tarn.exe when that build makes one, the docs and the examples, in one
# folder tarn-VERSION-win32.
# zip_test.sh CPACK BUILD_DIR VERSION HAS_TARN_EXE(0|1)
set -euo pipefail
cpack=$1 build=$2 version=$3 has_tarn=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarn-zip-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "zip_test: $*" >&2; exit 1; }

"$cpack" -G ZIP -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the zip"; }
zip=$scratch/out/tarn-$version-win32.zip
[ -f "$zip" ] || fail "no $(basename "$zip"): $(ls "$scratch/out")"
cd "$scratch"
cmake -E tar xf "$zip"
top=tarn-$version-win32
wanted=(ScriptRunner.exe docs/README.md docs/guide.md docs/language.md examples/hello.rvo examples/greet.events)
[ "$has_tarn" = 1 ] && wanted+=(tarn.exe)
for f in "${wanted[@]}"; do
  [ -f "$top/$f" ] || fail "the zip has no $f"
done
[ "$has_tarn" = 1 ] || [ ! -e "$top/tarn.exe" ] || fail "the zip has a tarn.exe this build did not make"
grep -qa "Tarn ScriptRunner $version" "$top/ScriptRunner.exe" || fail "the runner does not carry version $version"
cmp -s "$top/ScriptRunner.exe" "$build/ScriptRunner.exe" || fail "the zip's runner is not the one built"
echo "zip_test: $(basename "$zip") holds $(printf '%s ' "${wanted[@]}")"

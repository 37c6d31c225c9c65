#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from this build,
# unpacked into a scratch root, and tarn run from the PATH there, building
# with the runner the package holds and running the examples it ships.
# deb_test.sh CPACK BUILD_DIR VERSION RUNNER TARN_EXE
set -euo pipefail
cpack=$1 build=$2 version=$3 runner_built=$4 tarn_exe_built=$5
if [ ! -f "$runner_built" ] || [ ! -f "$tarn_exe_built" ]; then
  echo "deb_test: skipped: no runner or tarn.exe to package ($runner_built, $tarn_exe_built); scripts/build.sh win32 builds them"
  exit 77
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarn-deb-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "deb_test: $*" >&2; exit 1; }

"$cpack" -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$scratch"/out/tarn_"$version"_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = tarn ] || fail "the package is not named tarn"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb -f "$deb" Depends | grep -q 'libpng16' || fail "the package does not depend on the libraries tarn links"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
export PATH="$root/usr/bin:$PATH"
[ "$(command -v tarn)" = "$root/usr/bin/tarn" ] || fail "tarn is not on the PATH from the package"
[ "$(tarn --version)" = "tarn $version" ] || fail "tarn --version says '$(tarn --version)'"
zcat "$root/usr/share/man/man1/tarn.1.gz" | grep -q '^\.TH TARN "1"' || fail "no man page tarn(1)"
runner=$root/usr/share/tarn/ScriptRunner.exe
grep -qa "Tarn ScriptRunner $version" "$runner" || fail "the runner does not carry version $version"
tarn_exe=$root/usr/share/tarn/tarn.exe
cmp -s "$tarn_exe" "$tarn_exe_built" || fail "the package has not the built tarn.exe in /usr/share/tarn"

# Build from the shipped examples with the runner found where the package put it.
cd "$scratch"
cp -r "$root/usr/share/doc/tarn/examples" examples
out=$(tarn build examples/hello.rvo -o hello.exe) || fail "tarn build failed: $out"
[ "$out" = "tarn: built hello.exe" ] || fail "tarn build said '$out'"
size=$(stat -c %s "$runner")
cmp -s -n "$size" "$runner" hello.exe || fail "hello.exe does not start with the packaged runner"
[ "$(tail -c +$((size + 2)) hello.exe | head -c 6)" = "' hell" ] || fail "hello.exe does not carry its script"

# And run one headless, as the guide shows.
out=$(tarn run examples/greet.rvo --events examples/greet.events --window-state state.json)
[ "$out" = "[Greeting] Hello, Ada Lovelace" ] || fail "tarn run printed '$out'"
grep -q '"text": "Hello, Ada Lovelace"' state.json || fail "the window state does not hold the form's text"
# The real layer runs the packaged tarn.exe: a stand-in for Wine names what it was given.
mkdir fake
printf '#!/bin/sh\necho "$1"\n' >fake/wine
chmod +x fake/wine
out=$(PATH="$scratch/fake:$PATH" DISPLAY=:0 WINEPREFIX="$scratch/prefix" tarn run examples/hello.rvo --layer win32)
[ "$out" = "$tarn_exe" ] || fail "tarn run --layer win32 ran '$out', not the packaged tarn.exe"
grep -q "guide" "$root/usr/share/doc/tarn/guide.md" || fail "no guide in the package"
status=0
"$root/usr/share/tarn/wine.sh" 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "the packaged wine.sh without a program did not exit 2 ($status)"
echo "deb_test: $(basename "$deb") installs tarn $version and builds and runs from the PATH"

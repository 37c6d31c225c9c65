#!/usr/bin/env bash
# Makes the packages into build/packages: the Debian package of tarn (with
# the runner, the man page, the docs and the examples) from build/native, and
# the Windows zip from build/win32. Builds both configurations first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh native win32
out=$PWD/build/packages
mkdir -p "$out"
for config in native win32; do
  (cd "build/$config" && cpack -B "$out" >/dev/null)
done
rm -rf "$out/_CPack_Packages"
ls "$out"

#!/usr/bin/env bash
# The main job: set-up, build, then run the sample program headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh native win32
mkdir -p out
echo "== tarn run examples/hello.rvo"
build/native/tools/tarn/tarn run examples/hello.rvo

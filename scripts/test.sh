#!/usr/bin/env bash
# Every test: set-up, all builds, the native tests plain and under the
# sanitizers, the editor extension's tests, a minute of each fuzz target,
# then the Win32 layer and the built programs under Wine, on a virtual X
# display and a Wine server that this script starts and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
ctest --test-dir build/native --output-on-failure -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)"
# The editor extension: its packages from npm as the lock file pins them,
# the grammar's snapshots and the language server end to end.
(cd editors/vscode && npm ci --no-audit --no-fund --loglevel=error &&
  TARN="$PWD/../../build/native/tools/tarn/tarn" npm test --silent)
./scripts/fuzz.sh 60

source scripts/wine_env.sh
trap wine_env_stop EXIT
wine_env_start own
# One at a time: the end-to-end test clicks on the screen the other one uses.
ctest --test-dir build/win32 --output-on-failure -j 1

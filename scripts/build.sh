#!/usr/bin/env bash
# Builds the configurations: native (tarn, the headless layer, the tests),
# sanitize (the same under AddressSanitizer and UndefinedBehaviorSanitizer),
# win32 (the mingw-w64 i686 cross build) and release (the optimised build a
# user makes with CMAKE_BUILD_TYPE=Release; built here so that it stays clean).
# With no argument, all of them. Warnings are errors in every one.
# coverage and win32-coverage are native and win32 with gcov's counters, for
# scripts/coverage.sh; they are built only when named. TARN_BUILD_JOBS sets
# how many jobs a build runs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TARN_BUILD_JOBS:-$(nproc)}

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTARN_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build_native() { configure_and_build build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo; }
build_sanitize() { configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON; }
build_coverage() { configure_and_build build/coverage -DCMAKE_BUILD_TYPE=Debug -DTARN_COVERAGE=ON; }
build_win32_coverage() {
  # Its Wine tests run the tarn that coverage.sh puts beside its tarn.exe.
  configure_and_build build/win32-coverage -DCMAKE_BUILD_TYPE=Debug -DTARN_COVERAGE=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" -DTARN_TOOL="$PWD/build/win32-coverage/tarn"
}
build_release() { configure_and_build build/release -DCMAKE_BUILD_TYPE=Release; }
build_win32() {
  configure_and_build build/win32 -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake"
}

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(native sanitize win32 release)
for t in "${targets[@]}"; do
  case "$t" in
    native) build_native ;;
    sanitize) build_sanitize ;;
    win32) build_win32 ;;
    release) build_release ;;
    coverage) build_coverage ;;
    win32-coverage) build_win32_coverage ;;
    *) echo "build.sh: unknown configuration '$t' (native, sanitize, win32, release, coverage, win32-coverage)" >&2
       exit 2 ;;
  esac
done

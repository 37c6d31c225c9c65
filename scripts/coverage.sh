#!/usr/bin/env bash
# Line and branch coverage of the tests, from gcov's counters, summed up by
# gcovr.
#   native: the native tests (build/coverage) over src/, then over src/ and
#           tools/tarn/, less the code that is built for Windows only;
#   win32:  the tests under Wine (build/win32-coverage) over the code built
#           for Windows only: src/platform/win32/ (also reported alone),
#           src/runner/, src/platform/headless/windows/ and tarn.exe's own
#           files in tools/tarn/.
# Usage: scripts/coverage.sh [native|win32]...   (both by default)
# Each writes its per-file tables to coverage-*.txt in its build folder and
# prints the totals. A test that fails is named; the figures are still
# reported, with that test's own counts in them. Not part of test.sh: the
# Wine half takes several minutes on top of the other tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${TARN_BUILD_JOBS:-4}
export TARN_BUILD_JOBS=$jobs
./scripts/setup.sh

windows_only=(src/platform/win32/ src/runner/ src/platform/headless/windows/ tools/tarn/win32_run
              tools/tarn/output_file_windows)
failed=0

# The counters of a source that is gone (its object left behind by an older
# build) would be reported as never run: they go, and their objects with them.
drop_stale() {
  ninja -C "$1" -t cleandead >/dev/null
  find "$1" -name '*.gcno' | while read -r f; do
    [ -e "${f%.gcno}.o" ] || [ -e "${f%.gcno}.obj" ] || rm -f "$f" "${f%.gcno}.gcda"
  done
}

# gcovr over one build: the totals on standard output, the table in a file.
# Branches count the choices the code makes, not the compiler's own: those
# to exception handlers and those it proves never taken are left out.
report() {
  local build=$1 title=$2; shift 2
  echo "== $title"
  gcovr -r "$root" "$build" -j "$jobs" --exclude-throw-branches --exclude-unreachable-branches "$@" \
    -o "$build/coverage-$title.txt" --print-summary |
    grep -E '^(lines|branches):'
}

native() {
  ./scripts/build.sh coverage
  drop_stale build/coverage
  find build/coverage -name '*.gcda' -delete
  # This test runs tarn with a file size limit of a few kilobytes, which cuts
  # the counters tarn writes when it ends and spoils the files of every later
  # run: it runs last, counting into a scratch folder that is thrown away.
  local limited='^TarnCli\.AFullDiskLosesNoLineUnnoticed$'
  ctest --test-dir build/coverage -j "$jobs" -E "$limited" --output-on-failure >build/coverage/tests.log 2>&1 || failed=1
  local scratch
  scratch=$(mktemp -d)
  GCOV_PREFIX=$scratch GCOV_ERROR_FILE=$scratch/errors ctest --test-dir build/coverage -R "$limited" \
    >>build/coverage/tests.log 2>&1 || failed=1
  rm -rf "$scratch"
  grep -E '^\s+[0-9]+ - .*\((Failed|Timeout)\)' build/coverage/tests.log || true
  local excludes=()
  for w in "${windows_only[@]}"; do excludes+=(--exclude "$w"); done
  report build/coverage native-src --filter src/ "${excludes[@]}"
  report build/coverage native-src-and-tool --filter src/ --filter tools/tarn/ "${excludes[@]}"
}

win32() {
  # tarn run --layer win32 takes the tarn.exe beside the tarn that runs it:
  # the native tarn is put beside this build's tarn.exe, and the Wine tests
  # use that one (build.sh gives it to them).
  ./scripts/build.sh native win32-coverage
  cp -f build/native/tools/tarn/tarn build/win32-coverage/tarn
  drop_stale build/win32-coverage
  find build/win32-coverage -name '*.gcda' -delete
  (
    source scripts/wine_env.sh
    trap wine_env_stop EXIT
    wine_env_start own
    ctest --test-dir build/win32-coverage -j 1 --output-on-failure >build/win32-coverage/tests.log 2>&1
  ) || failed=1
  grep -E '^\s+[0-9]+ - .*\((Failed|Timeout)\)' build/win32-coverage/tests.log || true
  local filters=()
  for w in "${windows_only[@]}"; do filters+=(--filter "$w"); done
  local gcov=(--gcov-executable i686-w64-mingw32-gcov)
  report build/win32-coverage win32-only "${gcov[@]}" "${filters[@]}"
  report build/win32-coverage win32-layer "${gcov[@]}" --filter src/platform/win32/
}

parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(native win32)
for p in "${parts[@]}"; do
  case "$p" in
    native) native ;;
    win32) win32 ;;
    *) echo "coverage.sh: unknown part '$p' (native, win32)" >&2; exit 2 ;;
  esac
done
[ "$failed" -eq 0 ] || echo "coverage.sh: some tests failed (see tests.log in the build folders)" >&2
exit "$failed"

#!/usr/bin/env bash
# Builds Namorex with its tests and runs every test.
#   scripts/test.sh              the ordinary build, in build/
#   scripts/test.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   scripts/test.sh --tsan       the threads' tests (the look-ahead, the journal, the run, the trust
#                                tests, the reports and undo over the binary: folders side by side)
#                                with ThreadSanitizer, in build-tsan/
source "$(dirname "$0")/common.sh"
install_missing
if [ "${1:-}" = "--tsan" ]; then
  dir="$ROOT/build-tsan"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAMOREX_TSAN=ON >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target namorex_tests namorex
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1}"
  cd "$dir"
  # One test a process, as ctest runs them: a test that starts the binary
  # does so through QProcess, whose vfork-style start leaves ThreadSanitizer
  # unsure of the parent's later locks.
  exec ctest --output-on-failure -j "$(nproc)" --timeout 600 -R '^(BatchTest|TrustTest|ReadAheadTest|JournalTest|WalkTest|ReportTest|UndoTest)\.'
fi
if [ "${1:-}" = "--sanitize" ]; then
  dir="$ROOT/build-asan"
  build "$dir" -DNAMOREX_SANITIZE=ON
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp"
else
  dir="$ROOT/build"
  build "$dir"
fi
cd "$dir"
ctest --output-on-failure -j "$(nproc)" --timeout 300 -LE fuzz

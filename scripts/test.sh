#!/usr/bin/env bash
# Builds Namorex with its tests and runs every test.
#   scripts/test.sh              the ordinary build, in build/
#   scripts/test.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
source "$(dirname "$0")/common.sh"
install_missing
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

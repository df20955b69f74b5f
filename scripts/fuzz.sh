#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 and runs each for 60 s (or $1 s).
source "$(dirname "$0")/common.sh"
install_missing "${FUZZ_PACKAGES[@]}"
dir="$ROOT/build-fuzz"
CC=clang-14 CXX=clang++-14 build "$dir" -DNAMOREX_FUZZ=ON -DNAMOREX_BUILD_TESTS=OFF \
  -DNAMOREX_FUZZ_SECONDS="${1:-60}"
cd "$dir"
ctest -L fuzz --output-on-failure

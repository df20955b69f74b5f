#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for 60 s (or $1 s).
source "$(dirname "$0")/common.sh"
install_missing clang libclang-rt-14-dev
dir="$ROOT/build-fuzz"
CC=clang CXX=clang++ build "$dir" -DNAMOREX_FUZZ=ON -DNAMOREX_BUILD_TESTS=OFF \
  -DNAMOREX_FUZZ_SECONDS="${1:-60}"
cd "$dir"
ctest -L fuzz --output-on-failure

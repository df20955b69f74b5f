#!/usr/bin/env bash
# Builds Namorex with its tests and runs every test.
source "$(dirname "$0")/common.sh"
install_missing
build "$ROOT/build"
cd "$ROOT/build"
ctest --output-on-failure -j "$(nproc)" --timeout 300

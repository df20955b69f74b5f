#!/usr/bin/env bash
# Millions of small images renamed with their journal, in one flat folder
# and in folders of 1,000: Namorex's time per file against the floors' on
# the same tree in the same run, and the whole process's peak memory per
# file (bench/million.py says how).
#
#   bench/million.sh [SIZE...]     (default: 1000000 2000000 5000000)
#
# ROUNDS (default 3) runs per contender; SHAPES (default "flat folders",
# also "deep"); NAMOREX_BASELINE=/path/to/namorex adds another build.
# The largest size needs about 20 GB and 5 million inodes free in TMPDIR.
source "$(dirname "$0")/../scripts/common.sh"
install_missing time
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-million-XXXXXX")"
trap 'rm -rf "$work"' EXIT
[ $# -gt 0 ] || set -- 1000000 2000000 5000000
python3 "$ROOT/bench/million.py" "$ROOT/build-bench" "$work" "$ROOT/resources/samples" "${ROUNDS:-3}" "$@"

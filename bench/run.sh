#!/usr/bin/env bash
# Times `namorex --no-window` against the floors on the same trees, in one
# run, case by case (warm, cold, tmpfs, slow medium, svgz, system log,
# window: bench/compare.py says what each measures), then measures peak
# memory on a large folder.
#
#   bench/run.sh [FILES] [FOLDERS]     (default: 20000 files in 20 folders)
#
# ROUNDS (default 5) rounds per case; CASES picks cases (default "warm cold
# tmpfs slow svgz syslog window"); SLOW_MS the slow medium's read times in
# milliseconds (default "2 10"); SLOW_FILES its tree's size (default 10000).
# NAMOREX_BASELINE=/path/to/namorex times another build of namorex in the
# same rounds, on its own copy of the tree, for a before-and-after in one run.
source "$(dirname "$0")/../scripts/common.sh"
install_missing time fuse3 libfuse3-dev
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench"
FILES="${1:-20000}"
FOLDERS="${2:-20}"
ROUNDS="${ROUNDS:-5}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-bench-XXXXXX")"
trap 'fusermount3 -u "$work/slow-mount" 2>/dev/null || true; rm -rf "$work"' EXIT

python3 "$ROOT/bench/compare.py" "$BIN" "$work" "$ROOT/resources/samples" "$FILES" "$FOLDERS" "$ROUNDS" \
  "${NAMOREX_BASELINE:-}"

BIG=$((FILES * 10))
rm -rf "$work/images" "$work/runs" "$work/slow-tree"
python3 "$ROOT/bench/make_tree.py" "$work/big" "$BIG" 200 "$ROOT/resources/samples"
XDG_STATE_HOME="$work/state" /usr/bin/time -f "%M" -o "$work/peak" "$BIN/namorex" --no-window "$work/big" >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
echo
echo "peak memory on $BIG files in 200 folders: ${peak} KiB ($((peak * 1024 / BIG)) bytes per file)"

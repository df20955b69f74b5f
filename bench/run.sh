#!/usr/bin/env bash
# Times `namorex --no-window` against the floor programs on the same trees, in
# one run, case by case (warm, cold, tmpfs, system log, window, gzip: see
# bench/compare.py), then measures peak memory on a large folder.
#
#   bench/run.sh [FILES] [FOLDERS]     (default: 20000 files in 20 folders)
#
# NAMOREX_BASELINE=/path/to/namorex times another build of namorex in the same
# rounds, on its own copy of the tree, for a before-and-after in one run.
source "$(dirname "$0")/../scripts/common.sh"
install_missing time
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench"
FILES="${1:-20000}"
FOLDERS="${2:-20}"
ROUNDS="${ROUNDS:-5}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Six formats from the sample folder, spread over the folders.
make_tree() { python3 "$ROOT/bench/make_tree.py" "$1" "$2" "$3" "$ROOT/resources/samples"; }

python3 "$ROOT/bench/compare.py" "$BIN" "$work" "$ROOT/resources/samples" "$FILES" "$FOLDERS" "$ROUNDS" \
  "${NAMOREX_BASELINE:-}"

BIG=$((FILES * 10))
rm -rf "$work/a" "$work/b" "$work/tree"
make_tree "$work/big" "$BIG" 200
XDG_STATE_HOME="$work/state" /usr/bin/time -f "%M" -o "$work/peak" "$BIN/namorex" --no-window "$work/big" >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
echo "peak memory on $BIG files: ${peak} KiB ($((peak * 1024 / BIG)) bytes per file)"

#!/usr/bin/env bash
# Times `namorex --no-window` against the floor program on the same tree, in
# the same run, and measures peak memory on a large folder.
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
ROUNDS=5
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Six formats from the sample folder, spread over the folders.
make_tree() { python3 "$ROOT/bench/make_tree.py" "$1" "$2" "$3" "$ROOT/resources/samples"; }

seconds() { date +%s.%N; }
elapsed() { python3 -c "print(f'{$2 - $1:.3f}')"; }

make_tree "$work/tree" "$FILES" "$FOLDERS"
echo "Tree: $FILES files in $FOLDERS folders, six formats"
floor_times=(); namorex_times=(); baseline_times=()
state="$work/state"  # each run's journal, away from the user's own
for ((r = 0; r < ROUNDS; r++)); do
  rm -rf "$work/a" "$work/b" "$work/c" "$state"; cp -R "$work/tree" "$work/a"; cp -R "$work/tree" "$work/b"
  [ -n "${NAMOREX_BASELINE:-}" ] && cp -R "$work/tree" "$work/c"
  sync
  t0=$(seconds); "$BIN/bench/namorex_floor" "$work/a" 2>/dev/null; t1=$(seconds)
  XDG_STATE_HOME="$state" "$BIN/namorex" --no-window "$work/b" >/dev/null 2>&1; t2=$(seconds)
  floor_times+=("$(elapsed "$t0" "$t1")"); namorex_times+=("$(elapsed "$t1" "$t2")")
  if [ -n "${NAMOREX_BASELINE:-}" ]; then
    t3=$(seconds); XDG_STATE_HOME="$state" "$NAMOREX_BASELINE" --no-window "$work/c" >/dev/null 2>&1; t4=$(seconds)
    baseline_times+=("$(elapsed "$t3" "$t4")")
  fi
done
python3 - "${floor_times[*]}" "${namorex_times[*]}" "${baseline_times[*]:-}" <<'PY'
import statistics, sys
floor = [float(x) for x in sys.argv[1].split()]
namorex = [float(x) for x in sys.argv[2].split()]
baseline = [float(x) for x in sys.argv[3].split()] if len(sys.argv) > 3 and sys.argv[3] else []
f, n = statistics.median(floor), statistics.median(namorex)
print(f"floor    median {f:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in floor)})")
print(f"namorex  median {n:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in namorex)})")
print(f"ratio namorex / floor: {n / f:.2f}")
if baseline:
    b = statistics.median(baseline)
    print(f"baseline median {b:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in baseline)})")
    print(f"ratio baseline / floor: {b / f:.2f}")
PY
renamed=$(find "$work/b" -type f -name '*.*' | wc -l)
echo "namorex renamed $renamed of $FILES files"

BIG=$((FILES * 10))
rm -rf "$work/a" "$work/b" "$work/tree"
make_tree "$work/big" "$BIG" 200
/usr/bin/time -f "%M" -o "$work/peak" "$BIN/namorex" --no-window "$work/big" >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
echo "peak memory on $BIG files: ${peak} KiB ($((peak * 1024 / BIG)) bytes per file)"

#!/usr/bin/env bash
# Times `namorex --no-window` against the floor program on the same tree, in
# the same run, and measures peak memory on a large folder.
#
#   bench/run.sh [FILES] [FOLDERS]     (default: 20000 files in 20 folders)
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
make_tree() {
  local root="$1" count="$2" folders="$3"
  local kinds=(holiday screenshot animation "old scan" scan.old download)
  mkdir -p "$root"
  for ((f = 0; f < folders; f++)); do mkdir -p "$root/d$f"; done
  for ((k = 0; k < 6; k++)); do cp "$ROOT/resources/samples/${kinds[$k]}" "$work/kind$k"; done
  python3 - "$root" "$count" "$folders" "$work" <<'PY'
import os, sys
root, count, folders, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
kinds = [open(os.path.join(work, "kind%d" % k), "rb").read() for k in range(6)]
for i in range(count):
    with open(os.path.join(root, "d%d" % (i % folders), "file%06d" % i), "wb") as f:
        f.write(kinds[i % 6])
PY
}

seconds() { date +%s.%N; }
elapsed() { python3 -c "print(f'{$2 - $1:.3f}')"; }

make_tree "$work/tree" "$FILES" "$FOLDERS"
echo "Tree: $FILES files in $FOLDERS folders, six formats"
floor_times=(); namorex_times=()
for ((r = 0; r < ROUNDS; r++)); do
  rm -rf "$work/a" "$work/b"; cp -R "$work/tree" "$work/a"; cp -R "$work/tree" "$work/b"; sync
  t0=$(seconds); "$BIN/bench/namorex_floor" "$work/a" 2>/dev/null; t1=$(seconds)
  "$BIN/namorex" --no-window "$work/b" >/dev/null 2>&1; t2=$(seconds)
  floor_times+=("$(elapsed "$t0" "$t1")"); namorex_times+=("$(elapsed "$t1" "$t2")")
done
python3 - "${floor_times[*]}" "${namorex_times[*]}" <<'PY'
import statistics, sys
floor = [float(x) for x in sys.argv[1].split()]
namorex = [float(x) for x in sys.argv[2].split()]
f, n = statistics.median(floor), statistics.median(namorex)
print(f"floor    median {f:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in floor)})")
print(f"namorex  median {n:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in namorex)})")
print(f"ratio namorex / floor: {n / f:.2f}")
PY
renamed=$(find "$work/b" -type f -name '*.*' | wc -l)
echo "namorex renamed $renamed of $FILES files"

BIG=$((FILES * 10))
rm -rf "$work/a" "$work/b" "$work/tree"
make_tree "$work/big" "$BIG" 200
/usr/bin/time -f "%M" -o "$work/peak" "$BIN/namorex" --no-window "$work/big" >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
echo "peak memory on $BIG files: ${peak} KiB ($((peak * 1024 / BIG)) bytes per file)"

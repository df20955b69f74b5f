#!/usr/bin/env bash
# A million files of a few bytes in one tree (1000 folders): the run must
# complete; prints its time, its peak memory per file, and the time of a walk
# alone (find) over the same tree for comparison with the two passes.
#   bench/million.sh [FILES]
source "$(dirname "$0")/../scripts/common.sh"
install_missing time
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench/namorex"
FILES="${1:-1000000}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-million-XXXXXX")"
trap 'rm -rf "$work"' EXIT
python3 - "$work/tree" "$FILES" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for d in range(1000): os.makedirs(os.path.join(root, "d%03d" % d))
for i in range(count):
    with open(os.path.join(root, "d%03d" % (i % 1000), "f%07d" % i), "wb") as f:
        f.write(b"abc%d\n" % i)
PY
t0=$(date +%s.%N); find "$work/tree" -type f | wc -l > /dev/null; t1=$(date +%s.%N)
passes=$("$ROOT/build-bench/bench/namorex_passes" "$work/tree")
/usr/bin/time -f "%M %e" -o "$work/usage" "$BIN" --no-window "$work/tree" >/dev/null 2>&1
read -r peak seconds < "$work/usage"
python3 -c "
walk = $t1 - $t0
print(f'walk alone (find): {walk:.2f} s')
print('$passes')
print(f'namorex over $FILES files: $seconds s, {$seconds / walk:.1f}x a walk')
print(f'peak memory: $peak KiB, {$peak * 1024 / $FILES:.0f} bytes per file')
"

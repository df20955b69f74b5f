#!/usr/bin/env bash
# A million small images, renamed with their journal: the run's time and the
# whole process's peak memory per file, on a flat tree (1000 folders) and on
# the same number of files 100 folders deep, beside a walk alone (find).
#   bench/million.sh [FILES]
source "$(dirname "$0")/../scripts/common.sh"
install_missing time
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench/namorex"
FILES="${1:-1000000}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-million-XXXXXX")"
trap 'rm -rf "$work"' EXIT
# Two GIFs and a PNG of the sample folder, in turn; folders of 1000 files,
# side by side (flat) or each at the end of a chain of 99 folders (deep).
python3 - "$work" "$FILES" "$ROOT/resources/samples" <<'PY'
import os, sys
work, count, samples = sys.argv[1], int(sys.argv[2]), sys.argv[3]
kinds = [open(os.path.join(samples, k), "rb").read() for k in ("animation", "download", "screenshot")]
deep_stem = os.path.join(*["level%02d" % i for i in range(99)])
for shape in ("flat", "deep"):
    for i in range(count):
        if i % 1000 == 0:
            folder = os.path.join(work, shape, deep_stem if shape == "deep" else "", "d%04d" % (i // 1000))
            os.makedirs(folder)
        with open(os.path.join(folder, "f%07d" % i), "wb") as f:
            f.write(kinds[i % 3])
PY
for shape in flat deep; do
  t0=$(date +%s.%N); find "$work/$shape" -type f | wc -l > /dev/null; t1=$(date +%s.%N)
  XDG_STATE_HOME="$work/state-$shape" /usr/bin/time -f "%M %e" -o "$work/usage" \
    "$BIN" --no-window "$work/$shape" >/dev/null 2>"$work/err" || true
  read -r peak seconds < "$work/usage"
  renamed=$(find "$work/$shape" -type f -name '*.*' | wc -l)
  journal=$(cat "$work/state-$shape"/namorex/journal/*.jsonl | wc -c)
  python3 -c "
walk = $t1 - $t0
print('$shape tree: $FILES files, $renamed renamed; ' + open('$work/err').read().strip().splitlines()[-1])
print(f'  walk alone (find): {walk:.2f} s; namorex: $seconds s, {$seconds / walk:.1f}x a walk')
print(f'  peak memory of the whole process: $peak KiB, {$peak * 1024 / $FILES:.0f} bytes per file')
print(f'  journal: $journal bytes, {$journal / max($renamed, 1):.0f} bytes per rename')
"
done

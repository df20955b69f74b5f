#!/usr/bin/env bash
# Identification alone: Namorex's recogniser against `file --mime-type` on the
# same files in the same run, over the corpus of real files (tests/corpus) and a tree of small images.
#
#   bench/identify.sh [FILES]     (default: 20000 files for the tree)
#
# NAMOREX_IDENTIFY_BASELINE=/path/to/namorex_identify times another build's
# recogniser in the same rounds, for a before-and-after in one run.
source "$(dirname "$0")/../scripts/common.sh"
install_missing file
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench"
CORPUS="$ROOT/tests/corpus"
FILES="${1:-20000}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-identify-XXXXXX")"
trap 'rm -rf "$work"' EXIT

python3 "$ROOT/bench/make_tree.py" "$work/tree" "$FILES" 20 "$ROOT/resources/samples"

measure() {
  local name="$1" list="$2" repeat="$3"
  local n; n=$(wc -l < "$list")
  python3 - "$BIN/bench/namorex_identify" "$list" "$repeat" "$name" "$n" "${NAMOREX_IDENTIFY_BASELINE:-}" <<'PY'
import subprocess, sys, time, statistics
ident, lst, repeat, name, n = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5])
baseline = sys.argv[6]
def run(cmd, stdin):
    t = time.perf_counter()
    with open(lst) as f:
        subprocess.run(cmd, stdin=f if stdin else None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t
ours, theirs, base = [], [], []
for i in range(repeat):
    # The baseline and this build take turns at going first.
    if baseline and i % 2:
        base.append(run([baseline], True))
    ours.append(run([ident], True))
    if baseline and not i % 2:
        base.append(run([baseline], True))
    theirs.append(run(["file", "--mime-type", "-b", "-f", lst], False))
o, t = statistics.median(ours), statistics.median(theirs)
print(f"{name}: {n} files; namorex {o * 1e6 / n:.1f} us/file, file --mime-type {t * 1e6 / n:.1f} us/file; "
      f"namorex is {t / o:.1f}x faster")
if baseline:
    b = statistics.median(base)
    print(f"{name}: baseline {b * 1e6 / n:.1f} us/file; this build takes {o / b:.3f} of the baseline's time")
PY
}

find "$CORPUS" -type f -name 'r[0-9]*' | sort > "$work/corpus.list"
find "$work/tree" -type f | sort > "$work/tree.list"
measure corpus "$work/corpus.list" 15
# A before-and-after needs more rounds than the comparison with file does.
measure tree "$work/tree.list" "$([ -n "${NAMOREX_IDENTIFY_BASELINE:-}" ] && echo 9 || echo 3)"

#!/usr/bin/env bash
# System calls per file: `strace -c -f` over a whole run of Namorex and of the
# floors, each on its own fresh copy of the same warm tree, every file
# renamed. Prints each contender's calls per file in all and for every call
# made at least once per 100 files (start-up included: it is a few hundred
# calls in all, spread over the files).
#
#   bench/syscalls.sh [FILES] [FOLDERS]     (default: 20000 files in 20 folders)
#
# NAMOREX_BASELINE=/path/to/namorex counts another build too.
source "$(dirname "$0")/../scripts/common.sh"
install_missing strace
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench"
FILES="${1:-20000}"
FOLDERS="${2:-20}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-syscalls-XXXXXX")"
trap 'rm -rf "$work"' EXIT
python3 "$ROOT/bench/make_tree.py" "$work/tree" "$FILES" "$FOLDERS" "$ROOT/resources/samples"
mkdir -p "$work/config"
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" NAMOREX_MIME_TYPES="$work/none"
unset NAMOREX_READ_AHEAD

count() {
  local name="$1"
  shift
  rm -rf "$work/copy" "$work/state"
  cp -R "$work/tree" "$work/copy"
  sync
  strace -c -f -o "$work/strace" "$@" "$work/copy" >/dev/null 2>&1 || true
  python3 - "$name" "$work/strace" "$FILES" "$(find "$work/copy" -type f -name '*.*' | wc -l)" <<'PY'
import sys
name, path, files, renamed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
calls = {}
for line in open(path):
    f = line.split()
    # % time, seconds, usecs/call, calls, [errors,] syscall
    if len(f) >= 5 and f[0][0].isdigit() and f[-1] != "total":
        calls[f[-1]] = int(f[3])
total = sum(calls.values())
parts = ", ".join(f"{k} {v / files:.2f}" for k, v in sorted(calls.items(), key=lambda kv: -kv[1])
                  if v / files >= 0.01)
print(f"{name:16s} {total / files:5.2f} calls a file ({renamed} of {files} renamed): {parts}")
PY
}

echo "System calls per file (strace -c -f), $FILES files in $FOLDERS folders, warm:"
count floor "$BIN/bench/namorex_floor"
count "floor 4" "$BIN/bench/namorex_floor" --threads 4
count "floor 4 folders" "$BIN/bench/namorex_floor" --folders 4
count "renames" "$BIN/bench/namorex_floor" --renames-only
count namorex "$BIN/namorex" --no-window
[ -n "${NAMOREX_BASELINE:-}" ] && count baseline "$NAMOREX_BASELINE" --no-window
exit 0

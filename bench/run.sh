#!/usr/bin/env bash
# Times `namorex --no-window` against the floors on the same trees, in one
# run, case by case (warm, cold, tmpfs, slow medium, svgz, system log,
# window, sshfs and NFS over loopback: bench/compare.py says what each
# measures), then measures peak memory on a large folder.
#
#   bench/run.sh [FILES] [FOLDERS]     (default: 20000 files in 20 folders)
#
# ROUNDS (default 5) rounds per case; CASES picks cases (default "warm cold
# tmpfs slow svgz syslog window sshfs nfs"); SLOW_MS the slow medium's times
# in milliseconds (default "2 10"), SLOW_OPS the operations that sleep them
# (default "read lookup open rename"), SLOW_FILES its tree's size (default
# 2000); SHARE_FILES the sshfs and NFS trees' size (default 2000);
# FLOOR_FOLDERS the local folder floors' folders at once (default 4).
# NAMOREX_FOLDERS=P is passed to every Namorex run (it fixes the folders it renames at once).
# NAMOREX_BASELINE=/path/to/namorex times another build of namorex in the
# same rounds, on its own copy of the tree, for a before-and-after in one run.
source "$(dirname "$0")/../scripts/common.sh"
# openssh-server brings sshd, which the sshfs case starts on 127.0.0.1 with
# its own keys and configuration; where systemd runs, installing it also
# starts the system's own sshd, which the benches do not use.
install_missing time fuse3 libfuse3-dev openssh-server openssh-client sshfs
# The NFS case's server only where the kernel has an NFS server and client.
if [ "$(id -u)" -eq 0 ]; then
  modprobe -q nfsd 2>/dev/null || true
  modprobe -q nfsv4 2>/dev/null || true
  if grep -qw nfsd /proc/filesystems && grep -qwE 'nfs4?' /proc/filesystems; then
    install_missing nfs-kernel-server nfs-common
  fi
fi
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench"
FILES="${1:-20000}"
FOLDERS="${2:-20}"
ROUNDS="${ROUNDS:-5}"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-bench-XXXXXX")"
# compare.py takes its mounts and servers down itself, also when stopped by
# a signal; this is for one killed outright: every mount below the work
# folder (the slow medium, sshfs, NFS), then the bench's sshd.
cleanup() {
  local m
  for m in $(awk -v w="$work/" 'index($2, w) == 1 {print $2}' /proc/mounts | sort -r); do
    fusermount3 -u -z "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  if [ -f "$work/sshfs/sshd.pid" ]; then kill "$(cat "$work/sshfs/sshd.pid")" 2>/dev/null || true; fi
  if command -v exportfs >/dev/null; then exportfs -u "127.0.0.1:$work/nfs-backing" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A case whose contender left a file out fails compare.py; the peak memory
# is measured all the same, and the run's status is compare.py's.
status=0
python3 "$ROOT/bench/compare.py" "$BIN" "$work" "$ROOT/resources/samples" "$FILES" "$FOLDERS" "$ROUNDS" \
  "${NAMOREX_BASELINE:-}" || status=$?

BIG=$((FILES * 10))
rm -rf "$work/images" "$work/runs" "$work/slow-tree" "$work/share-tree"
python3 "$ROOT/bench/make_tree.py" "$work/big" "$BIG" 200 "$ROOT/resources/samples"
XDG_STATE_HOME="$work/state" /usr/bin/time -f "%M" -o "$work/peak" "$BIN/namorex" --no-window "$work/big" >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
echo
echo "peak memory on $BIG files in 200 folders: ${peak} KiB ($((peak * 1024 / BIG)) bytes per file)"
exit $status

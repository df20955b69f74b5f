#!/usr/bin/env bash
# Start-up times: the terminal from launch to the end of a one-file run, and
# the window from launch to its first paint (offscreen), each the median of
# 15 launches, beside the time to launch /bin/true as the floor.
source "$(dirname "$0")/../scripts/common.sh"
build "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DNAMOREX_BUILD_TESTS=OFF -DNAMOREX_BUILD_BENCH=ON
BIN="$ROOT/build-bench/namorex"
work="$(mktemp -d "${TMPDIR:-/tmp}/namorex-startup-XXXXXX")"
trap 'rm -rf "$work"' EXIT
python3 - "$BIN" "$work" "$ROOT/resources/samples/holiday" <<'PY'
import os, shutil, statistics, subprocess, sys, time
binary, work, sample = sys.argv[1:4]
env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(work, "rt"), XDG_CONFIG_HOME=os.path.join(work, "cfg"),
           QT_QPA_PLATFORM="offscreen", NAMOREX_TRACE_STARTUP="1")
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
def timed(cmd, until=None):
    t = time.perf_counter()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if until:
        for line in p.stderr:
            if until in line:
                break
        elapsed = time.perf_counter() - t
        p.kill()
    else:
        p.communicate()
        elapsed = time.perf_counter() - t
    p.wait()
    return elapsed
def median(f, n=15):
    return statistics.median(f(i) for i in range(n)) * 1000
floor = median(lambda i: timed(["/bin/true"]))
def one_file(i):
    path = os.path.join(work, "photo%d" % i)
    shutil.copy(sample, path)
    return timed([binary, "--no-window", path])
terminal = median(one_file)
window = median(lambda i: timed([binary], until=b"first paint"))
print(f"launch of /bin/true: {floor:.1f} ms")
print(f"terminal, launch to the end of a one-file run: {terminal:.1f} ms")
print(f"window, launch to first paint (offscreen): {window:.1f} ms")
PY

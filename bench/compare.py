#!/usr/bin/env python3
"""Times Namorex against the floor programs, case by case, in one run.

    compare.py BIN_DIR WORK_DIR SAMPLES_DIR FILES FOLDERS ROUNDS [BASELINE]

Each round runs every variant of a case on a fresh copy of the same tree,
in alternating order (the floor first in even rounds, Namorex first in odd
ones), and each case prints the median time of each variant and the ratio of
the medians with its spread (the lowest and highest ratio of one round).

The cases:
  warm    the files' pages cached
  cold    every file's pages dropped (sync, then posix_fadvise DONTNEED);
          the folders' entries stay cached
  tmpfs   the tree on a tmpfs
  syslog  with a system-log socket listening and without, both in a private
          mount namespace (root only)
  window  the window's run (offscreen) against the terminal's, each less
          its own run over an empty folder, so that start-up and the quit's
          delay count for neither
  gzip    a tree of gzip files that are no images
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

bin_dir, work, samples, files, folders, rounds = sys.argv[1:7]
files, folders, rounds = int(files), int(folders), int(rounds)
baseline = sys.argv[7] if len(sys.argv) > 7 and sys.argv[7] else None
here = os.path.dirname(os.path.abspath(__file__))
namorex = os.path.join(bin_dir, "namorex")
window = os.path.join(bin_dir, "namorex-window")
floor = os.path.join(bin_dir, "bench", "namorex_floor")
evict = os.path.join(bin_dir, "bench", "namorex_evict")
is_root = os.geteuid() == 0

state = os.path.join(work, "state")
config = os.path.join(work, "config")
os.makedirs(os.path.join(config, "namorex"), exist_ok=True)
base_env = dict(os.environ, XDG_STATE_HOME=state, XDG_CONFIG_HOME=config,
                NAMOREX_MIME_TYPES=os.path.join(work, "none"))
base_env.pop("NAMOREX_READ_AHEAD", None)


def make_tree(root, kind):
    subprocess.run([sys.executable, os.path.join(here, "make_tree.py"), root, str(files), str(folders), samples],
                   check=True)
    if kind == "gzip":
        # Same names, each file a small gzip stream of text: no image at all.
        import gzip
        for d in os.listdir(root):
            for name in os.listdir(os.path.join(root, d)):
                with gzip.open(os.path.join(root, d, name), "wb") as f:
                    f.write(("log line %s\n" % name).encode() * 40)


def fresh_copy(tree, where):
    if os.path.exists(where):
        shutil.rmtree(where)
    shutil.rmtree(state, ignore_errors=True)
    subprocess.run(["cp", "-R", tree, where], check=True)
    subprocess.run(["sync"], check=True)
    return where


def timed(cmd, env=None):
    t = time.perf_counter()
    subprocess.run(cmd, env=env or base_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t


def report(case, times, numerator, denominator="floor", show=True):
    med = {k: statistics.median(v) for k, v in times.items() if v}
    for k, v in times.items():
        if v and show:
            print(f"  {case:7s} {k:22s} median {med[k]:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in v)})")
    for num in numerator:
        if num not in med or denominator not in med:
            continue
        per_round = [a / b for a, b in zip(times[num], times[denominator])]
        print(f"  {case:7s} ratio {num} / {denominator}: {med[num] / med[denominator]:.2f}"
              f"  (spread {min(per_round):.2f} to {max(per_round):.2f})")
    sys.stdout.flush()


def run_case(case, tree, variants, prepare=None, where=None):
    """variants: list of (name, command builder taking the copy's path)."""
    times = {name: [] for name, _ in variants}
    copy = where or os.path.join(work, "copy")
    for r in range(rounds):
        order = variants if r % 2 == 0 else list(reversed(variants))
        for name, command in order:
            fresh_copy(tree, copy)
            if prepare:
                prepare(copy)
            cmd, env = command(copy)
            times[name].append(timed(cmd, env))
    return times


def terminal(extra_env=None):
    def build(copy):
        env = dict(base_env, **(extra_env or {}))
        return [namorex, "--no-window", copy], env
    return build


def floor_run(threads=0):
    def build(copy):
        return ([floor, "--threads", str(threads), copy] if threads else [floor, copy]), base_env
    return build


images = os.path.join(work, "images")
gzips = os.path.join(work, "gzip")
make_tree(images, "images")
print(f"Tree: {files} files in {folders} folders, six image formats; {os.cpu_count()} cores")

standard = [("floor", floor_run()), ("floor, 4 threads", floor_run(4)), ("namorex", terminal())]
if baseline:
    standard.append(("baseline", lambda copy: ([baseline, "--no-window", copy], base_env)))

report("warm", run_case("warm", images, standard), ["namorex", "floor, 4 threads"] + (["baseline"] if baseline else []))
report("cold", run_case("cold", images, standard, prepare=lambda c: subprocess.run([evict, c], stderr=subprocess.DEVNULL)),
       ["namorex", "floor, 4 threads"] + (["baseline"] if baseline else []))

# A tmpfs copy: /dev/shm is one on every Linux desktop.
shm = "/dev/shm"
if os.path.isdir(shm) and os.access(shm, os.W_OK):
    where = os.path.join(shm, "namorex-bench-%d" % os.getpid())
    try:
        report("tmpfs", run_case("tmpfs", images, standard[:1] + standard[2:3], where=where), ["namorex"])
    finally:
        shutil.rmtree(where, ignore_errors=True)

# The system log: both variants in a private mount namespace whose /dev is a
# tmpfs with the real devices bound in; one also has a listener on /dev/log.
if is_root and shutil.which("unshare"):
    listener = os.path.join(here, "log_listener.py")
    namespace = r'''
set -e
mount --make-rprivate /
mkdir -p "$1/realdev"
mount --rbind /dev "$1/realdev"
mount -t tmpfs -o size=4m tmpfs /dev
for n in null zero full random urandom tty; do touch "/dev/$n"; mount --bind "$1/realdev/$n" "/dev/$n"; done
ln -s /proc/self/fd /dev/fd
mkdir /dev/shm /dev/pts
shift
if [ "$1" = listen ]; then
  python3 "$2" /dev/log & listener=$!
  while [ ! -S /dev/log ]; do sleep 0.01; done
fi
shift 2
start=$(date +%s%N)
"$@" >/dev/null 2>&1 || true
end=$(date +%s%N)
echo $(( (end - start) / 1000 )) >&2
[ -n "${listener:-}" ] && kill $listener
'''

    def in_namespace(listen, verbose):
        def build(copy):
            cmd = ["unshare", "-m", "sh", "-c", namespace, "sh", work, "listen" if listen else "none", listener,
                   namorex, "--no-window"] + (["--verbose"] if verbose else []) + [copy]
            return cmd, base_env
        return build

    def run_ns(variants):
        times = {name: [] for name, _ in variants}
        copy = os.path.join(work, "copy")
        for r in range(rounds):
            order = variants if r % 2 == 0 else list(reversed(variants))
            for name, command in order:
                fresh_copy(images, copy)
                cmd, env = command(copy)
                p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                lines = p.stderr.strip().splitlines()
                times[name].append(int(lines[-1]) / 1e6 if lines and lines[-1].isdigit() else float("nan"))
        return times

    t = run_ns([("no system log", in_namespace(False, False)), ("system log", in_namespace(True, False)),
                ("no system log, -v", in_namespace(False, True)), ("system log, -v", in_namespace(True, True))])
    report("syslog", t, ["system log"], "no system log")
    report("syslog", t, ["system log, -v"], "no system log, -v", show=False)

# The window against the terminal, offscreen, each less its own empty run.
with open(os.path.join(config, "namorex", "namorex.json"), "w") as f:
    f.write('{"QuitWhenDone": true}')
empty = os.path.join(work, "empty")
os.makedirs(empty, exist_ok=True)
win_env = dict(base_env, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
os.makedirs(win_env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
win = {"window": [], "terminal": []}
for r in range(rounds):
    order = ["window", "terminal"] if r % 2 == 0 else ["terminal", "window"]
    for name in order:
        copy = fresh_copy(images, os.path.join(work, "copy"))
        if name == "window":
            run = timed([window, "--", copy], win_env) - timed([window, "--", empty], win_env)
        else:
            run = timed([namorex, "--no-window", copy]) - timed([namorex, "--no-window", empty])
        win[name].append(run)
os.remove(os.path.join(config, "namorex", "namorex.json"))
report("window", win, ["window"], "terminal")

make_tree(gzips, "gzip")
report("gzip", run_case("gzip", gzips, [("floor", floor_run()), ("namorex", terminal())]), ["namorex"])

#!/usr/bin/env python3
"""Times Namorex against the floors, case by case, in one run.

    compare.py BIN_DIR WORK_DIR SAMPLES_DIR FILES FOLDERS ROUNDS [BASELINE]

Environment: CASES (default "warm cold tmpfs slow svgz syslog window"),
SLOW_MS (default "2 10"), SLOW_FILES (default 10000), SLOW_FIXED (the fixed
depths Namorex is also timed at on the slow medium, default "16 64").

The floors are bench/floor.cpp: the walk, open, read and rename through
folder descriptors that any tool must do, nothing more; "floor" on one
thread, "floor N" with N readers ahead of one renamer in walk order.

Each contender of a case runs ROUNDS times, every run on its own fresh copy
of the same tree, in alternating order: the listed order in even rounds,
the reverse in odd ones. Each case prints every contender's median time,
its time per file and the spread of its runs (lowest to highest), then the
ratio of Namorex's median to each floor's with the spread of the ratios of
single rounds, and how many files each contender renamed (a contender that
renamed a different number did different work, and the case says so).

The cases (each also says what it measures when it runs):
  warm    ext4 (the work folder's file system), the tree just copied: its
          folders, inodes and pages in memory
  cold    the same after `sync; echo 3 > /proc/sys/vm/drop_caches` before
          each run of each contender, which drops folder entries, inodes
          and pages; then the contender's own program is started once on an
          empty folder, so that its binary and libraries are read again but
          nothing of the tree (root only; else it says so and is skipped)
  tmpfs   the tree on a tmpfs (/dev/shm)
  slow    the tree on bench/slow_fs.cpp, a FUSE pass-through that sleeps
          MS milliseconds in every read (SLOW_MS), multithreaded, so that
          concurrent reads sleep side by side; also Namorex at fixed
          depths, NAMOREX_READ_AHEAD=16 and 64 (SLOW_FIXED)
  svgz    a tree of real gzip'd SVG drawings with no extension, which
          Namorex and the floor both rename .svgz
  syslog  with a system-log socket listening and without, both in a private
          mount namespace (root only)
  window  the window's run (offscreen) against the terminal's, each less
          its own run over an empty folder, so that start-up and the quit's
          delay count for neither
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

bin_dir, work, samples, files, folders, rounds = sys.argv[1:7]
files, folders, rounds = int(files), int(folders), int(rounds)
baseline = sys.argv[7] if len(sys.argv) > 7 and sys.argv[7] else None
cases = os.environ.get("CASES", "warm cold tmpfs slow svgz syslog window").split()
slow_ms = [float(x) for x in os.environ.get("SLOW_MS", "2 10").split()]
slow_files = int(os.environ.get("SLOW_FILES", "10000"))
slow_fixed = os.environ.get("SLOW_FIXED", "16 64").split()
here = os.path.dirname(os.path.abspath(__file__))
namorex = os.path.join(bin_dir, "namorex")
window = os.path.join(bin_dir, "namorex-window")
floor = os.path.join(bin_dir, "bench", "namorex_floor")
slow_fs = os.path.join(bin_dir, "bench", "namorex_slow_fs")
is_root = os.geteuid() == 0
EXTENSIONS = (".jpg", ".png", ".gif", ".bmp", ".tif", ".webp", ".svgz")

state = os.path.join(work, "state")
config = os.path.join(work, "config")
empty = os.path.join(work, "empty")
os.makedirs(os.path.join(config, "namorex"), exist_ok=True)
os.makedirs(empty, exist_ok=True)
base_env = dict(os.environ, XDG_STATE_HOME=state, XDG_CONFIG_HOME=config,
                NAMOREX_MIME_TYPES=os.path.join(work, "none"))
base_env.pop("NAMOREX_READ_AHEAD", None)


def say(text=""):
    print(text)
    sys.stdout.flush()


def make_tree(root, count, kind="images", folder_count=None):
    subprocess.run([sys.executable, os.path.join(here, "make_tree.py"), root, str(count),
                    str(folder_count or folders), samples, kind], check=True)


copies = 0


def fresh_copy(tree, parent):
    """A copy under a name not used before in this run, so that no cache of
    an earlier copy (a FUSE mount's entries among them) can stand for it."""
    global copies
    copies += 1
    where = os.path.join(parent, "copy%d" % copies)
    shutil.rmtree(state, ignore_errors=True)
    subprocess.run(["cp", "-R", tree, where], check=True)
    return where


def renamed_in(root):
    n = 0
    for _, _, names in os.walk(root):
        n += sum(1 for name in names if name.endswith(EXTENSIONS))
    return n


def timed(cmd, env=None):
    t = time.perf_counter()
    subprocess.run(cmd, env=env or base_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t


# A contender: (name, is_floor, builder); the builder takes the folder to
# run on and gives (command, environment).
def floor_run(threads=0):
    def build(folder):
        return ([floor, "--threads", str(threads), folder] if threads else [floor, folder]), base_env
    return ("floor %d" % threads if threads else "floor", True, build)


def namorex_run(name="namorex", binary=None, extra_env=None):
    def build(folder):
        return [binary or namorex, "--no-window", folder], dict(base_env, **(extra_env or {}))
    return (name, False, build)


def with_baseline(contenders):
    return contenders + ([namorex_run("baseline", baseline)] if baseline else [])


def run_case(tree, contenders, parent, prepare=None, after=None):
    """Runs every contender ROUNDS times; gives {name: [seconds]}, {name:
    [renamed]} and {name: [what `after` gave]}."""
    times = {c[0]: [] for c in contenders}
    renamed = {c[0]: [] for c in contenders}
    notes = {c[0]: [] for c in contenders}
    for r in range(rounds):
        order = contenders if r % 2 == 0 else list(reversed(contenders))
        for name, _, build in order:
            copy = fresh_copy(tree, parent)
            subprocess.run(["sync"], check=True)
            if prepare:
                prepare(build)
            cmd, env = build(copy)
            times[name].append(timed(cmd, env))
            if after:
                notes[name].append(after())
            renamed[name].append(renamed_in(copy))
            shutil.rmtree(copy, ignore_errors=True)
    return times, renamed, notes


def report(case, count, contenders, times, renamed):
    med = {k: statistics.median(v) for k, v in times.items() if v}
    for name, _, _ in contenders:
        v = times[name]
        say(f"  {case:6s} {name:24s} median {med[name]:7.3f} s  {med[name] * 1e6 / count:8.1f} us/file"
            f"  spread {min(v):.3f} to {max(v):.3f} s  renamed {'/'.join(str(x) for x in sorted(set(renamed[name])))}"
            f" of {count}")
    floors = [c[0] for c in contenders if c[1]]
    for name, is_floor, _ in contenders:
        if is_floor:
            continue
        for f in floors:
            per_round = [a / b for a, b in zip(times[name], times[f])]
            say(f"  {case:6s} ratio {name} / {f}: {med[name] / med[f]:.2f}"
                f"  (rounds {min(per_round):.2f} to {max(per_round):.2f})")
    counts = {tuple(sorted(set(v))) for v in renamed.values()}
    if len(counts) > 1:
        say(f"  {case:6s} NOTE: the contenders renamed different numbers of files; the times compare unlike work")


def header(case, text):
    say(f"\n{case}: {text}")
    say(f"  {rounds} rounds, contenders alternating order; every run on a fresh copy")


images = os.path.join(work, "images")
make_tree(images, files)
say(f"Tree: {files} files in {folders} folders, six image formats, no extensions; {os.cpu_count()} cores"
    + (f"; baseline {baseline}" if baseline else ""))

ext4_parent = os.path.join(work, "runs")
os.makedirs(ext4_parent, exist_ok=True)

if "warm" in cases:
    header("warm", "the whole run on the work folder's file system with the tree's folders, inodes "
           "and pages in memory: Namorex's own cost over the floor's")
    c = with_baseline([floor_run(), floor_run(4), namorex_run()])
    t, n, _ = run_case(images, c, ext4_parent)
    report("warm", files, c, t, n)

if "cold" in cases:
    header("cold", "the same after sync and drop_caches (folder entries, inodes and pages) before each run "
           "of each contender, its program then started once on an empty folder: reading the tree from the disk")
    if not is_root:
        say("  cold: cannot drop the caches (writing /proc/sys/vm/drop_caches needs root): skipped")
    else:
        def drop(build):
            with open("/proc/sys/vm/drop_caches", "w") as f:
                f.write("3\n")
            cmd, env = build(empty)
            timed(cmd, env)
        c = with_baseline([floor_run(), floor_run(4), floor_run(16), floor_run(64), namorex_run()])
        t, n, _ = run_case(images, c, ext4_parent, prepare=drop)
        report("cold", files, c, t, n)

if "tmpfs" in cases:
    header("tmpfs", "the tree on a tmpfs (/dev/shm): no disk, no journal block device; "
           "system calls and Namorex's own work only")
    shm = "/dev/shm"
    if os.path.isdir(shm) and os.access(shm, os.W_OK):
        parent = os.path.join(shm, "namorex-bench-%d" % os.getpid())
        os.makedirs(parent, exist_ok=True)
        try:
            c = with_baseline([floor_run(), floor_run(4), namorex_run()])
            t, n, _ = run_case(images, c, parent)
            report("tmpfs", files, c, t, n)
        finally:
            shutil.rmtree(parent, ignore_errors=True)
    else:
        say("  tmpfs: /dev/shm is not a writable folder here: skipped")


def fuse_missing():
    if not os.path.exists(slow_fs):
        return "bench/slow_fs.cpp was not built (libfuse3-dev missing when the bench was configured)"
    if not shutil.which("fusermount3"):
        return "fusermount3 is missing (Debian package fuse3)"
    if not os.path.exists("/dev/fuse") and shutil.which("modprobe"):
        subprocess.run(["modprobe", "fuse"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists("/dev/fuse"):
        return "/dev/fuse is not available on this machine (no FUSE in the kernel, or not in this container)"
    return None


if "slow" in cases:
    for ms in slow_ms:
        header(f"slow {ms:g} ms", f"the tree ({slow_files} files in {folders} folders) over a FUSE pass-through "
               f"(bench/slow_fs.cpp) that sleeps {ms:g} ms in every read request, up to 256 at once; "
               f"lookups, opens and renames do not sleep but each is a round trip to the FUSE daemon. "
               f"It measures how many reads are kept in flight. The one-thread floor is left out "
               f"(it would take {slow_files} x {ms:g} ms). 'deepest' is the most reads that slept at once in a run")
        why = fuse_missing()
        if why:
            say(f"  slow: {why}: skipped")
            continue
        tree = os.path.join(work, "slow-tree")
        if not os.path.exists(tree):
            make_tree(tree, slow_files)
        backing = os.path.join(work, "slow-backing")
        mount = os.path.join(work, "slow-mount")
        stats = os.path.join(work, "slow-stats")
        os.makedirs(backing, exist_ok=True)
        os.makedirs(mount, exist_ok=True)
        daemon = subprocess.Popen([slow_fs, "--read-ms", str(ms), "--stats", stats, backing, mount],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 10
        while not os.path.ismount(mount) and time.time() < deadline and daemon.poll() is None:
            time.sleep(0.05)
        if not os.path.ismount(mount):
            daemon.kill()
            say("  slow: the FUSE file system could not be mounted: skipped")
            continue

        def depth():
            if os.path.exists(stats):
                os.remove(stats)
            daemon.send_signal(signal.SIGUSR1)
            for _ in range(200):
                if os.path.exists(stats) and os.path.getsize(stats) > 0:
                    return tuple(int(x) for x in open(stats).read().split())
                time.sleep(0.01)
            return (0, 0)

        class OnMount:
            """Runs the builder's command on the copy's path within the mount."""
            def __init__(self, build):
                self.build = build

            def __call__(self, folder):
                return self.build(os.path.join(mount, os.path.relpath(folder, backing)))

        c = with_baseline([floor_run(4), floor_run(16), floor_run(64), namorex_run()] +
                          [namorex_run("namorex READ_AHEAD=" + d, extra_env={"NAMOREX_READ_AHEAD": d})
                           for d in slow_fixed])
        c = [(name, is_floor, OnMount(build)) for name, is_floor, build in c]
        try:
            depth()  # the copies' reads do not count
            t, n, notes = run_case(tree, c, backing, prepare=lambda build: depth(), after=depth)
            case = f"slow{ms:g}"
            report(case, slow_files, c, t, n)
            for name, _, _ in c:
                d = [x[1] for x in notes[name]]
                reads = [x[0] for x in notes[name]]
                say(f"  {case:6s} {name:24s} deepest {min(d)} to {max(d)} reads at once, "
                    f"{statistics.median(reads) / slow_files:.2f} reads a file")
        finally:
            subprocess.run(["fusermount3", "-u", mount], stderr=subprocess.DEVNULL)
            daemon.wait(timeout=30)
            shutil.rmtree(backing, ignore_errors=True)

if "svgz" in cases:
    header("svgz", "a tree of real SVG drawings compressed with gzip, named without an extension, warm: "
           "both Namorex and the floors inflate the first bytes and rename every file .svgz")
    svgz = os.path.join(work, "svgz")
    make_tree(svgz, files, "svgz")
    c = with_baseline([floor_run(), floor_run(4), namorex_run()])
    t, n, _ = run_case(svgz, c, ext4_parent)
    report("svgz", files, c, t, n)
    shutil.rmtree(svgz, ignore_errors=True)

# The system log: both variants in a private mount namespace whose /dev is a
# tmpfs with the real devices bound in; one also has a listener on /dev/log.
if "syslog" in cases and is_root and shutil.which("unshare"):
    header("syslog", "Namorex's run with a system-log socket listening against without one, warm")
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

    variants = [("no system log", in_namespace(False, False)), ("system log", in_namespace(True, False)),
                ("no system log, -v", in_namespace(False, True)), ("system log, -v", in_namespace(True, True))]
    times = {name: [] for name, _ in variants}
    for r in range(rounds):
        order = variants if r % 2 == 0 else list(reversed(variants))
        for name, command in order:
            copy = fresh_copy(images, ext4_parent)
            cmd, env = command(copy)
            p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            lines = p.stderr.strip().splitlines()
            times[name].append(int(lines[-1]) / 1e6 if lines and lines[-1].isdigit() else float("nan"))
            shutil.rmtree(copy, ignore_errors=True)
    med = {k: statistics.median(v) for k, v in times.items()}
    for name, v in times.items():
        say(f"  syslog {name:24s} median {med[name]:7.3f} s  spread {min(v):.3f} to {max(v):.3f} s")
    for a, b in (("system log", "no system log"), ("system log, -v", "no system log, -v")):
        per_round = [x / y for x, y in zip(times[a], times[b])]
        say(f"  syslog ratio {a} / {b}: {med[a] / med[b]:.2f}  (rounds {min(per_round):.2f} to {max(per_round):.2f})")

if "window" in cases:
    header("window", "the window's run (offscreen) against the terminal's, each less its own run over an "
           "empty folder, so that start-up and the quit's delay count for neither")
    with open(os.path.join(config, "namorex", "namorex.json"), "w") as f:
        f.write('{"QuitWhenDone": true}')
    win_env = dict(base_env, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
    os.makedirs(win_env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    win = {"window": [], "terminal": []}
    for r in range(rounds):
        order = ["window", "terminal"] if r % 2 == 0 else ["terminal", "window"]
        for name in order:
            copy = fresh_copy(images, ext4_parent)
            if name == "window":
                run = timed([window, "--", copy], win_env) - timed([window, "--", empty], win_env)
            else:
                run = timed([namorex, "--no-window", copy]) - timed([namorex, "--no-window", empty])
            win[name].append(run)
            shutil.rmtree(copy, ignore_errors=True)
    os.remove(os.path.join(config, "namorex", "namorex.json"))
    med = {k: statistics.median(v) for k, v in win.items()}
    for name, v in win.items():
        say(f"  window {name:24s} median {med[name]:7.3f} s  spread {min(v):.3f} to {max(v):.3f} s")
    per_round = [a / b for a, b in zip(win["window"], win["terminal"])]
    say(f"  window ratio window / terminal: {med['window'] / med['terminal']:.2f}"
        f"  (rounds {min(per_round):.2f} to {max(per_round):.2f})")

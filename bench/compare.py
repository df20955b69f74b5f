#!/usr/bin/env python3
"""Times Namorex against the floors, case by case, in one run.

    compare.py BIN_DIR WORK_DIR SAMPLES_DIR FILES FOLDERS ROUNDS [BASELINE]

Environment: CASES (default "warm cold tmpfs slow svgz syslog window sshfs
nfs"), SLOW_MS (default "2 10"), SLOW_OPS (the slow medium's operations that
sleep SLOW_MS, default "read lookup open rename"), SLOW_FILES (default 2000),
SLOW_FIXED (the fixed depths Namorex is also timed at on the slow medium,
default "16 64"), SLOW_FLOORS (the slow medium's floors of one renamer with
that many readers, default "4 16 64"), FLOOR_FOLDERS (the folders at once of the local cases'
folder floors, default 4), REMOTE_FLOOR_FOLDERS (those of the slow, sshfs
and NFS cases, default "4 FOLDERS"), SHARE_FILES (the sshfs and NFS trees' size,
default 2000). NAMOREX_FOLDERS=P, when set, is passed to every Namorex run
(it fixes how many folders Namorex renames at once).

The floors are bench/floor.cpp: the walk, open, read and rename through
folder descriptors that any tool must do, nothing more, with the link and
unlink fallback where RENAME_NOREPLACE is refused; "floor" on one thread,
"floor N" with N readers ahead of one renamer in walk order, "floor P
folders" with P threads each taking whole folders (look and rename in walk
order within each); "renames" and "renames P folders" rename every file to
name.jpg without reading it: the renames alone.

Each contender of a case runs ROUNDS times, every run on its own fresh copy
of the same tree, in alternating order: the listed order in even rounds,
the reverse in odd ones. Each case prints every contender's median time,
its time per file and the spread of its runs (lowest to highest), then the
ratio of Namorex's median to each floor's with the spread of the ratios of
single rounds, and how many files each contender renamed. After every run
the copy's names are checked against the names the files call for (for
the renames alone, name.jpg): a contender that left a file out or gave one
a wrong name fails the case, which says so on a line of its own ("FAILED"),
and compare.py exits with 1 after the last case.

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
          MS milliseconds (SLOW_MS) in every read, lookup, open and rename
          (SLOW_OPS), multithreaded, so that concurrent requests sleep side
          by side; also Namorex at fixed depths, NAMOREX_READ_AHEAD=16 and
          64 (SLOW_FIXED)
  svgz    a tree of real gzip'd SVG drawings with no extension, which
          Namorex and the floor both rename .svgz
  syslog  with a system-log socket listening and without, both in a private
          mount namespace (root only)
  window  the window's run (offscreen) against the terminal's, each less
          its own run over an empty folder, so that start-up and the quit's
          delay count for neither
  sshfs   the tree served by an sshd of the bench's own on 127.0.0.1 and
          mounted with sshfs (bench/shares.py): a real network file system
          whose every rename and missed lookup is a round trip, and which
          refuses RENAME_NOREPLACE (every contender links and unlinks)
  nfs     the same over NFS version 4 on 127.0.0.1 (root only), where the
          kernel has an NFS server and client; else it says so and is skipped
"""
import atexit
import collections
import gzip
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the checkout by the import below
import shares  # noqa: E402

bin_dir, work, samples, files, folders, rounds = sys.argv[1:7]
files, folders, rounds = int(files), int(folders), int(rounds)
baseline = sys.argv[7] if len(sys.argv) > 7 and sys.argv[7] else None
cases = os.environ.get("CASES", "warm cold tmpfs slow svgz syslog window sshfs nfs").split()
slow_ms = [float(x) for x in os.environ.get("SLOW_MS", "2 10").split()]
slow_ops = os.environ.get("SLOW_OPS", "read lookup open rename").split()
slow_files = int(os.environ.get("SLOW_FILES", "2000"))
slow_fixed = os.environ.get("SLOW_FIXED", "16 64").split()
slow_floors = [int(d) for d in os.environ.get("SLOW_FLOORS", "4 16 64").split()]
floor_folders = int(os.environ.get("FLOOR_FOLDERS", "4"))
remote_folders = [int(x) for x in os.environ.get("REMOTE_FLOOR_FOLDERS", f"4 {folders}").split()]
share_files = int(os.environ.get("SHARE_FILES", "2000"))
here = os.path.dirname(os.path.abspath(__file__))
namorex = os.path.join(bin_dir, "namorex")
window = os.path.join(bin_dir, "namorex-window")
floor = os.path.join(bin_dir, "bench", "namorex_floor")
slow_fs = os.path.join(bin_dir, "bench", "namorex_slow_fs")
is_root = os.geteuid() == 0


state = os.path.join(work, "state")
config = os.path.join(work, "config")
empty = os.path.join(work, "empty")
os.makedirs(os.path.join(config, "namorex"), exist_ok=True)
os.makedirs(empty, exist_ok=True)
base_env = dict(os.environ, XDG_STATE_HOME=state, XDG_CONFIG_HOME=config,
                NAMOREX_MIME_TYPES=os.path.join(work, "none"))
base_env.pop("NAMOREX_READ_AHEAD", None)
folders_env = os.environ.get("NAMOREX_FOLDERS")
failures = []


def stopped(signum, frame):
    raise SystemExit(128 + signum)


# Mounts and servers come down on any exit: the last case's, an error's, a
# signal's.
for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
    signal.signal(sig, stopped)
atexit.register(shares.take_all_down)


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


def extension_called_for(head):
    """The extension the floor and Namorex give a file of the benches' trees
    with these first bytes, told here on its own, or None."""
    if head[:3] == b"\xff\xd8\xff":
        return "jpg"
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return "png"
    if head[:6] in (b"GIF87a", b"GIF89a"):
        return "gif"
    if head[:2] == b"BM":
        return "bmp"
    if head[:4] in (b"II*\0", b"MM\0*"):
        return "tif"
    if head[:4] == b"RIFF" and head[8:12] == b"WEBP":
        return "webp"
    if head[:3] == b"\x1f\x8b\x08":
        try:
            if b"<svg" in gzip.decompress(head):
                return "svgz"
        except (OSError, EOFError):
            return None
    return None


expectations = {}


def expected_names(tree):
    """{folder relative to the tree: {name: extension}} for every file of
    the tree as made, none with an extension."""
    if tree not in expectations:
        want = {}
        for folder, _, names in os.walk(tree):
            rel = os.path.relpath(folder, tree)
            for name in names:
                with open(os.path.join(folder, name), "rb") as f:
                    want.setdefault(rel, {})[name] = extension_called_for(f.read())
        expectations[tree] = want
    return expectations[tree]


def check_names(tree, copy, renames_only):
    """(renamed right, the files, what went wrong) for a copy after a run: each
    file must bear the extension its content calls for, or .jpg for the
    renames alone, and nothing else may be there."""
    want = expected_names(tree)
    right, total, wrong = 0, 0, []
    for rel, files in want.items():
        total += len(files)
        try:
            have = set(os.listdir(os.path.join(copy, rel)))
        except OSError as e:
            wrong.append(f"{rel}: {e.strerror}")
            continue
        have -= {n for n in have if os.path.isdir(os.path.join(copy, rel, n))}
        for name, extension in files.items():
            target = f"{name}.{'jpg' if renames_only else extension}"
            if target in have:
                right += 1
                have.discard(target)
            elif len(wrong) < 5:
                wrong.append(f"{os.path.join(rel, name)} not renamed {target}")
        if have and len(wrong) < 5:
            wrong.append(f"{rel}: unexpected {sorted(have)[:3]}")
    return right, total, wrong


def timed(cmd, env=None):
    t = time.perf_counter()
    subprocess.run(cmd, env=env or base_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t


# A contender: its name, whether it is a floor, its builder (which takes the
# folder to run on and gives (command, environment)), and whether it renames
# alone (every file to name.jpg) rather than by content.
Contender = collections.namedtuple("Contender", "name is_floor build renames_only")


def floor_run(threads=0, folders=0, renames_only=False):
    options = (["--renames-only"] if renames_only else []) + (["--threads", str(threads)] if threads else []) + \
        (["--folders", str(folders)] if folders else [])
    name = "renames" if renames_only else "floor"
    name += f" {threads}" if threads else ""
    name += f" {folders} folders" if folders else ""

    def build(folder):
        return [floor] + options + [folder], base_env
    return Contender(name, True, build, renames_only)


def namorex_run(name="namorex", binary=None, extra_env=None):
    env = dict(base_env, **(extra_env or {}))

    def build(folder):
        return [binary or namorex, "--no-window", folder], env
    return Contender(name, False, build, False)


def local_floors(p=None):
    """The floors of the cases on a local file system: one thread, 4 readers
    ahead, P folders at once, and the renames alone on one thread and P."""
    p = p or floor_folders
    return [floor_run(), floor_run(4), floor_run(folders=p), floor_run(renames_only=True),
            floor_run(folders=p, renames_only=True)]


def with_baseline(contenders):
    return contenders + ([namorex_run("baseline", baseline)] if baseline else [])


def run_case(tree, contenders, parent, prepare=None, after=None):
    """Runs every contender ROUNDS times; gives {name: [seconds]}, {name:
    [renamed]} and {name: [what `after` gave]}."""
    times = {c.name: [] for c in contenders}
    renamed = {c.name: [] for c in contenders}
    notes = {c.name: [] for c in contenders}
    wrongs = {c.name: [] for c in contenders}
    for r in range(rounds):
        order = contenders if r % 2 == 0 else list(reversed(contenders))
        for c in order:
            copy = fresh_copy(tree, parent)
            subprocess.run(["sync"], check=True)
            if prepare:
                prepare(c.build)
            cmd, env = c.build(copy)
            times[c.name].append(timed(cmd, env))
            if after:
                notes[c.name].append(after())
            right, _, wrong = check_names(tree, copy, c.renames_only)
            renamed[c.name].append(right)
            wrongs[c.name] += wrong[:5 - len(wrongs[c.name])]
            shutil.rmtree(copy, ignore_errors=True)
    return times, renamed, notes, wrongs


def report(case, count, contenders, times, renamed, wrongs):
    med = {k: statistics.median(v) for k, v in times.items() if v}
    for name, _, _, _ in contenders:
        v = times[name]
        say(f"  {case:6s} {name:24s} median {med[name]:7.3f} s  {med[name] * 1e6 / count:8.1f} us/file"
            f"  spread {min(v):.3f} to {max(v):.3f} s  renamed {'/'.join(str(x) for x in sorted(set(renamed[name])))}"
            f" of {count}")
    floors = [c.name for c in contenders if c.is_floor]
    for name, is_floor, _, _ in contenders:
        if is_floor:
            continue
        for f in floors:
            per_round = [a / b for a, b in zip(times[name], times[f])]
            say(f"  {case:6s} ratio {name} / {f}: {med[name] / med[f]:.2f}"
                f"  (rounds {min(per_round):.2f} to {max(per_round):.2f})")
    short = [name for name, _, _, _ in contenders if min(renamed[name]) < count or wrongs[name]]
    for name in short:
        say(f"  {case:6s} FAILED: {name} renamed {min(renamed[name])} of {count} files right in its worst run"
            + "".join(f"\n  {case:6s}   {w}" for w in wrongs[name]))
    if short:
        failures.append(f"{case}: {', '.join(short)} did not rename every file right; its times compare unlike work")


def header(case, text):
    say(f"\n{case}: {text}")
    say(f"  {rounds} rounds, contenders alternating order; every run on a fresh copy")


images = os.path.join(work, "images")
make_tree(images, files)
say(f"Tree: {files} files in {folders} folders, six image formats, no extensions; {os.cpu_count()} cores"
    + (f"; baseline {baseline}" if baseline else ""))
if folders_env:
    say(f"NAMOREX_FOLDERS={folders_env} is passed to every Namorex run: the folders each Namorex run renames at once")

ext4_parent = os.path.join(work, "runs")
os.makedirs(ext4_parent, exist_ok=True)

if "warm" in cases:
    header("warm", "the whole run on the work folder's file system with the tree's folders, inodes "
           "and pages in memory: Namorex's own cost over the floor's")
    c = with_baseline(local_floors() + [namorex_run()])
    t, n, _, w = run_case(images, c, ext4_parent)
    report("warm", files, c, t, n, w)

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
        c = with_baseline([floor_run(), floor_run(4), floor_run(16), floor_run(64), floor_run(folders=floor_folders),
                           namorex_run()])
        t, n, _, w = run_case(images, c, ext4_parent, prepare=drop)
        report("cold", files, c, t, n, w)

if "tmpfs" in cases:
    header("tmpfs", "the tree on a tmpfs (/dev/shm): no disk, no journal block device; "
           "system calls and Namorex's own work only")
    shm = "/dev/shm"
    if os.path.isdir(shm) and os.access(shm, os.W_OK):
        parent = os.path.join(shm, "namorex-tmpfs-%d" % os.getpid())
        os.makedirs(parent, exist_ok=True)
        try:
            c = with_baseline(local_floors() + [namorex_run()])
            t, n, _, w = run_case(images, c, parent)
            report("tmpfs", files, c, t, n, w)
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


def remote_folder_floors():
    """The folder floors of a medium whose every request is a round trip: at
    each of REMOTE_FLOOR_FOLDERS, and the renames alone at the most."""
    return [floor_run(folders=p) for p in remote_folders] + \
        [floor_run(folders=max(remote_folders), renames_only=True)]


def on_mount(contenders, backing, mount):
    """The contenders, each run on the copy's path within the mount of
    `backing` instead of the copy itself."""
    def moved(build):
        return lambda folder: build(os.path.join(mount, os.path.relpath(folder, backing)))
    return [c._replace(build=moved(c.build)) for c in contenders]


if "slow" in cases:
    for ms in slow_ms:
        header(f"slow {ms:g} ms", f"the tree ({slow_files} files in {folders} folders) over a FUSE pass-through "
               f"(bench/slow_fs.cpp) that sleeps {ms:g} ms in every {', '.join(slow_ops)} request, up to 256 at "
               f"once, so that each is a round trip as on a share. The one-thread floors are left out "
               f"(each would take {slow_files} x {ms:g} ms at least). 'deepest' is the most reads that slept at "
               f"once in a run; 'renames' counts renames and links, each of which sleeps")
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
        sleeps = [x for op in slow_ops for x in (f"--{op}-ms", str(ms))]
        daemon = subprocess.Popen([slow_fs] + sleeps + ["--stats", stats, backing, mount],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def take_down(daemon=daemon, mount=mount):
            shares._unmount_fuse(mount)
            shares._stop(daemon)
        shares.cleanup.append(take_down)
        deadline = time.time() + 10
        while not os.path.ismount(mount) and time.time() < deadline and daemon.poll() is None:
            time.sleep(0.05)
        if not os.path.ismount(mount):
            shares._undo_last(take_down)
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
            return (0, 0, 0)

        c = with_baseline([floor_run(d) for d in slow_floors] + remote_folder_floors() + [namorex_run()] +
                          [namorex_run("namorex READ_AHEAD=" + d, extra_env={"NAMOREX_READ_AHEAD": d})
                           for d in slow_fixed])
        c = on_mount(c, backing, mount)
        try:
            depth()  # the copies' reads do not count
            t, n, notes, w = run_case(tree, c, backing, prepare=lambda build: depth(), after=depth)
            case = f"slow{ms:g}"
            report(case, slow_files, c, t, n, w)
            for name, _, _, _ in c:
                d = [x[1] for x in notes[name]]
                reads = [x[0] for x in notes[name]]
                renames = [x[2] for x in notes[name]]
                say(f"  {case:6s} {name:24s} deepest {min(d)} to {max(d)} reads at once, "
                    f"{statistics.median(reads) / slow_files:.2f} reads and "
                    f"{statistics.median(renames) / slow_files:.2f} renames a file")
        finally:
            shares._undo_last(take_down)
            shutil.rmtree(backing, ignore_errors=True)


def share_case(case, missing, mounter, text):
    header(case, f"{share_files} images in {folders} folders {text}. Every contender renames through "
           f"link and unlink where the share refuses RENAME_NOREPLACE")
    why = missing()
    if why:
        say(f"  {case}: {why}: skipped")
        return
    tree = os.path.join(work, "share-tree")
    if not os.path.exists(tree):
        make_tree(tree, share_files)
    backing = os.path.join(work, case + "-backing")
    os.makedirs(backing, exist_ok=True)
    try:
        with mounter(work, backing) as mount:
            c = with_baseline([floor_run(), floor_run(16)] + remote_folder_floors() +
                              [floor_run(renames_only=True), namorex_run()])
            t, n, _, w = run_case(tree, on_mount(c, backing, mount), backing)
            report(case, share_files, c, t, n, w)
    except RuntimeError as e:
        say(f"  {case}: {e}: skipped")
    finally:
        shutil.rmtree(backing, ignore_errors=True)


if "sshfs" in cases:
    share_case("sshfs", shares.sshfs_missing, shares.sshfs_mount,
               "served by an sshd of the bench's own on 127.0.0.1 and mounted with sshfs (default caches): "
               "each rename, and each lookup its caches miss, is a round trip to the server")

if "nfs" in cases:
    share_case("nfs", shares.nfs_missing, shares.nfs_mount,
               "exported over NFS version 4 to 127.0.0.1 and mounted from there (default options)")

if "svgz" in cases:
    header("svgz", "a tree of real SVG drawings compressed with gzip, named without an extension, warm: "
           "both Namorex and the floors inflate the first bytes and rename every file .svgz")
    svgz = os.path.join(work, "svgz")
    make_tree(svgz, files, "svgz")
    c = with_baseline([floor_run(), floor_run(4), floor_run(folders=floor_folders), namorex_run()])
    t, n, _, w = run_case(svgz, c, ext4_parent)
    report("svgz", files, c, t, n, w)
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

if failures:
    say("\nFAILED cases:")
    for f in failures:
        say("  " + f)
    sys.exit(1)

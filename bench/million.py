#!/usr/bin/env python3
"""Large trees: Namorex against the floors on the same tree in one run, with
the whole process's peak memory.

    million.py BIN_DIR WORK_DIR SAMPLES_DIR ROUNDS SIZE... [BASELINE via env]

For each SIZE and each shape (SHAPES, default "flat folders"): flat puts
every file in one folder, folders puts them in folders of 1,000 side by
side (deep, on request, puts those folders at the end of a chain of 99).
The tree is made once, warm; every contender runs on it ROUNDS times in
alternating order, and between runs (untimed) `namorex_floor --undo` gives
every file its old name back, so that each run renames every file. Each
contender's line gives its median time, time per file and spread; Namorex's
ratio to each floor with the spread of single rounds; the peak resident
memory of the whole process (the highest of its runs) and per file; and
Namorex's journal bytes per rename.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

bin_dir, work, samples, rounds = sys.argv[1:5]
rounds = int(rounds)
sizes = [int(x) for x in sys.argv[5:]]
shapes = os.environ.get("SHAPES", "flat folders").split()
baseline = os.environ.get("NAMOREX_BASELINE") or None
here = os.path.dirname(os.path.abspath(__file__))
namorex = os.path.join(bin_dir, "namorex")
floor = os.path.join(bin_dir, "bench", "namorex_floor")
state = os.path.join(work, "state")
env = dict(os.environ, XDG_STATE_HOME=state, XDG_CONFIG_HOME=os.path.join(work, "config"),
           NAMOREX_MIME_TYPES=os.path.join(work, "none"))
env.pop("NAMOREX_READ_AHEAD", None)


def say(text=""):
    print(text)
    sys.stdout.flush()


def make(root, count, shape):
    if shape == "deep":
        top = os.path.join(root, *["level%02d" % i for i in range(99)])
        os.makedirs(os.path.dirname(top))
        subprocess.run([sys.executable, os.path.join(here, "make_tree.py"), top, str(count),
                        str(max(1, count // 1000)), samples], check=True)
        return
    subprocess.run([sys.executable, os.path.join(here, "make_tree.py"), root, str(count),
                    "1" if shape == "flat" else str(max(1, count // 1000)), samples], check=True)


def measured(cmd):
    """(seconds, peak KiB) of one run."""
    usage = os.path.join(work, "usage")
    t = time.perf_counter()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", usage] + cmd, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - t
    return seconds, int(open(usage).read().split()[-1])


def journal_bytes():
    total = 0
    for folder, _, names in os.walk(state):
        total += sum(os.path.getsize(os.path.join(folder, n)) for n in names if n.endswith(".jsonl"))
    return total


def renamed_count(root):
    n = 0
    for _, _, names in os.walk(root):
        n += sum(1 for name in names if "." in name)
    return n


contenders = [("floor", True, lambda d: [floor, d]), ("floor 4", True, lambda d: [floor, "--threads", "4", d]),
              ("floor 4 folders", True, lambda d: [floor, "--folders", "4", d]),
              ("renames", True, lambda d: [floor, "--renames-only", d]),
              ("namorex", False, lambda d: [namorex, "--no-window", "--quiet", d])]
if baseline:
    contenders.append(("baseline", False, lambda d: [baseline, "--no-window", "--quiet", d]))

say(f"Large trees: sizes {', '.join(str(s) for s in sizes)}; shapes {', '.join(shapes)}; {rounds} rounds, "
    f"contenders alternating order, each run on the same warm tree brought back between runs (untimed)")
for size in sizes:
    for shape in shapes:
        root = os.path.join(work, "tree")
        shutil.rmtree(root, ignore_errors=True)
        t0 = time.perf_counter()
        make(root, size, shape)
        subprocess.run(["sync"], check=True)
        made = time.perf_counter() - t0
        where = {"flat": "one folder", "folders": "folders of 1,000",
                 "deep": "folders of 1,000 at the end of a chain of 99"}[shape]
        say(f"\n{shape} {size}: {size} files in {where} (made in {made:.0f} s); "
            f"each run renames every file, warm")
        times = {c[0]: [] for c in contenders}
        peaks = {c[0]: [] for c in contenders}
        renamed = {c[0]: [] for c in contenders}
        journal = []
        for r in range(rounds):
            order = contenders if r % 2 == 0 else list(reversed(contenders))
            for name, _, cmd in order:
                shutil.rmtree(state, ignore_errors=True)
                seconds, peak = measured(cmd(root))
                times[name].append(seconds)
                peaks[name].append(peak)
                renamed[name].append(renamed_count(root))
                if name == "namorex":
                    journal.append(journal_bytes())
                subprocess.run([floor, "--undo", root], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               check=True)
                subprocess.run(["sync"], check=True)
        med = {k: statistics.median(v) for k, v in times.items()}
        for name, _, _ in contenders:
            v, p = times[name], max(peaks[name])
            say(f"  {shape:7s} {size:8d} {name:8s} median {med[name]:7.2f} s  {med[name] * 1e6 / size:6.2f} us/file"
                f"  spread {min(v):.2f} to {max(v):.2f} s  peak {p} KiB, {p * 1024 / size:.1f} bytes/file"
                f"  renamed {'/'.join(str(x) for x in sorted(set(renamed[name])))}")
        for name, is_floor, _ in contenders:
            if is_floor:
                continue
            for f in (c[0] for c in contenders if c[1]):
                per_round = [a / b for a, b in zip(times[name], times[f])]
                say(f"  {shape:7s} {size:8d} ratio {name} / {f}: {med[name] / med[f]:.2f}"
                    f"  (rounds {min(per_round):.2f} to {max(per_round):.2f})")
        if journal:
            say(f"  {shape:7s} {size:8d} namorex journal {statistics.median(journal) / size:.0f} bytes per rename")
        shutil.rmtree(root, ignore_errors=True)

#!/usr/bin/env python3
"""Makes a tree of small images for the benchmarks: COUNT files spread over
FOLDERS folders, six formats from the sample folder in turn.

    make_tree.py ROOT COUNT FOLDERS SAMPLES_DIR
"""
import os
import sys

KINDS = ["holiday", "screenshot", "animation", "old scan", "scan.old", "download"]

root, count, folders, samples = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
kinds = [open(os.path.join(samples, k), "rb").read() for k in KINDS]
for d in range(folders):
    os.makedirs(os.path.join(root, "d%d" % d), exist_ok=True)
for i in range(count):
    with open(os.path.join(root, "d%d" % (i % folders), "file%06d" % i), "wb") as f:
        f.write(kinds[i % len(kinds)])

#!/usr/bin/env python3
"""Makes a tree of small images for the benchmarks: COUNT files spread over
FOLDERS folders (file i in folder i % FOLDERS), none with an extension, so
that Namorex and the floor rename every one.

    make_tree.py ROOT COUNT FOLDERS SAMPLES_DIR [images|svgz]

images: six formats from the sample folder in turn (JPEG, PNG, GIF, BMP,
        TIFF, WebP).
svgz:   real SVG drawings compressed with gzip: the corpus's logo.svgz as it
        is, four of the corpus's SVG files and the sample drawing, each
        gzip'd here (level 9, no name, time 0), in turn.
With FOLDERS 1 the files are in ROOT itself, one flat folder.
"""
import gzip
import os
import sys

IMAGES = ["holiday", "screenshot", "animation", "old scan", "scan.old", "download"]
# tests/corpus: r0321 is a real .svgz; r0051, r0104, r0119, r0198 are SVG.
SVGZ = ["r0321"]
SVG = ["r0051", "r0104", "r0119", "r0198"]


def kinds(samples, kind):
    if kind == "images":
        return [open(os.path.join(samples, k), "rb").read() for k in IMAGES]
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "corpus")
    out = [open(os.path.join(corpus, k), "rb").read() for k in SVGZ]
    texts = [open(os.path.join(corpus, k), "rb").read() for k in SVG]
    texts.append(open(os.path.join(samples, "drawing"), "rb").read())
    out += [gzip.compress(t, compresslevel=9, mtime=0) for t in texts]
    return out


def main():
    root, count, folders, samples = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    kind = sys.argv[5] if len(sys.argv) > 5 else "images"
    data = kinds(samples, kind)
    if folders == 1:
        paths = [root]
    else:
        paths = [os.path.join(root, "d%d" % d) for d in range(folders)]
    for p in paths:
        os.makedirs(p, exist_ok=True)
    flags = os.O_WRONLY | os.O_CREAT | os.O_EXCL
    for i in range(count):
        fd = os.open(os.path.join(paths[i % len(paths)], "file%07d" % i), flags, 0o644)
        os.write(fd, data[i % len(data)])
        os.close(fd)


main()

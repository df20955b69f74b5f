#!/usr/bin/env python3
"""The layout's rule, checked on the sources: every include of the project's
own headers goes down a floor or stays in its folder, never up and never
across between the two front ends, so the folders have no cycle.

    include_graph_test.py SOURCE_DIR
"""
import os
import re
import sys

# Lower floors first. A folder may include its own headers and those of any
# folder on a lower floor.
FLOORS = {
    "support": 0,
    "platform": 1,
    "recogniser": 2,
    "settings": 3,
    "internetconfig": 3,
    "journal": 4,
    "extension": 5,
    "batch": 6,
    "terminal": 7,
    "window": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)
# The core links QtCore alone. A GUI header by its bare name (<QWidget>) does
# not compile there, its module's folder not being on the core's include
# path; by that folder (<QtWidgets/QWidget>) it would, since Qt's own root
# is: this finds it.
GUI_INCLUDE = re.compile(r'^\s*#\s*include\s+<(QtGui|QtWidgets|QtUiTools|QtNetwork)/', re.M)
CORE = [f for f in FLOORS if f not in ("window",)]

root = sys.argv[1]
problems = []
for folder, floor in FLOORS.items():
    path = os.path.join(root, folder)
    if not os.path.isdir(path):
        problems.append(f"{folder}/ is missing")
        continue
    for name in sorted(os.listdir(path)):
        if not name.endswith((".h", ".cpp")):
            continue
        with open(os.path.join(path, name), encoding="utf-8") as f:
            text = f.read()
        if folder in CORE:
            for module in GUI_INCLUDE.findall(text):
                problems.append(f"{folder}/{name} includes from {module}, which the core does not link")
        for target in INCLUDE.findall(text):
            if target == folder:
                continue
            if target not in FLOORS:
                problems.append(f"{folder}/{name} includes from {target}/, which has no floor")
            elif FLOORS[target] >= floor:
                problems.append(f"{folder}/{name} includes from {target}/, on floor {FLOORS[target]} "
                                f"against its own {floor}")
for p in problems:
    print(p)
print(f"{len(problems)} include(s) against the layout")
sys.exit(1 if problems else 0)

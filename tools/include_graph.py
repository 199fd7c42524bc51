#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
"""Fails on any loop in the program's includes, at two grains: a unit (a
header and its source are one) and a folder (app/controls, kingdom, ...).
A loop means two parts that cannot be understood, built or tested apart.

    tools/include_graph.py [SOURCE_DIR]          # checks, prints the loops
    tools/include_graph.py [SOURCE_DIR] --graph  # prints the folder graph too
"""
import os
import re
import sys

FOLDERS = ["app", "platform", "calc", "kingdom", "cb", "som"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parts = path.split("/")
    # app/ holds a folder a job; a file right in app/ is the program's start.
    if parts[0] == "app" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def graph(root):
    units, folders = {}, {}
    for top in FOLDERS:
        for here, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(here, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    text = source.read()
                unit = os.path.splitext(path)[0]
                units.setdefault(unit, set())
                for included in INCLUDE.findall(text):
                    if not os.path.exists(os.path.join(root, included)):
                        continue
                    target = os.path.splitext(included)[0]
                    if target != unit:
                        units.setdefault(unit, set()).add(target)
                    if folder_of(included) != folder_of(path):
                        folders.setdefault(folder_of(path), set()).add(folder_of(included))
    return units, folders


def loops(edges):
    """The strongly connected parts of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for after in sorted(edges.get(node, ())):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            part = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                part.append(top)
                if top == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
    units, folders = graph(root)
    if not units:
        print("no includes found under " + root, file=sys.stderr)
        return 2
    if "--graph" in argv:
        for folder in sorted(folders):
            print(folder + " -> " + ", ".join(sorted(folders[folder])))
    failed = False
    for grain, edges in (("unit", units), ("folder", folders)):
        for part in loops(edges):
            failed = True
            print("include loop between %ss: %s" % (grain, ", ".join(part)), file=sys.stderr)
    if not failed:
        print("no include loop among %d units in %d folders" % (len(units), len(folders)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

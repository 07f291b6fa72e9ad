#!/usr/bin/env python3
"""Fails when a header of a Qt-free logic library reaches a Qt header.

The link check in CMake sees only what a library links; this one follows the
includes. For each logic folder it preprocesses one translation unit that
includes every header of the folder outside ui/ (with Qt's include folders on
the path, so that nothing is hidden as "not found"), reads the include tree
the compiler prints (-H), and reports the chain from our header down to the
first Qt header it opens.

check-logic-headers.py --cxx g++ --root SRC --qt-include DIR... FOLDER...
FOLDER is a path under SRC (platform, core, ...).
"""

import argparse
import os
import re
import subprocess
import sys


def folder_headers(root, folder):
    base = os.path.join(root, folder)
    found = []
    for dirpath, dirnames, filenames in os.walk(base):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames if not (rel_dir == folder and d == "ui"))
        found += [os.path.join(rel_dir, f) for f in sorted(filenames) if f.endswith(".h")]
    return found


def include_flags(qt_dirs):
    flags = []
    for d in qt_dirs:
        flags.append("-I" + d)
        if os.path.isdir(d):
            flags += ["-I" + os.path.join(d, s) for s in sorted(os.listdir(d))
                      if s.startswith("Qt") and os.path.isdir(os.path.join(d, s))]
    return flags


def is_qt(path, qt_dirs):
    real = os.path.realpath(path)
    return any(real.startswith(os.path.realpath(d) + os.sep) for d in qt_dirs)


def check_folder(args, folder):
    headers = folder_headers(args.root, folder)
    if not headers:
        return []
    unit = "".join('#include "%s"\n' % h for h in headers)
    cmd = [args.cxx, "-std=c++20", "-E", "-H", "-x", "c++", "-I" + args.root]
    cmd += include_flags(args.qt_include) + ["-", "-o", os.devnull]
    run = subprocess.run(cmd, input=unit, capture_output=True, text=True)
    problems = []
    stack = []
    for line in run.stderr.splitlines():
        m = re.match(r"^(\.+) (.+)$", line)
        if not m:
            continue
        depth, path = len(m.group(1)), m.group(2)
        del stack[depth - 1:]
        stack.append(path)
        if is_qt(path, args.qt_include):
            if len(stack) == 1 or not is_qt(stack[-2], args.qt_include):
                chain = [os.path.relpath(p, args.root) if not is_qt(p, args.qt_include) else p
                         for p in stack]
                problems.append(" -> ".join(chain))
    if run.returncode != 0:
        errors = [l for l in run.stderr.splitlines() if "error" in l]
        problems.append("%s: preprocessing failed: %s" % (folder, "; ".join(errors) or run.returncode))
    return problems


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cxx", required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--qt-include", action="append", default=[])
    p.add_argument("folders", nargs="+")
    args = p.parse_args()
    args.root = os.path.realpath(args.root)
    if not args.qt_include:
        sys.exit("no Qt include folder given: nothing could be recognised as Qt")

    problems = []
    for folder in args.folders:
        problems += check_folder(args, os.path.relpath(os.path.realpath(folder), args.root)
                                 if os.path.isabs(folder) else folder)
    for line in problems:
        print("Qt header reached from a logic header: " + line)
    if problems:
        print("Logic headers must stay Qt-free: move the Qt part under the folder's ui/.")
        return 1
    print("%d logic folders checked: no Qt header reached." % len(args.folders))
    return 0


if __name__ == "__main__":
    sys.exit(main())

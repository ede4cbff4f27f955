#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds texts in a running program the way a screen reader does: over AT-SPI, walking the
program's accessibility tree and reading each shown object's name, description and text.

Usage: screen_reader.py PID [--timeout SECONDS] CHECK...
  a check is one of
    --heard TEXT           some shown object is read with TEXT as its name, description or text
    --named NAME TEXT      a shown object named NAME is read with TEXT as its description or text
    --button NAME          a shown button named NAME
Waits until every check holds, or prints the ones that do not and the tree it saw, and exits 1.
"""

import sys
import time

import pyatspi


def shown(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # an object gone while it was read
        return False


def objects(acc, depth=0):
    """Every shown object under acc, as (depth, role, name, description, text)."""
    if acc is None or not shown(acc):
        return
    try:
        role, name, description = acc.getRoleName(), acc.name, acc.description
    except Exception:
        return
    text = ""
    try:
        reader = acc.queryText()
        text = reader.getText(0, reader.characterCount)
    except Exception:  # no text interface
        pass
    yield depth, role, name, description, text
    for i in range(acc.childCount):
        yield from objects(acc.getChildAtIndex(i), depth + 1)


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def holds(check, seen):
    kind, args = check
    for _, role, name, description, text in seen:
        if kind == "heard" and args[0] in (name, description, text):
            return True
        if kind == "named" and name == args[0] and args[1] in (description, text):
            return True
        if kind == "button" and role == "push button" and name == args[0]:
            return True
    return False


def parse(argv):
    if not argv or not argv[0].isdigit():
        sys.exit(__doc__)
    pid, timeout, checks = int(argv[0]), 20.0, []
    rest = argv[1:]
    while rest:
        flag = rest.pop(0)
        count = {"--timeout": 1, "--heard": 1, "--named": 2, "--button": 1}.get(flag)
        if count is None or len(rest) < count:
            sys.exit(__doc__)
        args, rest = rest[:count], rest[count:]
        if flag == "--timeout":
            timeout = float(args[0])
        else:
            checks.append((flag[2:], args))
    return pid, timeout, checks


def main(argv):
    pid, timeout, checks = parse(argv)
    deadline = time.monotonic() + timeout
    while True:
        app = program(pid)
        seen = []
        for window in ([app[i] for i in range(app.childCount)] if app else []):
            seen.extend(objects(window))
        missing = [c for c in checks if not holds(c, seen)]
        if not missing:
            return 0
        if time.monotonic() >= deadline:
            break
        time.sleep(0.3)
    for kind, args in missing:
        print(f"a screen reader does not find {kind} {args}", file=sys.stderr)
    if app is None:
        print(f"no program with process {pid} on the accessibility bus", file=sys.stderr)
    for depth, role, name, description, text in seen:
        print(f"{'  ' * depth}{role} {name!r} {description!r} {text!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

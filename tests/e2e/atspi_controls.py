#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the controls that the window of process PID shows to a screen reader, one a line:
"x y width height<TAB>role<TAB>name", in screen coordinates, as AT-SPI gives them. Hidden
controls and those inside hidden ones are left out. Needs Debian's python3-pyatspi.
Usage: atspi_controls.py PID"""
import sys

import pyatspi


def walk(node):
    for child in node:
        if child is None:
            continue
        try:
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            name = " ".join((child.name or "").split())
            print(f"{box.x} {box.y} {box.width} {box.height}\t{child.getRoleName()}\t{name}")
        except Exception:  # a control that went while being read
            continue
        walk(child)


def main():
    pid = int(sys.argv[1])
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                walk(app)
        except Exception:
            continue


main()

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the window's accessibility tree as a screen reader sees it over AT-SPI, after
# painting band 1 yellow. Needs at-spi2-core and python3-pyatspi (Debian).
# Usage: tools/atspi-tree.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x11_helpers.sh"
ensure_xvfb "$@"
build=${1:-$root/build}
trap 'end_tagged' EXIT

"${tagged[@]}" "$build/window/tintavel" 2>/dev/null &
pid=$!
window_of "$pid" >/dev/null || fail "no window"
click_control "$pid" "check box" "Anneau 1"
click_control "$pid" "push button" "Chiffre 4"
wait_name "$pid" image "Anneau 1 : Jaune, 4"

/usr/bin/python3 - "$pid" <<'PY'
import sys

import pyatspi

def dump(node, depth=0):
    print("  " * depth + f"[{node.getRoleName()}] {node.name}")
    for child in node:
        dump(child, depth + 1)

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        dump(app)
PY

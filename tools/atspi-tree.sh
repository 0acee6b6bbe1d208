#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the window's accessibility tree as a screen reader sees it over AT-SPI, after
# painting band 1 yellow. Needs at-spi2-core, python3-pyatspi and dbus-x11 (Debian).
# Usage: tools/atspi-tree.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TINTAVEL_ATSPI_SESSION:-}" ]; then
    export TINTAVEL_ATSPI_SESSION=1 TINTAVEL_E2E_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi
source "$root/tests/e2e/x11_helpers.sh"
build=${1:-$root/build}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/window/tintavel" &
pid=$!
trap 'kill $pid $bus 2>/dev/null || true' EXIT
window_of "$pid" >/dev/null || fail "no window"
click_at $BUTTON1_X $BUTTON1_Y
click_at "$(digit_x 4)" $DIGIT_Y
sleep 1

/usr/bin/python3 - <<'PY'
import pyatspi

def dump(node, depth=0):
    print("  " * depth + f"[{node.getRoleName()}] {node.name}")
    for child in node:
        dump(child, depth + 1)

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name.startswith("Tintavel"):
        dump(app)
PY

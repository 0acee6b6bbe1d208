#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line and exits with status 1.
set -uo pipefail
exe=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" 2>"$err" >/dev/null
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; cat "$err"; exit 1; }
lines=$(grep -c . "$err")
[ "$lines" -eq 1 ] || { echo "FAIL: $lines lines on stderr, expected 1:"; cat "$err"; exit 1; }
grep -q "tintavel" "$err" || { echo "FAIL: the line does not name the program"; exit 1; }
echo "no display: $(cat "$err")"

# A platform that does not exist: still one line, the program's words and Qt's reason,
# which names the platform.
QT_QPA_PLATFORM=nonsense "$exe" 2>"$err" >/dev/null
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status with an unknown platform"; exit 1; }
[ "$(grep -c . "$err")" -eq 1 ] || { echo "FAIL: not one line:"; cat "$err"; exit 1; }
grep -q "impossible de se connecter" "$err" && grep -q '"nonsense"' "$err" ||
    { echo "FAIL: the line does not say what and why: $(cat "$err")"; exit 1; }
echo "unknown platform: $(cat "$err")"

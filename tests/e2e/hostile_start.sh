#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a hostile start: standard error closed and no XDG_RUNTIME_DIR; its
# window destroyed by another client.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
exe=$1
trap 'end_tagged' EXIT

# 1. Descriptor 2 closed: the window comes up, and 2 is /dev/null.
env -u XDG_RUNTIME_DIR "${tagged[@]}" "$exe" 2>&- &
pid=$!
window_of "$pid" >/dev/null || fail "no window with standard error closed"
[ "$(readlink "/proc/$pid/fd/2")" = /dev/null ] ||
    fail "descriptor 2 is $(readlink "/proc/$pid/fd/2"), not /dev/null"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "standard error closed: window shown, descriptor 2 on /dev/null"

# 2. The window destroyed by another client: the program ends with it.
"${tagged[@]}" "$exe" 2>/dev/null &
pid=$!
wid=$(window_of "$pid") || fail "no window"
xdotool windowclose "$wid"
ended() { ! kill -0 "$pid" 2>/dev/null; }
until_true ended || fail "still running after its window was destroyed"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after its window was destroyed"
echo "window destroyed from outside: the program ended, status 0"

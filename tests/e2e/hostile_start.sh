#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a hostile start: standard error closed and no XDG_RUNTIME_DIR; its
# window destroyed by another client; started with SIGHUP and SIGINT ignored (nohup, a
# shell's background job).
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

# 3. Started with SIGHUP and SIGINT ignored, as nohup and a shell's background job start it:
# they stay ignored (closing the terminal leaves the window), and SIGTERM still ends it.
(trap '' HUP INT && exec "${tagged[@]}" "$exe" 2>/dev/null) &
pid=$!
window_of "$pid" >/dev/null || fail "no window with SIGHUP and SIGINT ignored"
kill -HUP "$pid"
kill -INT "$pid"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a signal ignored at start ended the program"
grep -q '^SigIgn:.*' "/proc/$pid/status" || fail "no signal mask to read"
ignored=$((16#$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$pid/status")))
(( ignored & (1 << (1 - 1)) )) || fail "SIGHUP no longer ignored"
(( ignored & (1 << (2 - 1)) )) || fail "SIGINT no longer ignored"
kill -TERM "$pid"
until_true ended || fail "SIGTERM did not end it"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "exit status $status after SIGTERM, not 143"
echo "SIGHUP and SIGINT ignored at start: still ignored; SIGTERM ends the program"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reset hands over to a new copy of the running program's own image, and only once
# that copy has shown its window; it passes the program's own command line. With the real
# program on Xvfb: the file replaced by a script, which must not run; a new copy that exits
# at once, one that never answers (made so by a preloaded library), the window closed or the
# program ended by a signal while one has not answered or is stopped; then a good reset
# started with Qt's options, the new copy named as the first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
built=$1
fault=$2

scratch=$(mktemp -d)
exe="$scratch/Mes programmes/tintavel"
mkdir -p "$(dirname "$exe")"
cp "$built" "$exe"
log="$scratch/stderr.log"
trap 'end_tagged; rm -rf "$scratch"' EXIT
# A library preloaded into an AddressSanitizer build comes before the sanitizer's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Starts the program with a paint on band 1; prints its pid.
start_painted() {
    # Not on the standard output, which the caller reads to its end. A shell starts a
    # background job with SIGINT ignored, which the program then keeps ignoring: started as
    # from a terminal, where Ctrl+C reaches it.
    env --default-signal=INT "${tagged[@]}" "$@" "$exe" -style windows -display "$DISPLAY" \
        >>"$log" 2>&1 &
    local pid=$!
    window_of "$pid" >/dev/null || fail "no window"
    click_control "$pid" "check box" "Anneau 1"
    click_control "$pid" "push button" "Chiffre 4"
    wait_name "$pid" image "Anneau 1 : Jaune, 4"
    echo "$pid"
}

# Waits for the error box, checks that the window kept its reading, and closes the box.
expect_failed_reset() {
    local old=$1 box
    box=$(error_box 150)
    [ -n "$box" ] || fail "no error box: $2"
    kill -0 "$old" 2>/dev/null || fail "the window went although the new copy did not come up: $2"
    close_error_box "$box"
    wait_name "$old" image "Anneau 1 : Jaune, 4"
    kill -0 "$old" 2>/dev/null || fail "the window went after the box: $2"
}

copies_besides() { tagged_instances "$exe" | grep -v -x "$1" || true; }

# What the next new copy does, read by the preloaded library as it starts.
fault_file="$scratch/fault"
next_copy() { echo "$1" >"$fault_file"; }

# 1. A copy that exits at once (a broken start): the box, the reading kept.
next_copy exit
old=$(start_painted TINTAVEL_TEST_FAULT="$fault_file" LD_PRELOAD="$fault")
started=$(date +%s%N)
click_control "$old" "push button" "RAZ"
expect_failed_reset "$old" "a copy that exits"
echo "a copy that exits at once: box after $((($(date +%s%N) - started) / 1000000)) ms, reading kept"

# 2. A copy that never answers: the box after ten seconds, and that copy ended.
next_copy hang
started=$(date +%s%N)
click_control "$old" "push button" "RAZ"
ended() { ! kill -0 "$old" 2>/dev/null; }
WAIT=80 until_true ended && fail "the window went while the new copy was silent"
[ -n "$(copies_besides "$old")" ] || fail "no silent copy while waiting"
expect_failed_reset "$old" "a copy that never answers"
waited=$((($(date +%s%N) - started) / 1000000))
[ "$waited" -ge 9500 ] || fail "gave up after $waited ms, before ten seconds"
none_besides() { [ -z "$(copies_besides "$old")" ]; }
until_true none_besides || fail "the silent copy $(copies_besides "$old") was left running"
echo "a copy that never answers: box after $waited ms, the copy ended, reading kept"

# 3. The window closed while a new copy has not answered: the copy goes with it.
click_control "$old" "push button" "RAZ"
has_copy() { [ -n "$(copies_besides "$old")" ]; }
until_true has_copy || fail "no new copy"
xdotool windowclose "$(xdotool search --onlyvisible --pid "$old" | head -n 1)"
nothing_left() { [ -z "$(tagged_instances "$exe")" ]; }
until_true nothing_left || fail "left running after the window closed: $(tagged_instances "$exe")"
echo "the window closed while waiting: no copy left"

# 4. The program ended by a signal (SIGTERM at a logout, SIGINT, SIGHUP) while a new copy has
# not answered, silent or stopped before its main: the copy goes with the window.
is_stopped() { grep -q '^State:.*stopped' "/proc/$1/status" 2>/dev/null; }
for signal in TERM INT HUP; do
    for kind in hang stop; do
        next_copy "$kind"
        old=$(start_painted TINTAVEL_TEST_FAULT="$fault_file" LD_PRELOAD="$fault")
        click_control "$old" "push button" "RAZ"
        until_true has_copy || fail "no new copy before SIG$signal"
        copy=$(copies_besides "$old")
        if [ "$kind" = stop ]; then
            until_true is_stopped "$copy" || fail "the new copy $copy did not stop"
        fi
        kill -"$signal" "$old"
        until_true nothing_left ||
            fail "SIG$signal with a $kind copy: left running: $(tagged_instances "$exe")"
        echo "SIG$signal while a copy $kind: the window and the copy gone"
    done
done

# 5. The file replaced by a script: the reset starts the program that runs, not the file.
next_copy run
old=$(start_painted)
command_line=$(tr '\0' ' ' <"/proc/$old/cmdline")
marker="$scratch/the-script-ran"
rm -f "$exe"
printf '#!/bin/sh\ntouch "%s"\nexec sleep 300\n' "$marker" >"$exe"
chmod +x "$exe"
click_control "$old" "push button" "RAZ"
until_true ended || fail "the old window stayed after a good reset"
new=$(tagged_instances "$exe")
[ "$(echo "$new" | wc -l)" -eq 1 ] || fail "not one new copy: $new"
[ ! -e "$marker" ] || fail "the reset ran the file that replaced the program"
[[ "$(readlink "/proc/$new/exe")" == *"(deleted)" ]] ||
    fail "the new copy runs $(readlink "/proc/$new/exe"), not the program's own image"
window_of "$new" >/dev/null || fail "the new copy shows no window"
[ "$(cat "/proc/$new/comm")" = tintavel ] ||
    fail "the new copy shows as '$(cat "/proc/$new/comm")' in process lists, not as tintavel"
wait_name "$new" image "Anneau 1"
[ "$(tr '\0' ' ' <"/proc/$new/cmdline")" = "$command_line" ] ||
    fail "the new copy runs '$(tr '\0' ' ' <"/proc/$new/cmdline")', not '$command_line'"
echo "the file replaced by a script: $old -> $new, its own image, command line '$command_line'"
if grep -E "Sanitizer|runtime error" "$log"; then fail "sanitizer report"; fi

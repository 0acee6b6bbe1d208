#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reset hands over to a new copy only once that copy has shown its window, and passes
# it the program's own command line. With the real program on Xvfb: a replacement that
# exits at once, one that never answers, then the real one started with Qt's options.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
built=$1

scratch=$(mktemp -d)
exe="$scratch/Mes programmes/tintavel"
mkdir -p "$(dirname "$exe")"
cp "$built" "$exe"
log="$scratch/stderr.log"
trap 'end_tagged; rm -rf "$scratch"' EXIT

# Waits for the error box, checks that the window kept its reading, and closes the box.
expect_failed_reset() {
    local old=$1 box
    box=$(error_box 150)
    [ -n "$box" ] || fail "no error box: $2"
    kill -0 "$old" 2>/dev/null || fail "the window went although the new copy did not come up: $2"
    close_error_box "$box"
    wait_name "$old" image "Anneau 1 : Jaune, 4"
    wait_pixel $band "#FFFF00"
    kill -0 "$old" 2>/dev/null || fail "the window went after the box: $2"
}

ended() { ! kill -0 "$old" 2>/dev/null; }

# Replaces the executable file under the running program by a script.
replace_with() {
    rm -f "$exe"
    printf '#!/bin/sh\n%s\n' "$1" >"$exe"
    chmod +x "$exe"
}

"${tagged[@]}" "$exe" -style windows -display "$DISPLAY" 2>>"$log" &
old=$!
window_of "$old" >/dev/null || fail "no window"
band=$(control_centre "$old" image "Anneau 1")
click_control "$old" "check box" "Anneau 1"
click_control "$old" "push button" "Chiffre 4"
wait_pixel $band "#FFFF00"
command_line=$(tr '\0' ' ' <"/proc/$old/cmdline")

# 1. The new copy exits at once (a broken upgrade): the box, the reading kept.
replace_with "exit 0"
started=$(date +%s%N)
click_control "$old" "push button" "RAZ"
expect_failed_reset "$old" "replacement that exits"
echo "a copy that exits at once: box after $((($(date +%s%N) - started) / 1000000)) ms, reading kept"

# 2. The new copy never answers: the box after ten seconds, and that copy is ended.
replace_with "exec sleep 300"
started=$(date +%s%N)
click_control "$old" "push button" "RAZ"
WAIT=80 until_true ended && fail "the window went while the new copy was silent"
expect_failed_reset "$old" "replacement that never answers"
waited=$((($(date +%s%N) - started) / 1000000))
[ "$waited" -ge 9500 ] || fail "gave up after $waited ms, before ten seconds"
for p in $(tagged_pids); do
    [ "$(readlink "/proc/$p/exe")" = "$(command -v sleep)" ] && fail "the silent copy $p was left running"
done
echo "a copy that never answers: box after $waited ms, the copy ended, reading kept"

# 3. The real program again: the old window goes once the new one is up, and the new
# one runs with the same command line.
cp "$built" "$exe.new" && mv "$exe.new" "$exe"
click_control "$old" "push button" "RAZ"
until_true ended || fail "the old window stayed after a good reset"
new=$(tagged_instances "$exe")
[ "$(echo "$new" | wc -l)" -eq 1 ] || fail "not one new copy: $new"
window_of "$new" >/dev/null || fail "the new copy shows no window"
wait_name "$new" image "Anneau 1"
wait_pixel $band "#FFF1CC"
[ "$(tr '\0' ' ' <"/proc/$new/cmdline")" = "$command_line" ] ||
    fail "the new copy runs '$(tr '\0' ' ' <"/proc/$new/cmdline")', not '$command_line'"
echo "good reset: $old -> $new, command line '$command_line'"
if grep -E "Sanitizer|runtime error" "$log"; then fail "sanitizer report"; fi

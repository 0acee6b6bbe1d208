#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server: paint a band, press RAZ, and see exactly one new
# process come up in the initial state while the old one ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
exe=$1

log=$(mktemp)
trap 'end_tagged; rm -f "$log"' EXIT

# Both instances write here; a sanitizer report from either fails the test.
"${tagged[@]}" "$exe" 2>"$log" &
old=$!
wid=$(window_of "$old") || fail "no window"
caption=$(xdotool getwindowname "$wid")
[[ "$caption" == "Tintavel à 1%"* ]] || fail "caption is '$caption'"
[[ "$caption" != *"Tintavel a 1%"* ]] || fail "the application title leaked into the caption"

band=$(control_centre "$old" image "Anneau 1")
wait_pixel $band "#FFF1CC"
click_control "$old" "check box" "Anneau 1"
click_control "$old" "push button" "Chiffre 4"
wait_name "$old" image "Anneau 1 : Jaune, 4"
wait_pixel $band "#FFFF00"

click_control "$old" "push button" "RAZ"
ended() { ! kill -0 "$old" 2>/dev/null; }
until_true ended || fail "the old instance is still running"
status=0
wait "$old" || status=$?
[ "$status" -eq 0 ] || fail "the old instance exited with status $status: $(cat "$log")"

new=""
one_new() { new=$(tagged_instances "$(readlink -f "$exe")") && [ -n "$new" ]; }
until_true one_new || fail "no new instance"
[ "$(echo "$new" | wc -l)" -eq 1 ] || fail "more than one new instance: $new"
window_of "$new" >/dev/null || fail "the new instance shows no window"
wait_name "$new" image "Anneau 1"
wait_pixel $band "#FFF1CC"
if grep -E "Sanitizer|runtime error" "$log"; then fail "sanitizer report"; fi
echo "reset: old $old ended, new $new in the initial state"

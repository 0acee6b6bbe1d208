#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reset under stress, with the real program on Xvfb: a path with blanks and accents,
# ten quick activations of "RAZ", and an executable deleted after start-up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
built=$1

scratch=$(mktemp -d)
dir="$scratch/Mes programmes/résistance été"
mkdir -p "$dir"
exe="$dir/tintavel"
cp "$built" "$exe"
log="$scratch/stderr.log"

instances() { tagged_instances "$exe"; }
trap 'end_tagged; rm -rf "$scratch"' EXIT

# Waits until $1 has ended with exactly one instance other than it running, and prints its
# pid. Only $1 starts instances: once it has gone, they are all there.
successor_of() {
    local old=$1 found=""
    handed_over() {
        found=$(instances | grep -v -x "$old" || true)
        [ -n "$found" ] && ! kill -0 "$old" 2>/dev/null
    }
    until_true handed_over || fail "no successor of $old (running: $(instances | tr '\n' ' '))"
    [ "$(echo "$found" | wc -l)" -eq 1 ] || fail "more than one new instance: $found"
    echo "$found"
}

# 1. Blanks and accents in the path: the reset starts that very file.
"${tagged[@]}" "$exe" 2>>"$log" &
first=$!
window_of "$first" >/dev/null || fail "no window"
click_control "$first" "push button" "RAZ"
second=$(successor_of "$first")
[ "$(readlink "/proc/$second/exe")" = "$exe" ] || fail "the new instance runs $(readlink "/proc/$second/exe")"
window_of "$second" >/dev/null || fail "the new instance shows no window"
echo "path with blanks and accents: $first -> $second"

# 2. Ten quick activations give one new instance.
# shellcheck disable=SC2046
xdotool mousemove $(control_centre "$second" "push button" "RAZ") click --repeat 10 --delay 15 1
third=$(successor_of "$second")
window_of "$third" >/dev/null || fail "no window after ten clicks"
echo "ten quick clicks: $second -> $third, $(instances | wc -l) instance running"

# 3. The file is gone: the reset starts the program's own image all the same.
rm "$exe"
click_control "$third" "push button" "RAZ"
fourth=$(successor_of "$third")
window_of "$fourth" >/dev/null || fail "no window after the file was deleted"
echo "deleted executable: $third -> $fourth, from the program's own image"

if grep -E "Sanitizer|runtime error" "$log"; then fail "sanitizer report"; fi
kill "$fourth"
none_left() { [ -z "$(instances)" ]; }
until_true none_left || fail "processes left behind: $(instances)"
echo "no process left behind"

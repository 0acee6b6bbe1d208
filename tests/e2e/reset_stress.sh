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

# Waits until exactly one instance other than $1 runs, and prints its pid.
successor_of() {
    local old=$1 found=""
    for _ in $(seq 100); do
        found=$(instances | grep -v -x "$old" || true)
        if [ -n "$found" ] && ! kill -0 "$old" 2>/dev/null; then
            sleep 1 # give a second one, if any, time to show up
            found=$(instances | grep -v -x "$old" || true)
            [ "$(echo "$found" | wc -l)" -eq 1 ] || fail "more than one new instance: $found"
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    fail "no single successor of $old (running: $(instances | tr '\n' ' '))"
}

# 1. Blanks and accents in the path: the reset starts that very file.
"${tagged[@]}" "$exe" 2>>"$log" &
first=$!
window_of "$first" >/dev/null || fail "no window"
click_at $RAZ_X $RAZ_Y
second=$(successor_of "$first")
[ "$(readlink "/proc/$second/exe")" = "$exe" ] || fail "the new instance runs $(readlink "/proc/$second/exe")"
window_of "$second" >/dev/null || fail "the new instance shows no window"
echo "path with blanks and accents: $first -> $second"

# 2. Ten quick activations give one new instance.
xdotool mousemove $((WIN_X + RAZ_X)) $((WIN_Y + RAZ_Y)) click --repeat 10 --delay 15 1
third=$(successor_of "$second")
window_of "$third" >/dev/null || fail "no window after ten clicks"
echo "ten quick clicks: $second -> $third, $(instances | wc -l) instance running"

# 3. The executable is gone: the box says so and the window stays.
rm "$exe"
click_at $RAZ_X $RAZ_Y
box=$(error_box 50)
[ -n "$box" ] || fail "no error box after the executable was deleted"
kill -0 "$third" 2>/dev/null || fail "the instance ended although no new one could start"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
xdotool search --onlyvisible --name '^Erreur !$' >/dev/null 2>&1 && fail "the box did not close"
kill -0 "$third" 2>/dev/null || fail "the instance ended after the box"
echo "deleted executable: error box shown, instance $third still running"

if grep -E "Sanitizer|runtime error" "$log"; then fail "sanitizer report"; fi
kill "$third"
for _ in $(seq 50); do [ -z "$(instances)" ] && break; sleep 0.1; done
[ -z "$(instances)" ] || fail "processes left behind: $(instances)"
echo "no process left behind"

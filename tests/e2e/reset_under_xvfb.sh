#!/usr/bin/env bash
# The real program on a real X server: paint a band, press RAZ, and see exactly one new
# process come up in the initial state while the old one ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
exe=$1

pids=()
cleanup() { for p in "${pids[@]}" $(pgrep -f -x "$exe" || true); do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

"$exe" 2>/dev/null &
old=$!
pids+=("$old")
wid=$(window_of "$old") || fail "no window"
caption=$(xdotool getwindowname "$wid")
[[ "$caption" == "Tintavel à 1%"* ]] || fail "caption is '$caption'"
[[ "$caption" != *"Tintavel a 1%"* ]] || fail "the application title leaked into the caption"

wait_pixel $BAND1_X $BAND1_Y "#FFF1CC"
click_at $BUTTON1_X $BUTTON1_Y
click_at "$(digit_x 4)" $DIGIT_Y
wait_pixel $BAND1_X $BAND1_Y "#FFFF00"

click_at $RAZ_X $RAZ_Y
for _ in $(seq 100); do kill -0 "$old" 2>/dev/null || break; sleep 0.1; done
kill -0 "$old" 2>/dev/null && fail "the old instance is still running"

new=""
for _ in $(seq 100); do
    new=$(pgrep -f -x "$exe" || true)
    [ -n "$new" ] && break
    sleep 0.1
done
[ -n "$new" ] || fail "no new instance"
[ "$(echo "$new" | wc -l)" -eq 1 ] || fail "more than one new instance: $new"
pids+=("$new")
window_of "$new" >/dev/null || fail "the new instance shows no window"
wait_pixel $BAND1_X $BAND1_Y "#FFF1CC"
echo "reset: old $old ended, new $new in the initial state"

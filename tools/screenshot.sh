#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture: the window after the typical use (4, 7, 0 and "X 1KOhms"),
# on Xvfb. Usage: tools/screenshot.sh [build-dir] [out.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x11_helpers.sh"
ensure_xvfb "$@"
build=${1:-$root/build}
out=${2:-$root/docs/screenshot.png}

"$build/window/tintavel" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window_of "$pid" >/dev/null || fail "no window"

band_button_x=(193 283 373 463)
for i in 0 1 2; do
    click_at "${band_button_x[$i]}" $BUTTON1_Y
    click_at "$(digit_x "$(echo 470 | cut -c$((i + 1)))")" $DIGIT_Y
done
click_at "${band_button_x[3]}" $BUTTON1_Y
click_at $((411 + 10 + 10)) $((440 + 25 + 10))
sleep 0.5
import -silent -window root -crop "944x545+$WIN_X+$WIN_Y" +repage "$out"
echo "wrote $out"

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
trap 'end_tagged' EXIT

"${tagged[@]}" "$build/window/tintavel" 2>/dev/null &
pid=$!
wid=$(window_of "$pid") || fail "no window"
for band in 1 2 3; do
    digit=$(echo 470 | cut -c"$band")
    click_control "$pid" "check box" "Anneau $band"
    click_control "$pid" "push button" "Chiffre $digit"
done
click_control "$pid" "check box" "Multiplicateur"
click_control "$pid" "radio button" "X 1KOhms"
wait_name "$pid" label "Résultat : 4.70 kOhms"
# The option's panel has closed once the result shows; the picture waits for the repaint.
wait_pixel $(control_centre "$pid" image "Multiplicateur") "#800000"
eval "$(xdotool getwindowgeometry --shell "$wid")"
import -silent -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out"
echo "wrote $out"

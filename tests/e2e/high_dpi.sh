#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at QT_SCALE_FACTOR=2 on Xvfb against the same at 1: twice the size,
# every shape and panel at twice its place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
XVFB_SCREEN=2560x1600x24 ensure_xvfb "$@"
exe=$1
checker=$2
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT

shoot() { # scale, output
    QT_SCALE_FACTOR=$1 "${tagged[@]}" "$exe" 2>/dev/null &
    local pid=$! wid x y w h
    wid=$(window_of "$pid") || fail "no window at scale $1"
    x=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
    echo "scale $1: window at $x,$y, $w x $h"
    # Painted once the sky-blue background shows left of the resistor.
    wait_pixel $((x + 20 * $1)) $((y + 200 * $1)) "#A6CAF0"
    import -silent -window root -crop "${w}x${h}+$x+$y" +repage "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shoot 1 "$scratch/one.png"
shoot 2 "$scratch/two.png"
"$checker" "$scratch/one.png" "$scratch/two.png"

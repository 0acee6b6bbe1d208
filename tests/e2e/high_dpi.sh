#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at QT_SCALE_FACTOR=2 on Xvfb against the same at 1: twice the size,
# every shape and panel at twice its place.
set -euo pipefail
if [ -z "${TINTAVEL_E2E_XVFB:-}" ]; then
    export TINTAVEL_E2E_XVFB=1
    exec xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
exe=$1
checker=$2
scratch=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

shoot() { # scale, output
    QT_SCALE_FACTOR=$1 "$exe" 2>/dev/null &
    pid=$!
    local wid
    wid=$(window_of "$pid") || fail "no window at scale $1"
    sleep 0.5
    local x y w h
    x=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
    echo "scale $1: window at $x,$y, $w x $h"
    import -silent -window root -crop "${w}x${h}+$x+$y" +repage "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shoot 1 "$scratch/one.png"
shoot 2 "$scratch/two.png"
"$checker" "$scratch/one.png" "$scratch/two.png"

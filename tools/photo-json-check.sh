#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the photo command says of a folder of labelled photos, every word of it, written to a
# folder so that two builds can be compared byte for byte (diff -r): for each photo, its ends
# as labelled and moved at random three times (each end up to 5 % of the body's length along
# it and 3 % across, the moves seeded by the photo's name), the JSON and the lines, standard
# error and the exit status of each run. A change to the reader that should change nothing
# a user sees or a script reads is checked so:
#   tools/photo-json-check.sh OLD-BUILD/window/tintavel /tmp/before
#   tools/photo-json-check.sh build/window/tintavel /tmp/after
#   diff -r /tmp/before /tmp/after
# Usage: tools/photo-json-check.sh PROGRAM OUT-FOLDER [PHOTOS-FOLDER]
#        (default: the development photos, ../shared/photos/dev beside the project)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM OUT-FOLDER [PHOTOS-FOLDER]" >&2; exit 2; }
program=$1
out=$2
photos=${3:-$root/../shared/photos/dev}
[ -x "$program" ] || { echo "photo-json-check.sh: no program $program" >&2; exit 2; }
[ -f "$photos/labels.csv" ] || { echo "photo-json-check.sh: no labels.csv in $photos" >&2; exit 2; }
mkdir -p "$out"
# French, no display: the command's own output and nothing of the session's.
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=

# One line a run: the name it is written under, the photo, the ends.
python3 - "$photos/labels.csv" <<'PY' >"$out/ends.txt"
import csv, math, random, sys
for row in csv.DictReader(open(sys.argv[1], newline="")):
    x1, y1, x2, y2 = (float(row[k]) for k in ("x1", "y1", "x2", "y2"))
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    name = row["file"].rsplit(".", 1)[0]
    print(f"{name}.labelled {row['file']} {x1:g},{y1:g},{x2:g},{y2:g}")
    for move in range(1, 4):
        random.seed(f"{row['file']} {move}")
        ends = []
        for x, y in ((x1, y1), (x2, y2)):
            a = 0.05 * length * random.uniform(-1, 1)
            c = 0.03 * length * random.uniform(-1, 1)
            ends += [x + ux * a - uy * c, y + uy * a + ux * c]
        print(f"{name}.moved{move} {row['file']} " + ",".join(f"{v:.2f}" for v in ends))
PY

runs=0
while read -r name file ends; do
    for form in json lines; do
        status=0
        if [ "$form" = json ]; then
            "$program" --read-photo "$photos/$file" --ends "$ends" --json \
                >"$out/$name.$form" 2>"$out/$name.$form.stderr" || status=$?
        else
            "$program" --read-photo "$photos/$file" --ends "$ends" \
                >"$out/$name.$form" 2>"$out/$name.$form.stderr" || status=$?
        fi
        echo "$status" >"$out/$name.$form.exit"
        runs=$((runs + 1))
    done
done <"$out/ends.txt"
echo "photo-json-check.sh: $runs runs written to $out"

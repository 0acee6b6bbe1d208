#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the finders put a body's ends, against folders of labelled photos: from rough ends (as
# labelled and moved at random), from one click on the middle half of the body, from nothing;
# the share within 6 % and 8 % of the body's length, the median error, the median and worst
# times, by folder. Usage: bench/photo_axis.sh [FOLDER...]   (default: the development and
# close-up photos, ../shared/photos/dev and closeup beside the project)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    set -- "$root/../shared/photos/dev" "$root/../shared/photos/closeup"
fi
for folder in "$@"; do
    [ -f "$folder/labels.csv" ] || { echo "photo_axis.sh: no labels.csv in $folder" >&2; exit 2; }
done
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}" libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTAVEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel 6 --target photo_axis_bench >/dev/null
exec build-bench/bench/photo_axis_bench "$@"

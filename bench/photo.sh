#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The photo reader over a folder of labelled photos, as the command reads them: the share of
# true values read first and among the first three, the band count right, by band count and
# body colour, with the ends as labelled and moved at random; the median times of decoding
# and reading; each goal met or short. Usage: bench/photo.sh [FOLDER]   (default: the
# development photos, ../shared/photos/dev beside the project)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/../shared/photos/dev}
[ -f "$folder/labels.csv" ] || { echo "photo.sh: no labels.csv in $folder" >&2; exit 2; }
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}" libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTAVEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target photo_bench >/dev/null
exec build-bench/bench/photo_bench "$folder" --moves 1

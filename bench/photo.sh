#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The photo reader over folders of labelled photos, as the command reads them: top-1 and top-3
# by band count and body, the band count, each colour's accuracy and what it was read as, the
# confidence's calibration (and fitted anew with each value series held out), the ends moved
# at random, simulated camera changes and what each costs, the times of decoding and reading;
# each goal met or short. Usage: bench/photo.sh [FOLDER...] [photo_bench's options]
# (default: the development and training photos, ../shared/photos/dev and train beside the
# project)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folders=()
options=()
for argument in "$@"; do
    if [[ $argument == -* || ${#options[@]} -gt 0 && ${options[-1]} == --@(moves|threads|only|pictures) ]]; then
        options+=("$argument")
    else
        folders+=("$argument")
    fi
done
[ ${#folders[@]} -gt 0 ] || folders=("$root/../shared/photos/dev" "$root/../shared/photos/train")
for folder in "${folders[@]}"; do
    [ -f "$folder/labels.csv" ] || { echo "photo.sh: no labels.csv in $folder" >&2; exit 2; }
done
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}" libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTAVEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target photo_bench >/dev/null
exec build-bench/bench/photo_bench "${folders[@]}" "${options[@]}"

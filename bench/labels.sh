#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a sheet of 33 labels costs (bench/label_bench.cpp): laid out, made, written as a PDF,
# and the whole command from the process's start; then the goal, well under a second for the
# command, met or short. Usage: bench/labels.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}" libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTAVEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target label_bench tintavel >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build-bench/bench/label_bench --benchmark_min_time=1 --benchmark_format=console \
    --benchmark_out="$out" --benchmark_out_format=csv 2>/dev/null
command=$(awk -F, '$1 ~ /BM_Command/ { print $3 }' "$out")
awk -v t="$command" 'BEGIN {
    printf "the command, 33 labels: %.0f ms (goal: well under a second, 1000 ms): %s\n",
           t, t < 1000 ? "met" : "short"
    exit t < 1000 ? 0 : 1 }'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the value parser with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer for a while (60 s unless told), from the seed corpus: any crash,
# sanitizer report or broken promise fails the run and leaves the input in build-fuzz/.
# Usage: tools/fuzz.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages clang libclang-rt-14-dev
build=${TINTAVEL_FUZZ_BUILD_DIR:-build-fuzz}
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTAVEL_WERROR=ON \
    -DTINTAVEL_FUZZ=ON -DTINTAVEL_SANITIZE=ON >/dev/null
cmake --build "$build" --target value_parser_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cd "$build"
# New inputs go to the scratch folder; the committed seeds are read only.
"tests/value_parser_fuzz" -max_total_time="${1:-60}" -max_len=4096 -timeout=10 \
    -dict="$root/tests/fuzz/value_parser.dict" -print_final_stats=1 \
    "$corpus" "$root/tests/fuzz/corpus" 2>&1 | tail -n 20

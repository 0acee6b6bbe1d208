#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree with clang++ (warnings as errors) in build-clang/ and runs the
# core's tests there: the platform's other compiler must take the code as GCC does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/ensure-deps.sh
tintavel_ensure_packages clang
build=${TINTAVEL_CLANG_BUILD_DIR:-build-clang}
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTAVEL_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
exec ctest --output-on-failure --parallel "$(nproc)" -L core -LE memcheck

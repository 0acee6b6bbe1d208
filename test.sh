#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}" "${tintavel_test_packages[@]}"
tintavel_ensure_french_locale

build=${TINTAVEL_BUILD_DIR:-build}
tintavel_configure "$build" ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
exec ctest --output-on-failure --timeout 300 --parallel "$(nproc)"

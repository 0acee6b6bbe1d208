#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-deps.sh
tintavel_ensure_packages "${tintavel_build_packages[@]}"

build=${TINTAVEL_BUILD_DIR:-build}
tintavel_configure "$build" OFF
cmake --build "$build" --parallel "$(nproc)" --target tintavel
exec "$build/window/tintavel" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the golden pictures of the window (tests/golden/*.png) from the current build, on
# purpose, after a deliberate change of its looks. Look at every picture before committing.
# Usage: tools/renew-golden.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target golden_test
(cd "$build/tests" && TINTAVEL_RENEW_GOLDEN=1 QT_QPA_PLATFORM=offscreen ./golden_test)
git -C "$root" status --short tests/golden

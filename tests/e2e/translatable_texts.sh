#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the marked texts of the sources with lupdate (through tools/lupdate.sh), then
# checks their context and comments, the committed catalogues, and that every text the
# program shows is among them; then that each language fits the window at 100 % and 200 %.
# Usage: translatable_texts.sh LUPDATE SOURCE-DIR TRANSLATION-TEST
set -euo pipefail
export LUPDATE=$1
src=$2
check=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$src/tools/lupdate.sh" "$scratch/tintavel_fr.ts"
echo "lupdate lists $(grep -c '<source>' "$scratch/tintavel_fr.ts") texts"
export TINTAVEL_TS="$scratch/tintavel_fr.ts" TINTAVEL_CATALOGUES="$src/translations"
QT_QPA_PLATFORM=offscreen "$check"
echo "At 200 %:"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$check" leavesNoFrench fits keepsMarginsInFrames

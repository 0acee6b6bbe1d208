#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the marked texts of the sources with lupdate, then checks that every text the
# program shows is among them.
# Usage: translatable_texts.sh LUPDATE SOURCE-DIR TRANSLATION-TEST
set -euo pipefail
lupdate=$1
src=$2
check=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$lupdate" -silent -no-obsolete -locations none -source-language fr \
    -tr-function-alias QT_TR_NOOP+=TINTAVEL_TR \
    "$src/calculator" "$src/window" -ts "$scratch/tintavel.ts" 2>"$scratch/lupdate.log" || {
    cat "$scratch/lupdate.log"
    exit 1
}
echo "lupdate lists $(grep -c '<source>' "$scratch/tintavel.ts") texts"
TINTAVEL_TS="$scratch/tintavel.ts" QT_QPA_PLATFORM=offscreen "$check"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings catalogues (.ts) up to date with the texts the sources mark, keeping what is
# translated already. lupdate files each text under the context its enclosing class or
# namespace seems to give, which C++ it cannot parse leads astray; so it reads a copy of
# the sources where every TINTAVEL_TR( reads QT_TRANSLATE_NOOP("<context>", and every
# TINTAVEL_TR_IN( QT_TRANSLATE_NOOP3("<context>", (its second argument the disambiguation),
# the context being the program's own (TranslationContext, calculator/translatable.h). The
# copy keeps the sources' paths, so that the locations lupdate writes point into them.
# Usage: tools/lupdate.sh CATALOGUE.ts...   (LUPDATE may name the tool)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
context=$(sed -n 's/^inline constexpr std::string_view TranslationContext = "\(.*\)";$/\1/p' \
    "$root/calculator/translatable.h")
[ -n "$context" ] || { echo "lupdate.sh: no TranslationContext in calculator/translatable.h" >&2; exit 1; }
[ $# -gt 0 ] || { echo "usage: $0 CATALOGUE.ts..." >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for dir in calculator photo window window/photo; do
    mkdir -p "$scratch/$dir"
    for file in "$root/$dir"/*.h "$root/$dir"/*.cpp; do
        sed -e "s/TINTAVEL_TR_IN(/QT_TRANSLATE_NOOP3(\"$context\", /g" \
            -e "s/TINTAVEL_TR(/QT_TRANSLATE_NOOP(\"$context\", /g" \
            "$file" >"$scratch/$dir/${file##*/}"
    done
done
mkdir -p "$scratch/translations"
for catalogue in "$@"; do
    name=${catalogue##*/}
    language=${name#*_}
    language=${language%.ts}
    [ -f "$catalogue" ] && cp "$catalogue" "$scratch/translations/$name"
    # Locations relative to the catalogue: translations/../window/layout.cpp, as in the sources.
    (cd "$scratch" && "$lupdate" -silent -no-obsolete -locations relative -source-language fr \
        -target-language "$language" calculator photo window -ts "translations/$name" \
        2>"$scratch/lupdate.log") || { cat "$scratch/lupdate.log" >&2; exit 1; }
    cp "$scratch/translations/$name" "$catalogue"
done

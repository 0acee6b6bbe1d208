#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The labels command of the built program, with no display (and a platform named that cannot
# start): PDFs of each sheet written and read back (pages, size, values), exit 2 with one
# line naming a value that is no value, a sheet that does not fit its page or a wrong
# option, with nothing written; exit 1 with one line where the file cannot be written; a
# path taken as a path; an existing file replaced only by a whole new one.
# Usage: labels_command.sh PROGRAM
set -euo pipefail
exe=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=xcb
cd "$scratch"

# Runs the command; sets $status, $err.
run() {
    status=0
    "$exe" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    err=$(cat "$scratch/err")
}

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
paper() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }
count() { pdftotext "$1" - | grep -c -x -- "$2" || true; }

# 1. Written, nothing said: a page of L7157 for four values, each value on it.
run --labels "4k7 10k 1M5 0R47" --pdf labels.pdf
[ "$status" -eq 0 ] || fail "exit $status: $err"
[ -z "$err" ] || fail "something on standard error: $err"
[ "$(pages labels.pdf)" = 1 ] || fail "pages: $(pages labels.pdf)"
[[ "$(paper labels.pdf)" == *"(A4)" ]] || fail "paper: $(paper labels.pdf)"
pdftotext labels.pdf - | tr -s ' \n' '  ' | grep -q '4.7 kΩ' || fail "no 4.7 kΩ on the page"
echo "L7157: one A4 page"

# 2. Each sheet, a series, folding, an offset and a scale.
run --labels "E12:10-1M" --pdf series.pdf
[ "$status" -eq 0 ] && [ "$(pages series.pdf)" = 2 ] || fail "E12:10-1M: exit $status, $(pages series.pdf) pages"
run --labels "E12:10-1M" --sheet 5260 --pdf letter.pdf
[ "$status" -eq 0 ] && [[ "$(paper letter.pdf)" == *"(letter)" ]] && [ "$(pages letter.pdf)" = 3 ] ||
    fail "5260: exit $status, $(paper letter.pdf), $(pages letter.pdf) pages"
run --labels "4k7 10k" --sheet "50 x 20 mm, 2 x 3, 5,5 mm, 52,22 mm, 110 x 80 mm" --pdf own.pdf
[ "$status" -eq 0 ] && [[ "$(paper own.pdf)" == "312 x 227 pts" ]] ||
    fail "own sheet: exit $status: $err, $(paper own.pdf)"
run --labels "4k7 10k" --fold --offset 1.5,-2 --scale 1.01 --first 4 --pdf folded.pdf
[ "$status" -eq 0 ] || fail "folded: exit $status: $err"
[ "$(pdftotext folded.pdf - | grep -c 'CMS')" = 4 ] || fail "folded: not each label twice"
echo "5260, one's own, a series, folded, offset and scaled"

# 3. Bad input: exit 2, one line on standard error, nothing written.
bad() {
    local what=$1 said=$2
    shift 2
    run "$@"
    [ "$status" -eq 2 ] || fail "$what: exit $status"
    [ "$(grep -c . "$scratch/err")" -eq 1 ] || fail "$what: not one line: $err"
    grep -q -- "$said" "$scratch/err" || fail "$what: $err"
    [ ! -e never.pdf ] || fail "$what: a file was written"
    echo "$what: $err"
}
bad "a value that is none" "« ⁨abc⁩ » : valeur illisible" --labels "4k7 abc 10k" --pdf never.pdf
bad "no value" "Aucune valeur à imprimer." --labels "  " --pdf never.pdf
bad "a series no value falls in" "aucune valeur de la série" --labels "E24:4k8-4k9" --pdf never.pdf
bad "a sheet beyond its page" "sortent de la page (210 × 297 mm)" \
    --labels 4k7 --sheet "64 x 24.3 mm, 4 x 11, 6.46,14 mm, 66.54,24.3 mm" --pdf never.pdf
bad "an offset beyond the page" "sortent de la page" --labels 4k7 --offset 10,0 --pdf never.pdf
bad "an unreadable sheet" "planche illisible" --labels 4k7 --sheet L9999 --pdf never.pdf
bad "an unreadable offset" "décalage illisible" --labels 4k7 --offset 1 --pdf never.pdf
bad "a scale beyond" "L'échelle 2 n'est pas entre 0.8 et 1.2" --labels 4k7 --scale 2 --pdf never.pdf
bad "a first label beyond" "qui en a 33" --labels 4k7 --first 40 --pdf never.pdf
bad "no file" "Usage" --labels 4k7
bad "an option unknown" "Usage" --labels 4k7 --pdf never.pdf --colour

# 4. An existing file is left whole when nothing is written, and replaced by a whole PDF.
echo "an older file" >kept.pdf
run --labels "4k7 abc" --pdf kept.pdf
[ "$status" -eq 2 ] && [ "$(cat kept.pdf)" = "an older file" ] || fail "kept.pdf changed on bad input"
chmod 600 kept.pdf
run --labels 4k7 --pdf kept.pdf
[ "$status" -eq 0 ] && [ "$(head -c 5 kept.pdf)" = "%PDF-" ] || fail "kept.pdf not replaced"
[ "$(stat -c %a kept.pdf)" = 600 ] || fail "kept.pdf lost its permissions: $(stat -c %a kept.pdf)"
[ "$(ls -A | grep -c kept)" = 1 ] || fail "a temporary file left behind: $(ls -A)"
echo "an existing file: kept on bad input, replaced whole, its permissions kept"

# 5. Where the file cannot be written: exit 1, one line, nothing changed.
mkdir folder.pdf
run --labels 4k7 --pdf folder.pdf
[ "$status" -eq 1 ] && [ "$(grep -c . "$scratch/err")" -eq 1 ] && grep -q 'folder.pdf' "$scratch/err" ||
    fail "a folder: exit $status: $err"
run --labels 4k7 --pdf no/such/folder/labels.pdf
[ "$status" -eq 1 ] && [ ! -e no ] || fail "no folder: exit $status: $err"
echo "cannot write: $err"

# 6. A path is a path: one that looks like Qt's options or a resource is a file's name.
run --labels 4k7 --pdf -style
[ "$status" -eq 0 ] && [ "$(head -c 5 -- -style)" = "%PDF-" ] || fail "-style: exit $status: $err"
run --labels 4k7 --pdf ":résumé des étiquettes.pdf"
[ "$status" -eq 0 ] && [ -f ":résumé des étiquettes.pdf" ] || fail "a colon: exit $status: $err"
echo "paths: -style and :résumé des étiquettes.pdf written as named"

# 7. In English on an American desktop: its messages, and the Letter sheet unless told.
LANG=en_US.UTF-8 LANGUAGE=en run --labels "4k7 abc" --pdf never.pdf
[ "$status" -eq 2 ] && grep -q 'not a value' "$scratch/err" || fail "English: $err"
echo "English: $err"
LANG=en_US.UTF-8 LANGUAGE=en run --labels 4k7 --pdf american.pdf
[[ "$(paper american.pdf)" == *"(letter)" ]] || fail "American: $(paper american.pdf)"
echo "an American desktop: the Letter sheet"

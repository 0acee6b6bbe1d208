#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line: --help and --version with no display, in the window's
# language; an option neither the program nor Qt knows, one without its value, an argument
# left over: one line and exit 2, with a display or without, no window opened; Qt's own
# options still reach the window, and every one the program lets through is one Qt takes.
# Usage: command_line.sh PROGRAM QT-OPTIONS-CHECK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
exe=$1
check=$2
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT
export LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=

# Runs the program with no display; sets $status, $out, $err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}
# Each line at most 79 characters, as a terminal shows it.
narrow() {
    python3 -c 'import sys; sys.exit(max(map(len, open(sys.argv[1], encoding="utf-8").read().splitlines())) > 79)' "$1"
}

# 1. --help and --version answer without a display, in the window's language.
for asked in --help -h -help; do
    run "$exe" "$asked"
    [ "$status" -eq 0 ] && [ -z "$err" ] || fail "$asked: exit $status: $err"
    for word in "Usage : tintavel" "--read-photo PHOTO" "--at X,Y" "--labels VALEURS" "--pdf FICHIER" \
        "-platform" "Options :"; do
        grep -qF -- "$word" "$scratch/out" || fail "$asked: no \"$word\" in: $out"
    done
    narrow "$scratch/out" || fail "$asked: a line wider than 79 characters"
done
while read -r language said; do
    run env LANGUAGE="$language" "$exe" --help
    [ "$status" -eq 0 ] && grep -qF -- "$said" "$scratch/out" || fail "--help in $language: $out"
    narrow "$scratch/out" || fail "--help in $language: a line wider than 79 characters"
done <<'LANGUAGES'
en Options:
de Optionen:
es Opciones:
LANGUAGES
run "$exe" --version
[ "$status" -eq 0 ] && [ "$(head -n 1 "$scratch/out")" = "tintavel 1.0.0" ] || fail "--version: $out"
run env LANGUAGE=de "$exe" --version
[ "$status" -eq 0 ] && grep -q 'Garantie' "$scratch/out" || fail "--version in German: $out"
# A value is a value: a sheet of labels named --help is written, no help printed.
(cd "$scratch" && run "$exe" --labels 4k7 --pdf --help)
[ "$status" -eq 0 ] && [ "$(head -c 5 -- "$scratch/--help")" = "%PDF-" ] || fail "--pdf --help: exit $status: $err"
echo "--help and --version without a display, in French, English, German and Spanish"

# 2. Wrong command lines: one line on standard error naming what is wrong, exit 2, nothing on
# standard output, with a display (no window opened) and without.
wrong() {
    local what=$1 said=$2
    shift 2
    run "$exe" "$@"
    [ "$status" -eq 2 ] || fail "$what, no display: exit $status: $err"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -qF -- "$said" "$scratch/err" ||
        fail "$what, no display: $err"
    [ -z "$out" ] || fail "$what: something on standard output"
    status=0
    timeout 20 "${tagged[@]}" "$exe" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 2 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$what, on a display: exit $status: $(cat "$scratch/err")"
}
wrong "an option unknown" "« --colour »" --colour
wrong "an option unknown among Qt's" "« -colour »" -style fusion -colour=red
wrong "a flag given a value" "« --reverse » ne prend pas de valeur" --reverse=1
wrong "a Qt option without its value" "Valeur manquante après « -style »" -reverse -style
wrong "an argument left over" "Argument inattendu : « photo.jpg »" photo.jpg
wrong "an escape sequence" 'Option inconnue : « --\x1B[31m »' --$'\e[31m'
grep -q $'\e' "$scratch/err" && fail "an escape character reached standard error"
run env LANGUAGE=es "$exe" --colour
[ "$status" -eq 2 ] && grep -q -- '--help' "$scratch/err" && ! grep -q 'Option inconnue' "$scratch/err" ||
    fail "wrong in Spanish: $err"
echo "wrong command lines: one line, exit 2, no window"

# 3. Qt's options reach the window: its title, instance name and place as given.
"${tagged[@]}" "$exe" -style fusion -reverse -qwindowgeometry 700x620+5+5 -qwindowtitle Essai \
    --name essai -nograb -display "$DISPLAY" -platform xcb 2>/dev/null &
pid=$!
wid=$(window_of "$pid") || fail "no window with Qt's options"
[ "$(xdotool getwindowname "$wid")" = Essai ] || fail "title: $(xdotool getwindowname "$wid")"
xprop -id "$wid" WM_CLASS | grep -q '"essai"' || fail "instance name: $(xprop -id "$wid" WM_CLASS)"
# Phone photos' decoders load with the first photo that needs them, not at start.
grep -q 'libheif' "/proc/$pid/maps" && fail "libheif loaded at start"
kill "$pid"
wait "$pid" 2>/dev/null || true
left=$("$check" "$DISPLAY" 2>/dev/null) || fail "Qt's options check did not run"
[ -z "$left" ] || fail "options Qt does not take: $left"
echo "Qt's options reach the window, and Qt takes every one let through; libheif not loaded at start"

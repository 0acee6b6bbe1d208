#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The photo window of the built program as a user meets it, by mouse, keyboard and screen
# reader (AT-SPI), in French, English, German and Spanish: the file chooser in the window's
# language, in the pictures' folder; the photo opened, the part it shows found and read, the
# title naming the file; the bands under the photo heard with their colours and the others they
# may be; a band mended from the keyboard (Tab to it, Space, the arrows, Enter), the new best
# reading heard. Screenshots go to $TINTAVEL_SHOTS where it is set.
# Usage: photo_window.sh PROGRAM PHOTO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
exe=$1
photo=$2
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/Pictures"
cp "$photo" "$scratch/home/Pictures/"
name=$(basename "$photo")

# The name of the control of process $1 that has the keyboard's focus.
focused() {
    /usr/bin/python3 - "$1" <<'PY' 2>/dev/null
import sys

import pyatspi

def walk(node):
    for child in node:
        if child is None:
            continue
        try:
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                print(" ".join((child.name or "").split()))
                return True
        except Exception:
            continue
        if walk(child):
            return True
    return False

for app in pyatspi.Registry.getDesktop(0):
    try:
        if app is not None and app.get_process_id() == int(sys.argv[1]) and walk(app):
            break
    except Exception:
        continue
PY
}
# Logs, for $2 seconds, each control of process $1 said to take the focus ("role<TAB>name" a
# line) to file $3; prints "listening" once it listens.
focus_events() {
    /usr/bin/python3 - "$1" "$2" "$3" <<'PY' 2>/dev/null
import sys

import pyatspi
from gi.repository import GLib

pid, seconds, log = int(sys.argv[1]), int(sys.argv[2]), open(sys.argv[3], "w")

def heard(event):
    try:
        if event.detail1 == 1 and event.host_application.get_process_id() == pid:
            log.write(f"{event.source.getRoleName()}\t{event.source.name}\n")
            log.flush()
    except Exception:
        pass

pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
GLib.timeout_add_seconds(seconds, pyatspi.Registry.stop)
print("listening", flush=True)
pyatspi.Registry.start()
PY
}
shot() { [ -z "${TINTAVEL_SHOTS:-}" ] || import -window root "$TINTAVEL_SHOTS/$1.png"; }

while IFS=$'\t' read -r language open chooser band fixed; do
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" LANGUAGE="$language" \
        "${tagged[@]}" "$exe" 2>/dev/null &
    pid=$!
    window_of "$pid" >/dev/null || fail "$language: no window"
    # The chooser in the window's language, in the pictures' folder.
    click_control "$pid" "push button" "$open"
    WAIT=50 until_true control_line "$pid" "push button" "$chooser" >/dev/null ||
        fail "$language: no chooser with \"$chooser\": $(controls_of "$pid" | grep 'button' | cut -f3 | tr '\n' '|')"
    controls_of "$pid" | grep -q "Pictures" || fail "$language: the chooser is not in the pictures' folder"
    shot "chooser-$language"
    xdotool type --delay 5 "$name"
    xdotool key Return
    # The photo, its title naming the file, the part found and read.
    seen() { xdotool search --onlyvisible --name "^$name — " >/dev/null 2>&1; }
    until_true seen || fail "$language: no photo window named for $name"
    heard() { controls_of "$pid" | cut -f2,3 | grep -qF "push button"$'\t'"$band"; }
    WAIT=100 until_true heard ||
        fail "$language: no band \"$band\": $(controls_of "$pid" | grep 'button' | cut -f3 | tr '\n' '|')"
    shot "photo-$language"
    # From the keyboard: Tab from the photo past its two ends to the first band, Space, the
    # second colour offered, Enter.
    for _ in 1 2 3; do
        [[ "$(focused "$pid")" == "$band"* ]] && break
        xdotool key Tab
        sleep 0.3
    done
    [[ "$(focused "$pid")" == "$band"* ]] || fail "$language: Tab reaches \"$(focused "$pid")\", not band 1"
    xdotool key space
    sleep 0.5
    shot "menu-$language"
    # Screen readers are told of no other focus meanwhile (Qt's list of readings says it has
    # the focus as its current reading changes, whether it has it or not).
    coproc listener { focus_events "$pid" 8 "$scratch/focus-$language"; }
    read -r -t 20 _ <&"${listener[0]}" || fail "$language: cannot listen to the focus"
    xdotool key Down Return
    mended() { controls_of "$pid" | grep -q $'\tnotification\t'"$fixed"; }
    WAIT=100 until_true mended ||
        fail "$language: nothing said of the band mended: $(controls_of "$pid" | grep notification)"
    # The focus stays on the band mended.
    [[ "$(focused "$pid")" == "$band"* ]] || fail "$language: the focus went to \"$(focused "$pid")\""
    wait "$listener_PID" 2>/dev/null || true
    ! grep -v $'^push button\t'"$band" "$scratch/focus-$language" | grep -v $'^menu item\t' | grep -q . ||
        fail "$language: screen readers told of the focus on: $(tr '\n' '|' <"$scratch/focus-$language")"
    shot "mended-$language"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$language: chooser, photo read, bands heard, band 1 mended from the keyboard"
done <<LANGUAGES
fr	Lire une photo…	Ouvrir	Anneau 1 :	Anneau 1 fixé
en	Read a photo…	Open	Band 1:	Band 1 set
de	Foto lesen…	Öffnen	Ring 1:	Ring 1 festgelegt
es	Leer una foto…	Abrir	Banda 1:	Banda 1 fijada
LANGUAGES

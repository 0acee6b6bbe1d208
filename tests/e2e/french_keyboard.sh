#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The digit keys on a real X server with a French (AZERTY) keyboard: the main row without
# Shift (' gives 4) and with it (Shift+7), the keypad; the value field keeps its keys.
# Then the same on a US keyboard.
#
# Debian 12's Xvfb ignores a new keymap (setxkbmap fr compiles it, then the server goes back
# to its default), so the French server starts from a copy of the system's keyboard
# descriptions in which the default layout is French.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
exe=$1

if [ -z "${KEYBOARD:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp -r /usr/share/X11/xkb "$scratch/xkb"
    printf 'default partial alphanumeric_keys modifier_keys\nxkb_symbols "basic" {\n    include "fr(basic)"\n};\n' \
        >"$scratch/xkb/symbols/us"
    env -u TINTAVEL_E2E_XVFB KEYBOARD=fr XVFB_ARGS="-xkbdir $scratch/xkb" bash "$0" "$@"
    env -u TINTAVEL_E2E_XVFB KEYBOARD=us bash "$0" "$@"
    exit 0
fi
ensure_xvfb "$@"
trap 'end_tagged' EXIT

"${tagged[@]}" "$exe" 2>/dev/null &
pid=$!
wid=$(window_of "$pid") || fail "no window"
xdotool windowfocus --sync "$wid"

if [ "$KEYBOARD" = us ]; then
    # "Anneau 1" has the focus from the start: Space arms it.
    xdotool key space 4
    wait_name "$pid" image "Anneau 1 : Jaune, 4"
    echo "US keyboard: 4 gives 4"
    exit 0
fi

xdotool key space apostrophe
wait_name "$pid" image "Anneau 1 : Jaune, 4"
xdotool key Tab space 7
wait_name "$pid" image "Anneau 2 : Violet, 7"
xdotool key Tab space KP_0
wait_name "$pid" image "Anneau 3 : Noir, 0"
echo "French keyboard: ' gives 4, Shift+7 gives 7, keypad 0 gives 0"

# In the value field the same keys are text: the field reads "'è", which it refuses, naming
# the è (the apostrophe parts groups of thousands in Switzerland; the quotes are isolated:
# FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE).
click_control "$pid" text "Valeur"
xdotool key apostrophe egrave Return
fsi=$'\xe2\x81\xa8'
pdi=$'\xe2\x81\xa9'
wait_name "$pid" label "« $fsi'è$pdi » : caractère « ${fsi}è$pdi » illisible."
wait_name "$pid" image "Anneau 1 : Jaune, 4"
echo "French keyboard: the value field keeps its keys"

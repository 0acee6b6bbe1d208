# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for driving the real program on an X server (sourced).
# Screen coordinates of the window's client origin: it opens at 220, 130 and there is
# no window manager under Xvfb to move it.
WIN_X=220
WIN_Y=130

fail() { echo "FAIL: $*" >&2; exit 1; }

# The processes a test starts carry a tag of its own in their environment, and so do the
# instances those start in turn (a reset hands its environment on): a test finds its own
# by that tag, never by name, so that a copy the developer runs is left alone.
# Usage: "${tagged[@]}" "$exe" args...   ($! is then the program's own pid: env execs it)
TEST_TAG="tintavel-test-$$-$RANDOM$RANDOM"
tagged=(env "TINTAVEL_TEST_TAG=$TEST_TAG")
# Prints the pids of the running processes that carry the tag.
tagged_pids() {
    grep -lzx "TINTAVEL_TEST_TAG=$TEST_TAG" /proc/[0-9]*/environ 2>/dev/null |
        sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
}
# Prints the pids of the tagged processes that run the program $1 (the file may have been
# deleted since): not the helpers they may have started, such as a D-Bus session bus.
tagged_instances() {
    local p exe
    for p in $(tagged_pids); do
        exe=$(readlink "/proc/$p/exe" 2>/dev/null) || continue
        [ "${exe% (deleted)}" = "$1" ] && echo "$p"
    done
    return 0
}
# Ends every tagged process and waits until they are gone.
end_tagged() {
    local p
    for p in $(tagged_pids); do kill "$p" 2>/dev/null || true; done
    for _ in $(seq 50); do [ -z "$(tagged_pids)" ] && return 0; sleep 0.1; done
    for p in $(tagged_pids); do kill -9 "$p" 2>/dev/null || true; done
}

# Runs the calling script again under its own Xvfb unless one is already given.
ensure_xvfb() {
    if [ -z "${TINTAVEL_E2E_XVFB:-}" ]; then
        export TINTAVEL_E2E_XVFB=1
        exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@"
    fi
}

# Waits for a visible window of process $1 and prints its id.
window_of() {
    local pid=$1 wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$wid" ] && { sleep 0.3; echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to $1 tenths of a second for the program's error box ("Erreur !") and prints its
# window id; prints nothing if none came.
error_box() {
    local box=""
    for _ in $(seq "$1"); do
        box=$(xdotool search --onlyvisible --name '^Erreur !$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    echo "$box"
}

# Clicks at client coordinates $1, $2 of the window.
click_at() {
    xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click 1
    sleep 0.3
}

# Prints the colour of the screen pixel at client coordinates $1, $2 as #RRGGBB.
pixel_at() {
    import -silent -window root -crop "1x1+$((WIN_X + $1))+$((WIN_Y + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr 'a-f' 'A-F'
}

# Polls until the pixel at $1, $2 has colour $3.
wait_pixel() {
    local got=""
    for _ in $(seq 50); do
        got=$(pixel_at "$1" "$2")
        [ "$got" = "$3" ] && return 0
        sleep 0.1
    done
    fail "pixel at $1,$2 is $got, expected $3"
}

# Places on the form: band 1's middle, the band buttons, digit buttons, RAZ.
BAND1_X=$((136 + 1 + 30 + 24)); BAND1_Y=$((231 + 1 + 74))
BUTTON1_X=$((160 + 33)); BUTTON1_Y=$((393 + 15))
digit_x() { local lefts=(13 69 126 181 237 295 350 405 462 518); echo $((136 + ${lefts[$1]} + 18)); }
DIGIT_Y=$((45 + 87 + 15))
RAZ_X=$((857 + 28)); RAZ_Y=$((450 + 28))

# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for driving the real program on an X server (sourced). Controls are found
# as a screen reader finds them, by role and accessible name over AT-SPI; the program runs
# with its accessibility on, in a D-Bus session of the test's own.
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The processes a test starts carry a tag of its own in their environment, and so do the
# instances those start in turn (a reset hands its environment on): a test finds its own
# by that tag, never by name, so that a copy the developer runs is left alone.
# Usage: "${tagged[@]}" "$exe" args...   ($! is then the program's own pid: env execs it)
TEST_TAG="tintavel-test-$$-$RANDOM$RANDOM"
tagged=(env "TINTAVEL_TEST_TAG=$TEST_TAG" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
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

# Runs the calling script again under its own Xvfb and D-Bus session (which starts the
# accessibility bus on demand) unless it runs there already. $XVFB_SCREEN sizes the screen;
# $XVFB_ARGS adds to the server's options.
ensure_xvfb() {
    if [ -z "${TINTAVEL_E2E_XVFB:-}" ]; then
        export TINTAVEL_E2E_XVFB=1
        exec xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1280x800x24} -nolisten tcp ${XVFB_ARGS:-}" \
            dbus-run-session -- bash "$0" "$@"
    fi
}

# Polls `$@` every tenth of a second until it succeeds, for at most $WAIT tenths (100).
until_true() {
    local tries=${WAIT:-100}
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Prints what process $1 shows to a screen reader: "x y w h<TAB>role<TAB>name" a line.
controls_of() { /usr/bin/python3 "$E2E_DIR/atspi_controls.py" "$1" 2>/dev/null; }

# The line of process $1's control of role $2 named $3, or whose name begins with "$3 :"
# (a painted band, a button with its keys).
control_line() {
    controls_of "$1" | awk -F'\t' -v role="$2" -v name="$3" \
        '$2 == role && ($3 == name || index($3, name " :") == 1) { print; exit }' | grep .
}

# Prints the screen coordinates "x y" of the middle of that control, once it shows.
control_centre() {
    local line box
    line=$(WAIT=${WAIT:-50} until_true control_line "$@" && control_line "$@") ||
        fail "process $1 shows no $2 \"$3\""
    read -r -a box <<<"${line%%$'\t'*}"
    echo "$((box[0] + box[2] / 2)) $((box[1] + box[3] / 2))"
}

# Prints the accessible name of that control.
control_name() { control_line "$@" | cut -f3; }

# Clicks that control.
click_control() {
    local xy
    xy=$(control_centre "$@")
    # shellcheck disable=SC2086
    xdotool mousemove $xy click 1
}

# Waits until process $1's control of role $2 is named exactly $3.
wait_name() {
    has_name() { [ "$(control_name "$1" "$2" "${3%% :*}")" = "$3" ]; }
    until_true has_name "$@" || fail "process $1: no $2 named \"$3\" (now \"$(control_name "$1" "$2" "${3%% :*}")\")"
}

# Waits for the window of process $1, shown and known to screen readers, and prints its id.
window_of() {
    local pid=$1 wid=""
    visible() { wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$wid" ]; }
    # Screen readers see its band buttons, whatever its language.
    laid_out() { controls_of "$pid" | grep -q $'\tcheck box\t'; }
    until_true visible || return 1
    WAIT=150 until_true laid_out || return 1
    echo "$wid"
}

# Waits up to $1 tenths of a second for the program's error box ("Erreur !") and prints its
# window id; prints nothing if none came.
error_box() {
    local box=""
    found() { box=$(xdotool search --onlyvisible --name '^Erreur !$' 2>/dev/null | head -n 1) && [ -n "$box" ]; }
    WAIT=$1 until_true found || true
    echo "$box"
}

# Closes the error box $1 from the keyboard and waits until it has gone.
close_error_box() {
    xdotool windowfocus --sync "$1" key Return
    gone() { ! xdotool search --onlyvisible --name '^Erreur !$' >/dev/null 2>&1; }
    until_true gone || fail "the error box did not close"
}

# Prints the colour of the screen pixel at $1, $2 as #RRGGBB.
pixel_at() {
    import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr 'a-f' 'A-F'
}

# Waits until the pixel at screen coordinates $1, $2 has colour $3.
wait_pixel() {
    has_colour() { [ "$(pixel_at "$1" "$2")" = "$3" ]; }
    until_true has_colour "$@" || fail "pixel at $1,$2 is $(pixel_at "$1" "$2"), expected $3"
}

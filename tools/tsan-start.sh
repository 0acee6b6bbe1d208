#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under ThreadSanitizer as the desktop starts it from its menu entry, with
# DESKTOP_STARTUP_ID set (which Qt's xcb plugin takes out of the environment while starting),
# on Xvfb, until its window shows; then ends it as a logout does. Fails on any report with a
# frame in the program's own code. Qt is not built with the sanitizer: tests/tsan.supp says
# what is suppressed inside it, and why.
# Usage: tools/tsan-start.sh   (after ./test.sh, which installs what is needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TINTAVEL_E2E_XVFB:-}" ]; then
    cd "$root"
    source tools/ensure-deps.sh
    tintavel_ensure_packages clang libclang-rt-14-dev
    build=${TINTAVEL_TSAN_BUILD_DIR:-build-tsan}
    CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTAVEL_WERROR=ON \
        -DTINTAVEL_TSAN=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target tintavel
    export TINTAVEL_E2E_XVFB=1 TINTAVEL_TSAN_PROGRAM="$root/$build/window/tintavel"
    exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" dbus-run-session -- bash "$0" "$@"
fi
source "$root/tests/e2e/x11_helpers.sh"
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT

export TSAN_OPTIONS="log_path=$scratch/report suppressions=$root/tests/tsan.supp print_suppressions=0 second_deadlock_stack=1"
DESKTOP_STARTUP_ID="tintavel-$$_TIME0" "${tagged[@]}" "$TINTAVEL_TSAN_PROGRAM" &
pid=$!
WAIT=600 window_of "$pid" >/dev/null || fail "no window under ThreadSanitizer"
sleep 2
kill -TERM "$pid"
wait "$pid" || true

# A report is the program's own where the first frame of one of its stacks, past the
# sanitizer's interceptors, lies in the program's sources.
python3 - "$scratch" <<'PY' || fail "ThreadSanitizer reports in the program's own code (above)"
import glob, re, sys
own = others = 0
for path in glob.glob(sys.argv[1] + "/report.*"):
    for report in open(path, errors="replace").read().split("WARNING: ThreadSanitizer")[1:]:
        mine = False
        for stack in re.split(r"\n\s*\n", report):
            for frame in re.findall(r"^\s+#\d+ (.*)$", stack, re.M):
                # An interceptor: linked into the program, no source line.
                if re.search(r" <null> \(tintavel\+", frame):
                    continue
                mine = mine or re.search(r"/(window|calculator|photo)/[\w.]+:\d+", frame) is not None
                break
        if mine:
            own += 1
            print("WARNING: ThreadSanitizer" + report, file=sys.stderr)
        else:
            others += 1
print(f"ThreadSanitizer: {own} reports in the program's own code, {others} inside Qt's threads")
sys.exit(1 if own else 0)
PY

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, reset and memory of the program against a bare Qt window of as many controls,
# on Xvfb (started and stopped here), then the Google Benchmark figures of the core and the
# repaint. Prints medians. Usage: bench/run.sh [runs]   (default 25)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-25}

if [ -z "${TINTAVEL_E2E_XVFB:-}" ]; then
    cd "$root"
    source tools/ensure-deps.sh
    tintavel_ensure_packages "${tintavel_build_packages[@]}" "${tintavel_test_packages[@]}" libbenchmark-dev
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTAVEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-bench --parallel "$(nproc)" >/dev/null
    # No D-Bus session for the timed starts, as the benchmark has always run them (the
    # README's history compares like with like; see bench/README.md for a session's cost).
    export TINTAVEL_E2E_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash "$0" "$@"
fi
source "$root/tests/e2e/x11_helpers.sh"
program="$root/build-bench/bench/tintavel_bench"
baseline="$root/build-bench/bench/baseline_bench"
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT
log="$scratch/frames.log"
export BENCH_FRAME_LOG=$log

# Timed starts run as a desktop starts the program: with no screen reader, so with the
# accessibility off (the tests turn it on to find controls by name).
timed=(env "TINTAVEL_TEST_TAG=$TEST_TAG")

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start to first frame: prints "<ms since kernel start> <ms since exec> <peak RSS kB>
# <ms at static initialisation> <ms once shown> <ms once complete>" (the last three since
# kernel start; complete: both windows are complete at their first frame).
start_once() {
    : >"$log"
    local before
    before=$(date +%s%N)
    BENCH_EXIT_AFTER_FRAME=1 "${timed[@]}" "$1" 2>/dev/null
    read -r _ realtime since rss loaded shown complete <"$log"
    echo "$since $(((realtime - before) / 1000))e-3 $rss $loaded $shown $complete"
}

for _ in 1 2 3; do start_once "$program" >/dev/null; start_once "$baseline" >/dev/null; done

: >"$scratch/pairs"
for i in $(seq "$runs"); do
    # Alternate which goes first, so that neither always finds the caches warmer.
    if [ $((i % 2)) -eq 0 ]; then
        p=$(start_once "$program"); b=$(start_once "$baseline")
    else
        b=$(start_once "$baseline"); p=$(start_once "$program")
    fi
    echo "$p $b" >>"$scratch/pairs"
done

# Reset: from the click on "RAZ" to the new instance's first frame. Where "RAZ" is, a screen
# reader says, once, in a D-Bus session of its own; the window opens at the same place.
# shellcheck disable=SC2016
raz=$(BENCH_EXIT_AFTER_FRAME=0 dbus-run-session -- bash -c '
    source "$1/tests/e2e/x11_helpers.sh"
    "${tagged[@]}" "$2" 2>/dev/null &
    window_of $! >/dev/null && control_centre $! "push button" "RAZ"
    kill $!' _ "$root" "$program" 2>/dev/null | tail -n 1) || fail "RAZ not found"
# (The accessibility services of that session write on its standard output too.)
: >"$scratch/resets"
for _ in $(seq "$runs"); do
    : >"$log"
    BENCH_EXIT_AFTER_FRAME=0 "${timed[@]}" "$program" 2>/dev/null &
    old=$!
    for _ in $(seq 200); do [ -s "$log" ] && break; sleep 0.02; done
    # shellcheck disable=SC2086
    xdotool mousemove $raz
    sleep 0.2
    : >"$log"
    click=$(date +%s%N)
    xdotool click 1
    for _ in $(seq 300); do [ -s "$log" ] && break; sleep 0.01; done
    wait "$old" 2>/dev/null || true
    read -r newpid realtime _ _ <"$log"
    [ "$newpid" != "$old" ] || fail "no new instance"
    wait_gone=0
    while kill -0 "$newpid" 2>/dev/null && [ $wait_gone -lt 200 ]; do sleep 0.02; wait_gone=$((wait_gone + 1)); done
    echo "$(((realtime - click) / 1000))e-3" >>"$scratch/resets"
done

col() { awk -v c="$1" '{ print $c }' "$scratch/pairs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ printf "%.6f\n", $a / $b }' "$scratch/pairs" | median; }
start_p=$(col 1); exec_p=$(col 2); rss_p=$(col 3); loaded_p=$(col 4); shown_p=$(col 5); 
start_b=$(col 7); exec_b=$(col 8); rss_b=$(col 9); loaded_b=$(col 10); shown_b=$(col 11); 
reset=$(median <"$scratch/resets")

startup_ratio=$(ratio 1 7)
memory_ratio=$(ratio 3 9)
reset_ratio=$(awk -v r="$reset" -v s="$start_p" 'BEGIN { printf "%.3f", r / s }')

# Each goal with the noise the README states for it: runs of the same code on this
# shared machine differ by that much. Prints the verdict and counts it.
verdict() { # ratio goal noise
    awk -v r="$1" -v g="$2" -v n="$3" 'BEGIN {
        if (r <= g) print "met"; else if (r <= g + n) print "within noise"; else print "MISSED" }'
}
startup_verdict=$(verdict "$startup_ratio" 1.10 0.03)
memory_verdict=$(verdict "$memory_ratio" 1.10 0.01)
reset_verdict=$(verdict "$reset_ratio" 1.40 0.10)
missed=0
within=0
for v in "$startup_verdict" "$memory_verdict" "$reset_verdict"; do
    case $v in
    MISSED) missed=$((missed + 1)) ;;
    "within noise") within=$((within + 1)) ;;
    esac
done

echo
echo "Runs: $runs pairs, alternated; medians."
row='%-42s %9s %9s %7s %8s  %s\n'
printf "$row" "" "program" "baseline" "ratio" "goal" "verdict"
printf "$row" "start-up, kernel start to first frame (ms)" "$(printf %.1f "$start_p")" \
    "$(printf %.1f "$start_b")" "$(printf %.3f "$startup_ratio")" "<= 1.10" \
    "$startup_verdict"
printf "$row" "start-up, exec to first frame (ms)" "$(printf %.1f "$exec_p")" \
    "$(printf %.1f "$exec_b")" "$(printf %.3f "$(ratio 2 8)")" "" ""
printf "$row" "peak resident memory (kB)" "$(printf %.0f "$rss_p")" "$(printf %.0f "$rss_b")" \
    "$(printf %.3f "$memory_ratio")" "<= 1.10" "$memory_verdict"
printf "$row" "reset, RAZ click to new first frame (ms)" "$(printf %.1f "$reset")" "" \
    "$reset_ratio" "<= 1.40" "$reset_verdict"
echo "(the reset's ratio is to the program's own start-up; noise allowed: 0.03 on start-up,"
echo " 0.01 on memory, 0.10 on the reset)"
printf '%-42s %9.1f %9.1f\n' "  of start-up: libraries loaded (ms)" "$loaded_p" "$loaded_b"
printf '%-42s %9.1f %9.1f\n' "  of start-up: window built and shown (ms)" "$shown_p" "$shown_b"
echo "(kernel start times count in ticks of $((1000 / $(getconf CLK_TCK))) ms)"
echo
if [ "$missed" -gt 0 ]; then
    echo "Verdict: $missed goal(s) missed by more than the noise."
elif [ "$within" -gt 0 ]; then
    echo "Verdict: every goal met within the noise ($within just over)."
else
    echo "Verdict: every goal met."
fi
echo
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/core_bench" --benchmark_min_time=0.5 2>/dev/null
[ "$missed" -eq 0 ]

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
    export TINTAVEL_E2E_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@"
fi
source "$root/tests/e2e/x11_helpers.sh"
program="$root/build-bench/bench/tintavel_bench"
baseline="$root/build-bench/bench/baseline_bench"
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT
log="$scratch/frames.log"
export BENCH_FRAME_LOG=$log

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start to first frame: prints "<ms since kernel start> <ms since exec> <peak RSS kB>
# <ms at static initialisation> <ms once shown> <ms once complete>" (the last three since
# kernel start; complete: the program's memo editor in place, the baseline at its frame).
start_once() {
    : >"$log"
    local before
    before=$(date +%s%N)
    BENCH_EXIT_AFTER_FRAME=1 "${tagged[@]}" "$1" 2>/dev/null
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

# Reset: from the click on "RAZ" to the new instance's first frame.
: >"$scratch/resets"
for _ in $(seq "$runs"); do
    : >"$log"
    BENCH_EXIT_AFTER_FRAME=0 "${tagged[@]}" "$program" 2>/dev/null &
    old=$!
    for _ in $(seq 200); do [ -s "$log" ] && break; sleep 0.02; done
    xdotool mousemove $((WIN_X + RAZ_X)) $((WIN_Y + RAZ_Y))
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
start_p=$(col 1); exec_p=$(col 2); rss_p=$(col 3); loaded_p=$(col 4); shown_p=$(col 5); complete_p=$(col 6)
start_b=$(col 7); exec_b=$(col 8); rss_b=$(col 9); loaded_b=$(col 10); shown_b=$(col 11); complete_b=$(col 12)
reset=$(median <"$scratch/resets")

echo
echo "Runs: $runs pairs, alternated; medians."
printf '%-44s %10s %10s %8s\n' "" "program" "baseline" "ratio"
printf '%-44s %10.1f %10.1f %8.3f\n' "start-up, kernel start to first frame (ms)" "$start_p" "$start_b" "$(ratio 1 7)"
printf '%-44s %10.1f %10.1f %8.3f\n' "start-up, exec to first frame (ms)" "$exec_p" "$exec_b" "$(ratio 2 8)"
printf '%-44s %10.0f %10.0f %8.3f\n' "peak resident memory (kB)" "$rss_p" "$rss_b" "$(ratio 3 9)"
printf '%-44s %10.1f %10s %8.3f\n' "reset, RAZ click to new first frame (ms)" "$reset" "" "$(awk -v r="$reset" -v s="$start_p" 'BEGIN { printf "%.3f", r / s }')"
echo "(the reset's ratio is to the program's own start-up)"
printf '%-44s %10.1f %10.1f\n' "  of start-up: libraries loaded (ms)" "$loaded_p" "$loaded_b"
printf '%-44s %10.1f %10.1f\n' "  of start-up: window built and shown (ms)" "$shown_p" "$shown_b"
printf '%-44s %10.1f %10.1f\n' "after it: window complete, editor built (ms)" "$complete_p" "$complete_b"
echo "(kernel start times count in ticks of $((1000 / $(getconf CLK_TCK))) ms)"
echo
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/core_bench" --benchmark_min_time=0.5 2>/dev/null

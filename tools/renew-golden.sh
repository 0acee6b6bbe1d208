#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the golden pictures of the window (tests/golden/*.png) on purpose, after a
# deliberate change of its looks. Look at every picture before committing.
#
# The test pins what the pictures depend on (platform, style, palette, fonts and their
# rendering, scale, language); this script refuses where they would still come out other
# than on the platform they were made for:
# - another Qt or other font files than tests/golden/PLATFORM records (a move to a new
#   platform is renewed with --new-platform, which records the new one);
# - an environment that changes them anyway: the pictures are drawn twice, in this
#   environment and in an empty one, and must come out the same.
# Usage: tools/renew-golden.sh [--new-platform] [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
new_platform=0
if [ "${1:-}" = --new-platform ]; then
    new_platform=1
    shift
fi
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target golden_test translations >/dev/null
test="$build/tests/golden_test"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
clean_env=(env -i PATH=/usr/bin:/bin HOME="$scratch/home" TMPDIR="$scratch")
mkdir -p "$scratch/home"

check=$(cd "$scratch" && "${clean_env[@]}" "$test" window:start 2>&1 || true)
if [ $new_platform = 0 ] && grep -q '^SKIP' <<<"$check"; then
    echo "renew-golden: this platform is not the one the pictures were made for:" >&2
    sed -n '/^SKIP/,/^Totals/p' <<<"$check" | sed '$d' >&2
    echo "renew-golden: renewing here would change every picture; if the project moves to" \
        "this platform, run again with --new-platform" >&2
    exit 1
fi

mkdir -p "$scratch/here" "$scratch/clean"
(cd "$scratch" && TINTAVEL_RENEW_GOLDEN="$scratch/here" "$test" >"$scratch/here.log" 2>&1) ||
    { cat "$scratch/here.log" >&2; exit 1; }
(cd "$scratch" && "${clean_env[@]}" TINTAVEL_RENEW_GOLDEN="$scratch/clean" "$test" \
    >"$scratch/clean.log" 2>&1) || { cat "$scratch/clean.log" >&2; exit 1; }
if ! diff -r "$scratch/here" "$scratch/clean" >/dev/null; then
    echo "renew-golden: the pictures drawn in this environment differ from those drawn in an" \
        "empty one:" >&2
    diff -rq "$scratch/here" "$scratch/clean" >&2 || true
    echo "renew-golden: something the test does not pin changes them; refusing" >&2
    exit 1
fi
cp "$scratch/clean"/* "$root/tests/golden/"
git -C "$root" status --short tests/golden

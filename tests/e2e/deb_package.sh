#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, unpacks it into a scratch root with dpkg -x, validates the desktop entry
# and the metainfo it installs, and runs the installed program on Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_helpers.sh"
ensure_xvfb "$@"
build=$1
id=$2
scratch=$(mktemp -d)
trap 'end_tagged; rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
# Qt Print Support comes through the print module, libheif through the HEIF module, by
# shlibdeps; Qt's decoders of WebP and TIFF are plugins, named.
for needed in libqt6widgets6 libqt6printsupport6 libheif1 fonts-liberation qt6-image-formats-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[[ "$depends" != *libqt6svg6* ]] || fail "the package depends on libqt6svg6, which the program never loads"
echo "$(basename "$deb"): Depends: $depends"

# Clean under lintian: no error, no warning.
tags=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $tags"
echo "lintian: no error, no warning"

root="$scratch/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "bad $size px icon"
done

program="$root/usr/bin/tintavel"
readelf -d "$program" | grep -qiE 'rpath|runpath' && fail "the program carries a run path"
file "$program" | grep -q ', stripped' || fail "the program is not stripped"
for page in "$share/man/man1/tintavel.1.gz" "$share/man/fr/man1/tintavel.1.gz"; do
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l - 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
for language in fr en en_US de es; do
    [ -s "$share/tintavel/translations/tintavel_$language.qm" ] || fail "no $language catalogue"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$share/doc/tintavel/copyright" || fail "no machine-readable copyright"
echo "stripped, no run path, manual pages in English and French, copyright, catalogues"

# The print module where the program looks for it, as stripped and as bare of run paths,
# with its entry; the installed program writes labels.
module=$(find "$root/usr/lib" -name tintavel_print.so)
[ -n "$module" ] && [ "$(dirname "$module")" = "$(dirname "$program")/../lib/$(gcc -print-multiarch)/tintavel" ] ||
    [ "$(realpath "$(dirname "$module")")" = "$(realpath "$root/usr/lib/$(gcc -print-multiarch)/tintavel")" ] ||
    fail "no print module in lib/$(gcc -print-multiarch)/tintavel: $module"
readelf -d "$module" | grep -qiE 'rpath|runpath' && fail "the print module carries a run path"
file "$module" | grep -q ', stripped' || fail "the print module is not stripped"
nm -D --defined-only "$module" | grep -qw tintavel_print || fail "the print module has no entry"
(cd "$scratch" && env -u DISPLAY "$program" --labels "4k7 E12:10-1k" --pdf labels.pdf) ||
    fail "the installed program writes no labels"
[ "$(pdfinfo "$scratch/labels.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "labels.pdf: not one page"
echo "print module: $(realpath --relative-to="$root" "$module"), stripped; labels written"

# The HEIF module beside it, alike; the installed program reads a phone's photo, and answers
# --help and --version with no display.
heif=$(dirname "$module")/tintavel_heif.so
[ -f "$heif" ] || fail "no HEIF module beside the print module"
readelf -d "$heif" | grep -qiE 'rpath|runpath' && fail "the HEIF module carries a run path"
file "$heif" | grep -q ', stripped' || fail "the HEIF module is not stripped"
for entry in tintavel_heif_decodes tintavel_heif_decode; do
    nm -D --defined-only "$heif" | grep -qw "$entry" || fail "the HEIF module has no $entry"
done
convert -size 800x600 xc:'#8a8f96' -fill '#e1c89b' -draw 'roundrectangle 300,270 500,330 20,20' \
    -fill '#e8d000' -draw 'rectangle 335,270 350,330' -fill '#7a2bb0' -draw 'rectangle 370,270 385,330' \
    -fill '#c81e1e' -draw 'rectangle 405,270 420,330' -fill '#b8962e' -draw 'rectangle 460,270 475,330' \
    PNG24:"$scratch/part.png"
heif-enc -q 90 -o "$scratch/part.heic" "$scratch/part.png" >/dev/null
read=$(env -u DISPLAY LANG=C.UTF-8 "$program" --read-photo "$scratch/part.heic" --ends 300,300,500,300) ||
    fail "the installed program reads no HEIC"
[[ "$read" == "4.70"* ]] || fail "a HEIC read as: $read"
env -u DISPLAY "$program" --help | grep -q -- '--read-photo' || fail "the installed program's --help"
[ "$(env -u DISPLAY "$program" --version | head -n 1)" = "tintavel 1.0.0" ] || fail "--version"
echo "HEIF module: stripped; a HEIC read; --help and --version"

# Starts the installed program in the given environment and checks its caption's start;
# leaves it running (pid, wid) for more checks.
start_installed() { # <language> <caption's start> <env assignments...>
    local language=$1 start=$2
    shift 2
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "${tagged[@]}" "$program" 2>/dev/null &
    pid=$!
    wid=$(window_of "$pid") || fail "the installed program shows no window in $language"
    caption=$(xdotool getwindowname "$wid")
    [[ "$caption" == "$start"* ]] || fail "$language caption is '$caption'"
}
end_installed() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The installed program finds its catalogue: English for an English desktop; German where
# the desktop prefers a language the program lacks, then German; French otherwise.
start_installed English "Tintavel 1% - by the Tintavel team" LANG=en_GB.UTF-8
end_installed
start_installed German "Tintavel 1 % - vom Tintavel-Team" LANG=pt_BR.UTF-8 LANGUAGE=pt_BR:de
end_installed
start_installed French "Tintavel à 1%" LANG=C
class=$(xprop -id "$wid" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
wanted=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$id.desktop")
[ "$class" = "$wanted" ] || fail "WM_CLASS '$class' does not match StartupWMClass '$wanted'"
echo "installed program runs: '$caption', WM_CLASS '$class'"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only when one is missing,
# so that a second run costs nothing. Sourced by run.sh and test.sh.

# qt6-image-formats-plugins: Qt's WebP and TIFF decoders, for the photos in those formats;
# qt6-translations-l10n: Qt's own texts (the file chooser, the text fields' menus) in the
# window's language; libheif-dev: phone photos (HEIC, AVIF).
tintavel_build_packages=(
    build-essential cmake qt6-base-dev libqt6svg6 qt6-svg-dev libxcb1-dev libicu-dev
    libfontconfig-dev qt6-l10n-tools qt6-image-formats-plugins qt6-translations-l10n libheif-dev
    fonts-liberation fonts-dejavu-core file
)
tintavel_test_packages=(
    googletest libgtest-dev locales xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick procps
    patchelf
    valgrind desktop-file-utils appstream lintian man-db file poppler-utils
    dbus-daemon at-spi2-core python3-pyatspi
    libheif-examples
)

tintavel_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

tintavel_ensure_packages() {
    local missing
    mapfile -t missing < <(tintavel_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# The result test runs under a French locale, where printf writes a decimal comma.
tintavel_ensure_french_locale() {
    locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
}

# The one configuration both commands build with (the same build type and warnings, so
# that neither rebuilds what the other built); the tests only where they are to run.
# Usage: tintavel_configure BUILD-DIR ON|OFF
tintavel_configure() {
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTAVEL_WERROR=ON \
        -DBUILD_TESTING="$2" >/dev/null
}

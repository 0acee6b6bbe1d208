#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The golden pictures hold in a developer's environment that would change every one of
# them unpinned: another style, theme, platform, scale and language, and a user font
# configuration with subpixel rendering and full hinting.
# Usage: golden_pinned.sh GOLDEN-TEST
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/fontconfig"
cat >"$scratch/fontconfig/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
CONF
cd "$scratch"
exec env QT_STYLE_OVERRIDE=windows QT_QPA_PLATFORMTHEME=gtk3 QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR=2 QT_FONT_DPI=144 LANG=en_GB.UTF-8 LANGUAGE=en XDG_CONFIG_HOME="$scratch" \
    FONTCONFIG_FILE="$scratch/fontconfig/fonts.conf" "$1"

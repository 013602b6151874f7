#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNGs for every hicolor size from its SVG (rsvg-convert, librsvg2-bin). The PNGs are
# committed beside the SVG, so building needs no SVG renderer; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" scalable/apps/tellerwerk.svg --output "${size}x${size}/apps/tellerwerk.png"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures in docs/ anew from the example business: the window on a virtual display (Xvfb) with an empty
# data folder, and pages of printouts written by tellerwerk-cli.
#
#     scripts/screenshots.sh [BUILD_DIR [FOLDER]]     (defaults: build-test, docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
out=$(realpath "${2:-docs}")
cmake --build "$build" --target tellerwerk-screenshots tellerwerk-cli demo

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
demo="$home/beispielbetrieb.zat"
cp "$build/tools/beispielbetrieb.zat" "$demo"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x800x24" "$build/tools/tellerwerk-screenshots" "$demo" "$out"

# Printouts: the ingredient list, the evaluation over three years (landscape, in bands of columns), the diagram over
# fourteen months (its month captions turned) and the calculation of 40 Schnitzel with what to buy.
cli="$build/src/cli/tellerwerk-cli"
page() { pdftoppm -png -r 60 -f "$2" -l "$2" -singlefile "$home/$1.pdf" "$out/$3"; }
"$cli" print ingredients "$demo" --pdf "$home/liste.pdf" --locale de_DE
page liste 1 druck-liste
"$cli" print evaluation "$demo" --pdf "$home/auswertung.pdf" --locale de_DE --from 2025-01-01 --to 2027-12-31
page auswertung 1 druck-auswertung
page auswertung 3 druck-auswertung-band2
"$cli" print diagram "$demo" --pdf "$home/diagramm.pdf" --locale de_DE --from 2026-01-01 --to 2027-02-28 --row 1
page diagramm 1 druck-diagramm
"$cli" print calculation "$demo" --pdf "$home/kalkulation.pdf" --locale de_DE --recipe 2 --portions 40
page kalkulation 1 druck-kalkulation
"$cli" print allergens "$demo" --pdf "$home/allergene.pdf" --locale de_DE
page allergene 1 druck-allergene
"$cli" print menu-card "$demo" --pdf "$home/speisekarte.pdf" --locale de_DE
page speisekarte 1 druck-speisekarte
echo "Bilder in $out"

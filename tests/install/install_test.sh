#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what the desktop finds there: both programs, a valid desktop
# entry that opens .zat files, a file type that knows them by name, the icon in every size and a man page that
# renders and describes every command of the tool.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?"usage: install_test.sh BUILD_DIR"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
share=$prefix/share

fail() {
  echo "install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}

for program in tellerwerk tellerwerk-cli; do
  [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done

# The example business and the handbook with its pictures, where the window looks for them.
"$prefix/bin/tellerwerk-cli" info "$share/tellerwerk/beispielbetrieb.zat" | grep -q "^recipes: 13$" ||
  fail "the example business is missing or unreadable"
grep -q "<title>Tellerwerk – Handbuch</title>" "$share/tellerwerk/handbuch/handbuch.html" || fail "the handbook is missing"
[ -f "$share/tellerwerk/handbuch/hauptfenster.png" ] || fail "the handbook's pictures are missing"
# A prefix of a user's own gets no icon cache: it would hide the icons other programs put there later.
[ ! -e "$share/icons/hicolor/icon-theme.cache" ] || fail "the install wrote an icon cache into a prefix without a theme"
appstreamcli validate --no-net "$share/metainfo/de.brenkow.tellerwerk.metainfo.xml" >"$work/metainfo.log" 2>&1 ||
  fail "the AppStream data is not valid: $(cat "$work/metainfo.log")"

desktop=$share/applications/tellerwerk.desktop
problems=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $problems"
[ -z "$problems" ] || fail "desktop-file-validate: $problems"
# The install refreshed the desktop's list of which program opens which type.
grep -qx 'application/x-tellerwerk=tellerwerk.desktop;' "$share/applications/mimeinfo.cache" ||
  fail "the desktop entry does not open application/x-tellerwerk"

mime=$share/mime/packages/tellerwerk.xml
xmllint --noout "$mime" || fail "the file type's XML is not well-formed"
# A database of our type alone: update-mime-database takes it without a word, and a .zat file is of our type
# whatever its first bytes, while another name is not.
mkdir -p "$work/types/mime/packages"
cp "$mime" "$work/types/mime/packages/"
complaints=$(XDG_DATA_HOME=$work/types XDG_DATA_DIRS=$work/types update-mime-database "$work/types/mime" 2>&1 >/dev/null) || fail "update-mime-database: $complaints"
[ -z "$complaints" ] || fail "update-mime-database: $complaints"
content_type() {
  XDG_DATA_HOME=$work/types XDG_DATA_DIRS=$work/types gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
printf '\002\000\000\000' >"$work/betrieb.zat"
cp "$work/betrieb.zat" "$work/betrieb.dat"
[ "$(content_type "$work/betrieb.zat")" = application/x-tellerwerk ] || fail "a .zat file is not application/x-tellerwerk"
[ "$(content_type "$work/betrieb.dat")" != application/x-tellerwerk ] || fail "a .dat file is application/x-tellerwerk"

for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tellerwerk.png
  [ -f "$icon" ] || fail "no icon of ${size} px"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "the icon of ${size} px is $(file -b "$icon")"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/tellerwerk.svg" || fail "the scalable icon is not well-formed"

for program in tellerwerk tellerwerk-cli; do
  gzip -dc "$share/man/man1/$program.1.gz" >"$work/$program.1" || fail "the man page of $program is missing"
  groff -k -man -Tutf8 -ww -P -cbou "$work/$program.1" >"$work/$program.txt" 2>"$work/page.warnings" ||
    fail "groff cannot render the man page of $program"
  [ ! -s "$work/page.warnings" ] || fail "groff warns on the man page of $program: $(cat "$work/page.warnings")"
done
cp "$work/tellerwerk-cli.txt" "$work/page.txt"
mapfile -t commands < <("$prefix/bin/tellerwerk-cli" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[ ${#commands[@]} -gt 0 ] || fail "tellerwerk-cli --help lists no commands"
for command in "${commands[@]}"; do
  grep -q "^       $command " "$work/page.txt" || fail "the man page does not describe the command $command"
done
for option in --help --locale --pdf; do
  grep -q -- "$option" "$work/page.txt" || fail "the man page does not name the option $option"
done

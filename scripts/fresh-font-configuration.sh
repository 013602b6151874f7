# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the memory sweeps.
# Fontconfig that runs short of memory takes a font folder's cache for missing and writes the folder's fonts anew, as
# none when it cannot read them, into the first cache folder it may write: each run gets a configuration whose first
# cache folder is a fresh one of its own, so no run empties the system's font cache.
fresh_font_configuration() { # FOLDER
  rm -rf "$1/fontconfig-cache"
  cat >"$1/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>$1/fontconfig-cache</cachedir>
  <include>${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
</fontconfig>
EOF
  echo "$1/fonts.conf"
}

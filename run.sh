#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the program optimised (not the tests and benchmarks), then
#   ./run.sh [DATEN.zat]          starts it, with the data file if one is named;
#   ./run.sh --install [PREFIX]   installs the programs, desktop entry, file type, icons and man page into PREFIX
#                                 (default ~/.local; a system prefix such as /usr needs the rights to write there);
#   ./run.sh --uninstall [PREFIX] removes what --install put into PREFIX (default ~/.local);
#   ./run.sh --package            makes the Debian package and prints where it is.
set -euo pipefail
cd "$(dirname "$0")"

# The list of what --install put into a prefix, kept there so that --uninstall needs no build folder.
installed_list() { echo "$1/share/tellerwerk/installierte-dateien.txt"; }

if [ "${1:-}" = "--uninstall" ]; then
  prefix=$(realpath -m "${2:-$HOME/.local}")
  list=$(installed_list "$prefix")
  if [ ! -f "$list" ]; then
    echo "In $prefix ist nichts von ./run.sh --install installiert ($list fehlt)." >&2
    exit 1
  fi
  while IFS= read -r file; do
    case "$file" in
      "$prefix"/*) rm -f -- "$file" ;;
      *) echo "Übersprungen, liegt nicht unter $prefix: $file" >&2 ;;
    esac
  done < "$list"
  rm -f -- "$list"
  # The program's own folders go once empty; shared ones (applications, icons, man1) stay.
  for dir in share/tellerwerk/handbuch share/tellerwerk share/doc/tellerwerk; do
    [ -d "$prefix/$dir" ] && rmdir --ignore-fail-on-non-empty -- "$prefix/$dir"
  done
  cmake -DCMAKE_INSTALL_PREFIX="$prefix" -DTW_DATA_DIR=share -P cmake/refresh-desktop-caches.cmake
  echo "Tellerwerk wurde aus $prefix entfernt."
  exit 0
fi

./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF -DTW_BUILD_BENCH=OFF

case "${1:-}" in
  --install)
    prefix=$(realpath -m "${2:-$HOME/.local}")
    cmake --build build
    cmake --install build --prefix "$prefix"
    list=$(installed_list "$prefix")
    { cat build/install_manifest.txt; echo; echo "$list"; } | grep -v '^$' > "$list"
    case ":$PATH:" in
      *":$prefix/bin:"*) ;;
      *) echo "Note: $prefix/bin is not in PATH; the desktop entry starts tellerwerk once it is (log in again)." ;;
    esac
    ;;
  --package)
    cmake --build build
    cpack --config build/CPackConfig.cmake -B build/package
    echo "Package: $(realpath build/package/tellerwerk_*.deb)"
    ;;
  *)
    cmake --build build --target tellerwerk
    exec build/src/ui/shell/tellerwerk "$@"
    ;;
esac

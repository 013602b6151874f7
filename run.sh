#!/usr/bin/env bash
# Installs what is missing and builds the program optimised (not the tests and benchmarks), then
#   ./run.sh [DATEN.zat]          starts it, with the data file if one is named;
#   ./run.sh --install [PREFIX]   installs the programs, desktop entry, file type, icons and man page into PREFIX
#                                 (default ~/.local; a system prefix such as /usr needs the rights to write there);
#   ./run.sh --package            makes the Debian package and prints where it is.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF -DTW_BUILD_BENCH=OFF

case "${1:-}" in
  --install)
    prefix=$(realpath -m "${2:-$HOME/.local}")
    cmake --build build
    cmake --install build --prefix "$prefix"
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

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when they are missing:
#   scripts/setup.sh [--tests]
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libxxhash-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-lato qt6-translations-l10n xvfb xauth poppler-utils clang libclang-rt-14-dev
          clang-format clang-tidy
          # installing and packaging: the desktop's tools that check and refresh the installed files, the man page's
          # renderer, dpkg-shlibdeps and file for cpack's .deb, rsvg-convert for scripts/make-icons.sh, appstreamcli for the
          # software centres' description
          desktop-file-utils shared-mime-info libglib2.0-bin libxml2-utils groff-base file dpkg-dev librsvg2-bin appstream)
# With --tests also what only the tests need: the Windows half of the file and lock calls is built with MinGW-w64
# and its test run under Wine (together about 175 MB to download and 1.1 GB installed, 16 s on the development
# machine), which building and running the program does without; lintian checks the Debian package.
if [ "${1:-}" = "--tests" ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine64 lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then start again:  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

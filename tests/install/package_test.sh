#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build directory with cpack and checks that it holds the programs and the desktop
# files under /usr, no cache of the packaging machine's desktop, and that it depends on Qt 6's libraries and platform
# plugins.
#   tests/install/package_test.sh BUILD_DIR
set -euo pipefail
build=${1:?"usage: package_test.sh BUILD_DIR"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
packages=("$work"/tellerwerk_*.deb)
[ -f "${packages[0]}" ] || fail "cpack made no tellerwerk_*.deb"
deb=${packages[0]}

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
expected=(./usr/bin/tellerwerk ./usr/bin/tellerwerk-cli ./usr/share/applications/tellerwerk.desktop
          ./usr/share/mime/packages/tellerwerk.xml ./usr/share/man/man1/tellerwerk-cli.1.gz
          ./usr/share/man/man1/tellerwerk.1.gz ./usr/share/icons/hicolor/scalable/apps/tellerwerk.svg
          ./usr/share/tellerwerk/beispielbetrieb.zat ./usr/share/tellerwerk/handbuch/handbuch.html
          ./usr/share/doc/tellerwerk/changelog.gz ./usr/share/doc/tellerwerk/copyright
          ./usr/share/metainfo/de.brenkow.tellerwerk.metainfo.xml)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/tellerwerk.png")
done
for path in "${expected[@]}"; do
  grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
! grep -E '(mimeinfo\.cache|icon-theme\.cache|/mime/mime\.cache)$' "$work/contents" ||
  fail "the package carries desktop caches, which dpkg's triggers make"

[ "$(dpkg-deb -f "$deb" Package)" = tellerwerk ] || fail "the package is not named tellerwerk"
# The version rises with every commit; the changelog's newest entry names it.
version=$(dpkg-deb -f "$deb" Version)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+(\+git[0-9]+)?$ ]] || fail "the package's version is $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tellerwerk/changelog.gz | gzip -dc >"$work/changelog"
head -1 "$work/changelog" | grep -qF "tellerwerk ($version) " || fail "the changelog starts with $(head -1 "$work/changelog")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libxxhash0 qt6-qpa-plugins; do
  grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

# Debian's own check of the package: no error and no warning (the informational tags that stay are explained in
# docs/packaging.md).
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
fi

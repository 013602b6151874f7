#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a user would meet it, on a fresh minimal Debian system made with debootstrap from
# this machine's Debian mirror: installs it with apt-get, starts the window headless on the example business, runs
# tellerwerk-cli --help, checks the file type, upgrades to a build one commit newer and checks that its program is
# the one installed, then purges the package and checks that nothing is left. Needs root (debootstrap, chroot) and
# the network to the mirror; takes some minutes, so it is not part of ./test.sh.
#   scripts/check-package.sh [SUITE]    (default: this machine's, e.g. bookworm)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "check-package.sh needs root (debootstrap and chroot)" >&2; exit 1; }
./scripts/setup.sh
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

suite=${1:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/*$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 ~ /debian\/?$/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
mirror=${mirror:-http://deb.debian.org/debian}

work=$(mktemp -d /var/tmp/tellerwerk-check.XXXXXX)
root=$work/root
cleanup() {
  for mount in dev/pts dev proc sys; do
    mountpoint -q "$root/$mount" 2>/dev/null && umount -l "$root/$mount"
  done
  rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== $*"; }
fail() { echo "check-package: $*" >&2; exit 1; }

# Two packages from a clone of this checkout: as it is, and one commit later, so that the second has the higher
# version; the second build compiles only what names the version.
step "building the package twice (a clone of HEAD and one commit later)"
git clone -q . "$work/source"
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF \
      -DTW_BUILD_BENCH=OFF >"$work/cmake.log"
cmake --build "$work/build" >"$work/build.log"
cpack --config "$work/build/CPackConfig.cmake" -B "$work/first" >"$work/cpack.log"
git -C "$work/source" -c user.name=check -c user.email=check@localhost commit -q --allow-empty -m "A newer build"
cmake -S "$work/source" -B "$work/build" >>"$work/cmake.log"
cmake --build "$work/build" >>"$work/build.log"
cpack --config "$work/build/CPackConfig.cmake" -B "$work/second" >>"$work/cpack.log"
first=$(ls "$work"/first/tellerwerk_*.deb)
second=$(ls "$work"/second/tellerwerk_*.deb)
first_version=$(dpkg-deb -f "$first" Version)
second_version=$(dpkg-deb -f "$second" Version)
dpkg --compare-versions "$second_version" gt "$first_version" ||
  fail "the newer build's version $second_version is not above $first_version"
echo "   $first_version, then $second_version"

step "a minimal $suite from $mirror"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$first" "$root/tmp/first.deb"
cp "$second" "$root/tmp/second.deb"
inside() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

step "apt-get install of $first_version"
inside apt-get update -qq
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/first.deb >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log" >&2; fail "apt-get install failed"; }
[ "$(inside dpkg-query -W -f='${Version}' tellerwerk)" = "$first_version" ] || fail "$first_version is not installed"
inside dpkg -L tellerwerk >"$work/files"

# A copy in the home folder, as a user keeps one: the window locks the file it opens beside it.
step "the window, headless, on a copy of the example business"
inside sh -c 'cp /usr/share/tellerwerk/beispielbetrieb.zat /root/beispiel.zat &&
  QT_QPA_PLATFORM=offscreen timeout -s TERM 8 tellerwerk /root/beispiel.zat' >"$work/window.log" 2>&1 &&
  status=0 || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "the window ended by itself with $status"; }
inside tellerwerk-cli info /root/.local/share/Brenkow/Tellerwerk/zutaten.dat >"$work/info.txt"
grep -q '^recipes: 13$' "$work/info.txt" || fail "the window did not take the example business into its working copy"

step "tellerwerk-cli --help, the version"
# Printed into files first: grep -q ends a pipe early, which pipefail would take for the program's failure.
inside tellerwerk-cli --help >"$work/help.txt"
grep -q "tellerwerk-cli" "$work/help.txt" || fail "tellerwerk-cli --help printed no help"
inside tellerwerk --version >"$work/version.txt"
grep -qF "$first_version" "$work/version.txt" || fail "tellerwerk --version says $(cat "$work/version.txt")"

step "the file type"
inside grep -q 'application/x-tellerwerk:\*\.zat' /usr/share/mime/globs2 ||
  fail "the desktop's file types do not know .zat (update-mime-database's trigger)"
inside grep -q 'MimeType=application/x-tellerwerk;' /usr/share/applications/tellerwerk.desktop ||
  fail "the desktop entry does not open .zat files"

step "upgrade to $second_version"
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/second.deb >"$work/upgrade.log" 2>&1 ||
  { tail -20 "$work/upgrade.log" >&2; fail "the upgrade failed"; }
[ "$(inside dpkg-query -W -f='${Version}' tellerwerk)" = "$second_version" ] || fail "$second_version is not installed"
inside tellerwerk --version >"$work/version.txt"
grep -qF "$second_version" "$work/version.txt" || fail "the installed program says $(cat "$work/version.txt")"

step "purge"
inside env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tellerwerk >"$work/purge.log" 2>&1 ||
  { tail -20 "$work/purge.log" >&2; fail "the purge failed"; }
left=()
while IFS= read -r path; do
  [ -f "$root$path" ] && left+=("$path")
done <"$work/files"
[ -d "$root/usr/share/tellerwerk" ] && left+=(/usr/share/tellerwerk)
[ -d "$root/usr/share/doc/tellerwerk" ] && left+=(/usr/share/doc/tellerwerk)
[ ${#left[@]} -eq 0 ] || fail "the purge left: ${left[*]}"

echo "check-package: $first_version installed, started, upgraded to $second_version and purged on a fresh $suite"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks what the desktop needs: the
# program, a valid desktop entry, the icon in the hicolor theme and valid AppStream
# metadata with the licence; then builds the Debian package, checks its contents and
# dependencies, that Debian's checker finds nothing in it and that it is the same bytes
# when made again; and that every file of the sources says its licence.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
[ -x "$prefix/bin/sorato" ] || fail "no bin/sorato"
desktop=$prefix/share/applications/org.sorato.sorato.desktop
metainfo=$prefix/share/metainfo/org.sorato.sorato.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'Name=ソラト' "$desktop" || fail "desktop entry: name"
grep -qx 'Categories=Game;Education;' "$desktop" || fail "desktop entry: categories"
LC_ALL=C.UTF-8 grep -q '^Comment=.*言葉' "$desktop" || fail "desktop entry: no Japanese comment"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $png"
done
appstreamcli validate --pedantic --no-net "$metainfo" || fail "AppStream metadata"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "AppStream metadata: no licence"
echo "ok   installed into a prefix; desktop entry, icons and metadata valid"

packages=$(mktemp -d)
scripts=$(dirname "$0")/../scripts
(umask 077 && TZ=Asia/Tokyo "$scripts/deb.sh" "$build" "$packages/a") || fail "the package"
"$scripts/deb.sh" "$build" "$packages" || fail "the package"
deb=$(ls "$packages"/sorato_*.deb) || fail "no .deb"
cmp "$deb" "$packages"/a/sorato_*.deb || fail "the package differs when made again"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic; do
  case $depends in *"$needed"*) ;; *) fail "the package does not depend on $needed: $depends" ;; esac
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/games/sorato ./usr/share/man/man6/sorato.6.gz ./usr/share/doc/sorato/copyright \
            ./usr/share/doc/sorato/changelog.gz ./usr/share/applications/org.sorato.sorato.desktop \
            ./usr/share/metainfo/org.sorato.sorato.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/org.sorato.sorato.png; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'root privileges' && fail "lintian: see above"
rm -rf "$packages"
echo "ok   $(basename "$deb"): depends on $depends; the same bytes made again; lintian finds nothing"

(cd "$(dirname "$0")/.." && reuse lint >"$prefix/reuse" 2>&1) || { cat "$prefix/reuse"; fail "reuse lint"; }
echo "ok   reuse lint: every file says its licence"

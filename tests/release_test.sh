#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# scripts/release.sh, after the native, page and Windows builds: bad input changes
# nothing; then, with a throw-away certificate and minisign key made here, a release
# made twice (another folder, time zone and umask) gives the same bytes, every signature
# verifies and fails for a changed byte, and every file names the project's version.
set -u
cd "$(dirname "$0")/.."
root=$PWD
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; wineserver -k 2>/dev/null' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)

keys=$tmp/keys
mkdir "$keys"
echo "a passphrase" >"$keys/pass"
echo "another one" >"$keys/wrong"
openssl req -x509 -newkey rsa:2048 -days 30 -subj "/CN=sorato test" -keyout "$keys/key.pem" \
  -out "$keys/cert.pem" -passout "file:$keys/pass" 2>/dev/null &&
  openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -passin "file:$keys/pass" \
    -passout "pass:a passphrase" -out "$keys/sign.pfx" &&
  printf 'a passphrase\na passphrase\n' | minisign -G -p "$keys/mini.pub" -s "$keys/mini.key" >/dev/null 2>&1 ||
  fail "could not make the throw-away keys"
export SORATO_SIGN_PFX=$keys/sign.pfx SORATO_SIGN_PASSFILE=$keys/pass SORATO_MINISIGN_KEY=$keys/mini.key \
       SORATO_MINISIGN_PASSFILE=$keys/pass

# Bad input: a clear error, and nothing made.
refused() {  # WHAT EXPECTED-MESSAGE COMMAND...
  local what=$1 expected=$2
  shift 2
  "$@" >"$tmp/out" 2>&1 && fail "$what: released"
  grep -q "$expected" "$tmp/out" || fail "$what: said $(cat "$tmp/out")"
  [ ! -e "$tmp/none" ] || fail "$what: left $(ls -R "$tmp/none")"
  echo "ok   $what: refused ($(grep -m1 "$expected" "$tmp/out"))"
}
# (in a clean clone, which these refuse before they build anything)
git clone -q "$root" "$tmp/clone" && echo change >>"$tmp/clone/README.md"
release=$tmp/clone/scripts/release.sh
refused "a tree with a change" "uncommitted changes" "$release" "$tmp/none"
git -C "$tmp/clone" checkout -q README.md
refused "a time that is no number" "SOURCE_DATE_EPOCH must be a number" env SOURCE_DATE_EPOCH=12x "$release" "$tmp/none"
refused "a missing certificate" "cannot read" env SORATO_SIGN_PFX="$keys/none.pfx" "$release" "$tmp/none"
refused "a wrong passphrase" "does not open" env SORATO_SIGN_PASSFILE="$keys/wrong" "$release" "$tmp/none"
refused "a wrong minisign passphrase" "cannot sign" env SORATO_MINISIGN_PASSFILE="$keys/wrong" "$release" "$tmp/none"

if [ -n "$(git status --porcelain)" ]; then
  echo "release: no release made, this tree has uncommitted changes (CI's clean clone makes it)"
  exit 0
fi
(umask 077 && TZ=Asia/Tokyo scripts/release.sh "$tmp/a") >"$tmp/out" 2>&1 || fail "release: $(cat "$tmp/out")"
(umask 022 && TZ=America/New_York scripts/release.sh "$tmp/b") >"$tmp/out" 2>&1 || fail "release again: $(cat "$tmp/out")"
dist=$tmp/a/sorato-$version
names="RELEASE-NOTES.md SHA256SUMS SHA256SUMS.minisig sorato-drive.exe sorato-page-$version.tar.gz sorato-setup.exe sorato-windows.zip sorato.exe sorato.html sorato.msi sorato_${version}_amd64.deb"
[ "$(ls "$dist" | LC_ALL=C sort | tr '\n' ' ')" = "$names " ] || fail "the release holds: $(ls "$dist")"
for f in $names; do
  cmp -s "$dist/$f" "$tmp/b/sorato-$version/$f" || fail "$f differs when made again"
done
echo "ok   the release, made twice (another folder, time zone and umask): the same bytes, $names"

# The signatures: each verifies, and fails for one changed byte.
export WINEPREFIX=$root/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
msiinfo extract "$dist/sorato.msi" Binary.SoratoActions >"$tmp/actions.dll"
wine "$dist/sorato-setup.exe" /S '/D=C:\release-test' && wineserver -w
cp "$WINEPREFIX/drive_c/release-test/uninstall.exe" "$tmp/uninstall.exe" || fail "the installer installed nothing"
wine 'C:\release-test\uninstall.exe' /S '_?=C:\release-test' && wineserver -w
rm -rf "$WINEPREFIX/drive_c/release-test"
for f in "$dist/sorato.exe" "$dist/sorato-drive.exe" "$dist/sorato-setup.exe" "$dist/sorato.msi" "$tmp/actions.dll" "$tmp/uninstall.exe"; do
  osslsigncode verify -CAfile "$keys/cert.pem" -in "$f" >"$tmp/out" 2>&1 || fail "$(basename "$f") is not signed: $(tail -3 "$tmp/out")"
  cp "$f" "$tmp/changed"
  printf '\xff' | dd of="$tmp/changed" bs=1 seek=20000 conv=notrunc 2>/dev/null
  ! osslsigncode verify -CAfile "$keys/cert.pem" -in "$tmp/changed" >/dev/null 2>&1 || fail "$(basename "$f") changed still verifies"
done
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not hold"
minisign -Vm "$dist/SHA256SUMS" -p "$keys/mini.pub" >/dev/null || fail "SHA256SUMS.minisig does not verify"
sed 's/^./0/' "$dist/SHA256SUMS" >"$tmp/SHA256SUMS" && cp "$dist/SHA256SUMS.minisig" "$tmp/"
! minisign -Vm "$tmp/SHA256SUMS" -p "$keys/mini.pub" >/dev/null 2>&1 || fail "a changed SHA256SUMS verifies"
echo "ok   signed: the programs, the installer and its uninstaller, the package and its custom action (Authenticode), SHA256SUMS (minisign); a changed byte fails each"

# One version in every file; no path of the build in the programs.
dpkg-deb -x "$dist/sorato_${version}_amd64.deb" "$tmp/deb"
named=("deb $(dpkg-deb -f "$dist/sorato_${version}_amd64.deb" Version)"
       "Debian changelog $(zcat "$tmp/deb/usr/share/doc/sorato/changelog.gz" | sed -n '1s/^sorato (\(.*\)).*/\1/p')"
       "AppStream $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$tmp/deb/usr/share/metainfo/org.sorato.sorato.metainfo.xml" | head -1)"
       "MSI $(msiinfo export "$dist/sorato.msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')"
       "notes $(sed -n '1s/^## \([^ ]*\).*/\1/p' "$dist/RELEASE-NOTES.md")")
for exe in sorato.exe sorato-drive.exe sorato-setup.exe; do
  named+=("$exe $(strings -el "$dist/$exe" | grep -A1 -x ProductVersion | tail -1)")
done
for what in "${named[@]}"; do
  [ "${what##* }" = "$version" ] || fail "the $what, not $version"
done
for program in build/sorato "$dist/sorato.exe" "$dist/sorato-drive.exe"; do  # (build/sorato with its line tables)
  ! grep -aq "$root" "$program" || fail "$(basename "$program") holds the build's path $root"
done
echo "ok   $version in each: ${named[*]}; no build path in the programs"

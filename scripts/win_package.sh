#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# What is handed out for Windows, made from a Windows build: `scripts/win_package.sh
# BUILD OUT [VERSION]` writes into OUT sorato.exe and sorato-drive.exe, the zip of the
# program alone, the per-user installer, the Windows Installer package and their
# SHA256SUMS (the version that of the build, or VERSION).  The same build and time
# (scripts/epoch.sh) give the same bytes, in any folder, time zone or umask.
#
# With SORATO_SIGN_PFX (a PKCS#12 certificate and key) and SORATO_SIGN_PASSFILE (a file
# holding its passphrase), and SORATO_SIGN_TIMESTAMP (a time-stamping server's address)
# if given, every program is signed with Authenticode: the two programs, the installer
# and the uninstaller it writes, the package's custom action and the package.  Signed
# files go into a folder of their own (OUT not BUILD); nothing reaches OUT unless all of
# it was made and signed.
set -euo pipefail
umask 022
die() { echo "win_package: $*" >&2; exit 1; }

# Signs one file in place (the installer's own steps call this too, as --sign FILE).
sign() {
  osslsigncode sign -pkcs12 "$SORATO_SIGN_PFX" -readpass "$SORATO_SIGN_PASSFILE" -n "ソラト" -h sha256 \
    -time "$(scripts/epoch.sh)" ${SORATO_SIGN_TIMESTAMP:+-ts "$SORATO_SIGN_TIMESTAMP"} \
    -in "$1" -out "$1.signed" >"$1.log" 2>&1 || { cat "$1.log" >&2; die "signing $(basename "$1") failed"; }
  rm "$1.log"
  mv "$1.signed" "$1"
}
cd "$(dirname "$0")/.."
root=$PWD
if [ "${1:-}" = --sign ]; then sign "$2"; exit; fi

# Whether the key opens with its passphrase (--check: that alone, before a release builds).
check_key() {
  [ -r "$SORATO_SIGN_PFX" ] || die "SORATO_SIGN_PFX: cannot read '$SORATO_SIGN_PFX'"
  [ -n "${SORATO_SIGN_PASSFILE:-}" ] && [ -r "$SORATO_SIGN_PASSFILE" ] ||
    die "SORATO_SIGN_PASSFILE: cannot read '${SORATO_SIGN_PASSFILE:-}' (the file holding the key's passphrase)"
  openssl pkcs12 -in "$SORATO_SIGN_PFX" -passin "file:$SORATO_SIGN_PASSFILE" -nokeys -noout 2>/dev/null ||
    die "the passphrase in $SORATO_SIGN_PASSFILE does not open $SORATO_SIGN_PFX"
}
if [ "${1:-}" = --check ]; then [ -z "${SORATO_SIGN_PFX:-}" ] || check_key; exit; fi
[ $# -ge 2 ] || die "usage: scripts/win_package.sh BUILD OUT [VERSION]"

build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
version=${3:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")}
epoch=$(scripts/epoch.sh)
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

signing=""
if [ -n "${SORATO_SIGN_PFX:-}" ]; then
  [ "$out" != "$build" ] || die "signed files go into a folder of their own, not the build's"
  check_key
  export SORATO_SIGN_PFX SORATO_SIGN_PASSFILE SORATO_SIGN_TIMESTAMP
  signing=1
  echo "win_package: signed with Authenticode by $SORATO_SIGN_PFX${SORATO_SIGN_TIMESTAMP:+, time-stamped by $SORATO_SIGN_TIMESTAMP}"
else
  echo "win_package: unsigned (SORATO_SIGN_PFX is not set)"
fi
maybe_sign() { [ -z "$signing" ] || sign "$1"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for exe in sorato.exe sorato-drive.exe sorato-msi.dll; do
  cp "$build/$exe" "$work/"
  chmod 755 "$work/$exe"
  maybe_sign "$work/$exe"
  touch -d "@$epoch" "$work/$exe"
done

# The program alone in a zip (its time in the zip as the time zone UTC reads it).
(cd "$work" && TZ=UTC zip -X -q sorato-windows.zip sorato.exe)

# The per-user installer (NSIS), and the uninstaller it writes, signed as it is made.
makensis -V2 -INPUTCHARSET UTF8 -DEXE="$work/sorato.exe" -DICON="$build/sorato.ico" -DVERSION="$version" \
  -DOUTFILE="$work/sorato-setup.exe" ${signing:+-DSIGN="$PWD/scripts/win_package.sh --sign"} \
  app/win/sorato.nsi >"$work/makensis.log" || { cat "$work/makensis.log" >&2; die "makensis failed"; }

# The Windows Installer package: its product code follows the version, its package code
# what it holds.
uuid() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
upgrade=6f0c3a52-5d1e-4c6b-9a47-2f3b8e1d7c90
product=$(uuid "$upgrade" "sorato $version")
package=$(uuid "$upgrade" "$(cat "$work/sorato.exe" "$work/sorato-msi.dll" "$build/sorato.ico" app/win/sorato.wxs |
                              sha256sum) $version $epoch")
mkdir "$work/msi"
cp app/win/sorato.wxs "$build/sorato.ico" "$work/msi/"
cp -p "$work/sorato.exe" "$work/msi/"  # (its time, in the package's cabinet as UTC reads it)
(cd "$work/msi" &&
   TZ=UTC wixl -a x64 -D Version="$version" -D ProductCode="$product" -D Exe=sorato.exe -D Icon=sorato.ico \
     -o sorato.msi sorato.wxs &&
   wine "$build/msi-finish.exe" sorato.msi "$(wine winepath -w "$work/sorato-msi.dll" 2>/dev/null | tr -d '\r')" \
     "{$package}" "$epoch" &&
   python3 "$root/scripts/cfb_clear.py" sorato.msi) || die "the Windows Installer package failed"
mv "$work/msi/sorato.msi" "$work/"
maybe_sign "$work/sorato.msi"

(cd "$work" && sha256sum sorato.exe sorato-windows.zip sorato-setup.exe sorato.msi >SHA256SUMS)
files=(sorato-windows.zip sorato-setup.exe sorato.msi SHA256SUMS)
[ "$out" = "$build" ] || files+=(sorato.exe sorato-drive.exe)  # (in the build they stay as linked)
mkdir -p "$out"
for f in "${files[@]}"; do mv -f "$work/$f" "$out/"; done

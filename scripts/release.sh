#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# A release in one command: `scripts/release.sh [DIST]` builds the committed tree (it
# refuses one with uncommitted changes) and puts everything handed out into
# DIST/sorato-VERSION/ (DIST is dist/ by default): the Windows programs, zip, installer
# and package, the Debian package, the page in one file, the page's folder as an archive
# for a web host, this version's release notes from CHANGELOG.md, and SHA256SUMS over
# all of them.  Every file is the same bytes from the same commit, wherever and whenever
# it is built (scripts/epoch.sh).
#
# Signing, when keys are handed in: SORATO_SIGN_PFX, SORATO_SIGN_PASSFILE and
# SORATO_SIGN_TIMESTAMP sign the Windows programs (scripts/win_package.sh);
# SORATO_MINISIGN_KEY (and SORATO_MINISIGN_PASSFILE, for a key with a passphrase) signs
# SHA256SUMS into SHA256SUMS.minisig.  The keys are checked before anything is built; a
# failure leaves nothing in DIST.
set -euo pipefail
cd "$(dirname "$0")/.."
die() { echo "release: $*" >&2; exit 1; }

dirty=$(git status --porcelain)
[ -z "$dirty" ] || die "the tree has uncommitted changes; commit or stash them first:
$dirty"
epoch=$(scripts/epoch.sh) || exit 1
version=$(sed -n 's/^project(sorato VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
dist=$(realpath -m "${1:-dist}")
scripts/win_package.sh --check

# minisign reads the passphrase from its standard input: a key without one reads nothing.
minisign_key() { minisign -S -s "$SORATO_MINISIGN_KEY" "$@" <"${SORATO_MINISIGN_PASSFILE:-/dev/null}"; }
if [ -n "${SORATO_MINISIGN_KEY:-}" ]; then
  [ -r "$SORATO_MINISIGN_KEY" ] || die "SORATO_MINISIGN_KEY: cannot read '$SORATO_MINISIGN_KEY'"
  [ -z "${SORATO_MINISIGN_PASSFILE:-}" ] || [ -r "$SORATO_MINISIGN_PASSFILE" ] ||
    die "SORATO_MINISIGN_PASSFILE: cannot read '$SORATO_MINISIGN_PASSFILE'"
  probe=$(mktemp)
  minisign_key -m "$probe" -x "$probe.minisig" >/dev/null 2>&1 ||
    { rm -f "$probe" "$probe.minisig"; die "SORATO_MINISIGN_KEY: cannot sign with '$SORATO_MINISIGN_KEY' (a wrong passphrase?)"; }
  rm -f "$probe" "$probe.minisig"
  echo "release: SHA256SUMS signed with minisign by $SORATO_MINISIGN_KEY"
else
  echo "release: SHA256SUMS unsigned (SORATO_MINISIGN_KEY is not set)"
fi

echo "release: sorato $version, the commit of $(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S UTC'), into $dist/sorato-$version"
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
scripts/deps.sh release
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target sorato sorato_icons sorato_doc >/dev/null
scripts/web.sh build >/dev/null
scripts/win.sh build >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=sorato-$version
mkdir "$work/$name"
out=$work/$name
scripts/win_package.sh build-win "$out"
rm "$out/SHA256SUMS"  # (the release's own covers everything)
scripts/deb.sh build "$out"
cp build-web/sorato.html "$out/"
umask 022
tar --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX \
  --transform="s,^page,sorato-page-$version," -C build-web -cf - page | gzip -9n >"$out/sorato-page-$version.tar.gz"
python3 scripts/changelog.py notes CHANGELOG.md "$version" >"$out/RELEASE-NOTES.md"
(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
if [ -n "${SORATO_MINISIGN_KEY:-}" ]; then
  minisign_key -m "$out/SHA256SUMS" -x "$out/SHA256SUMS.minisig" -c "signature of the SHA256SUMS of sorato $version" \
    -t "sorato $version SHA256SUMS" >/dev/null 2>&1 || die "signing SHA256SUMS failed"
fi
mkdir -p "$dist"
rm -rf "${dist:?}/$name"
mv "$out" "$dist/"
echo "release: $(ls "$dist/$name" | wc -l) files in $dist/$name"

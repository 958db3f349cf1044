#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# The Debian package of a native build: `scripts/deb.sh BUILD DIR` writes
# DIR/sorato_VERSION_amd64.deb, the same bytes from any folder, time zone or umask (its
# times those of scripts/epoch.sh).
set -euo pipefail
umask 022
epoch=$("$(dirname "$0")/epoch.sh")
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -B "$work" >/dev/null 2>"$work/errors") ||
  { cat "$work/errors" >&2; exit 1; }
mv "$work"/sorato_*.deb "$out/"

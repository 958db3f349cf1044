#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# Prints the time every file handed out is stamped with, in seconds since 1970:
# SOURCE_DATE_EPOCH when it is set (it must be a whole number), else the time of the
# commit the tree is at, so that a build of the same commit gives the same bytes.
set -euo pipefail
if [ -n "${SOURCE_DATE_EPOCH+set}" ]; then
  [[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]] ||
    { echo "SOURCE_DATE_EPOCH must be a number of seconds since 1970, not '$SOURCE_DATE_EPOCH'" >&2; exit 2; }
  echo "$SOURCE_DATE_EPOCH"
elif git -C "$(dirname "$0")" rev-parse HEAD >/dev/null 2>&1; then
  git -C "$(dirname "$0")" log -1 --format=%ct
else
  echo "not a git checkout: set SOURCE_DATE_EPOCH to the release's time (seconds since 1970)" >&2
  exit 2
fi

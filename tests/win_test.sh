#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
# The Windows build, after scripts/win.sh build: in the build's own wine prefix, the model,
# game, driver and binding tests with wine's null display driver (ctest: the driver's
# scripts with the native driver's expected output among them), then the real window
# under Xvfb (its games against the native driver, build/sorato-drive), then what is
# handed out (the program's DLLs, the zip, the installer).
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
scripts/win.sh driver null
# A failed test runs once more only when wine's server dropped it before it began
# ("recvmsg: Connection reset by peer" its first line), and the run says so.
(cd build-win
 if ctest --output-on-failure --no-tests=error -j2 --output-junit first-run.xml; then exit 0; fi
 again=$(python3 - first-run.xml <<'PY'
import re, sys, xml.etree.ElementTree as ET
failed = [c for c in ET.parse(sys.argv[1]).getroot().iter('testcase') if c.get('status') == 'fail']
def dropped(case):
    out = (case.findtext('system-out') or '').strip().splitlines()
    return bool(out) and 'recvmsg: Connection reset by peer' in out[0]
if failed and all(dropped(c) for c in failed):
    print('^(' + '|'.join(re.escape(c.get('name')) for c in failed) + ')$')
PY
)
 [ -n "$again" ] || exit 1
 echo "retried once, wine's server having dropped them before they began (recvmsg: Connection reset by peer): $again"
 ctest --output-on-failure --no-tests=error -R "$again")
echo "win_test.sh: the tests under wine's null driver took $SECONDS s"
start=$SECONDS
bash tests/win_xvfb_test.sh build-win build-win/artefacts build/sorato-drive
echo "win_test.sh: the window under Xvfb took $((SECONDS - start)) s"
start=$SECONDS
bash tests/win_install_test.sh build-win
echo "win_test.sh: what is handed out took $((SECONDS - start)) s"
wineserver -k 2>/dev/null || true

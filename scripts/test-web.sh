#!/usr/bin/env bash
# The browser build's whole suite, as test.sh is the desktop's: installs what is missing, builds the web
# preset, runs every test under node and then the browser tests in headless Chromium, on their own so that
# no node test takes the cores the page's frames need.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${WEB_TEST_JOBS:-$(nproc)}
WEB_DEPS_JOBS=${WEB_DEPS_JOBS:-$jobs} scripts/install-web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web
status=0
ctest --preset web --label-exclude '^web$' -j "$jobs" "$@" || status=$?
ctest --preset web --label-regex '^web$' "$@" || status=$?
exit $status

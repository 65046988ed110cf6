#!/usr/bin/env bash
# Installs what is missing, builds the default preset and starts the game with the given arguments.
# `./run.sh --web [--port N]` builds the browser build instead and serves it on 127.0.0.1 (the address is
# printed; Ctrl-C stops the server).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  shift
  scripts/install-web-deps.sh
  cmake --preset web >/dev/null
  cmake --build --preset web --target web_page
  exec python3 scripts/serve-web.py --dir build/web/dist "$@"
fi
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target shatterlane
exec build/default/app/shatterlane "$@"

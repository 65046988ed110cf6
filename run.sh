#!/usr/bin/env bash
# Installs what is missing, builds the default preset and starts the game with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target shatterlane
exec build/default/app/shatterlane "$@"

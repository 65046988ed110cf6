#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need, only when one is missing.
# Idempotent and quiet; runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang clang-format
  libbullet-dev libsdl2-dev libgles-dev libegl-dev
  nlohmann-json3-dev libcli11-dev libstb-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  fonts-dejavu-core
  sox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

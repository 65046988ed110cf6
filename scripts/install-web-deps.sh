#!/usr/bin/env bash
# Installs what the browser build and its tests need, only what is missing; idempotent, runs as root or
# through sudo. Everything comes from Debian (the toolchain, chromium, and Debian's own sources of SDL2 and
# Bullet, built here for WebAssembly) and from npm (playwright-core, which drives Debian's chromium); the
# emscripten ports are never used, they would download.
#
# The WebAssembly libraries and package files go into build/web-deps/prefix, which the `web` preset finds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps="$root/build/web-deps"
prefix="$deps/prefix"
jobs=${WEB_DEPS_JOBS:-6}

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
apt_get() { "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# --- Debian packages --------------------------------------------------------------------------------------
packages=(
  cmake ninja-build dpkg-dev emscripten nodejs npm chromium chromium-driver
  googletest nlohmann-json3-dev libcli11-dev libstb-dev libglm-dev fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  # nodejs and npm may come from elsewhere than Debian (one package then provides both commands)
  case "$p" in nodejs) command -v node >/dev/null && continue ;; npm) command -v npm >/dev/null && continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-web-deps: installing ${missing[*]}" >&2
  apt_get update -qq >/dev/null
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# --- Debian's sources of SDL2 and Bullet --------------------------------------------------------------------
# A list file of our own with deb-src entries for the same archives and suites as the machine's deb entries.
src_list=/etc/apt/sources.list.d/shatterlane-web-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  if [ ! -f "$src_list" ]; then
    echo "install-web-deps: adding $src_list" >&2
    {
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$f" != "$src_list" ] || continue
        grep -q 'deb\.debian\.org\|/debian' "$f" || continue
        sed -n -e 's/^Types:.*/Types: deb-src/' -e '/^\(Types\|URIs\|Suites\|Components\|Signed-By\):/p' \
               -e '/^$/p' "$f"
        echo
      done
      if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' || true
      fi
    } | "${sudo[@]}" tee "$src_list" >/dev/null
  fi
  apt_get update -qq >/dev/null
fi

mkdir -p "$prefix"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # emscripten's linker needs acorn from there

# Builds one CMake project with emscripten into the prefix, unless the same options built it before; the
# sources and the build folder go once it is installed.
build_into_prefix() { # name, Debian source package ("" for a folder on the machine), folder, cmake options...
  local name=$1 package=$2 srcdir=$3
  shift 3
  local stamp="$prefix/.$name.stamp" want="$package $srcdir $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return; fi
  echo "install-web-deps: building $name for WebAssembly" >&2
  local work="$deps/work-$name"
  rm -rf "$work"
  mkdir -p "$work/src"
  if [ -n "$package" ]; then
    (cd "$work/src" && apt-get source -qq "$package" >/dev/null 2>&1) ||
      { echo "install-web-deps: apt-get source $package failed" >&2; exit 1; }
    srcdir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$srcdir" | head -n1)
    [ -n "$srcdir" ] || { echo "install-web-deps: apt-get source $package gave no source folder" >&2; exit 1; }
  fi
  local log="$deps/$name.log"
  emcmake cmake -S "$srcdir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  cmake --build "$work/build" -j "$jobs" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  rm -rf "$work"
  echo "$want" >"$stamp"
}

build_into_prefix sdl2 libsdl2 'libsdl2-*' \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_into_prefix bullet bullet 'bullet-*' \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET3=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON
build_into_prefix googletest "" /usr/src/googletest \
  -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions

# --- Header-only libraries ----------------------------------------------------------------------------------
# Their Debian package files point at /usr/include, which would bring glibc's headers into the WebAssembly
# build: a folder of links to their own include folders, and package files naming only that folder.
mkdir -p "$prefix/include"
for h in nlohmann CLI glm stb; do
  ln -sfn "/usr/include/$h" "$prefix/include/$h"
done
header_package() { # package name, target, version
  mkdir -p "$prefix/lib/cmake/$1"
  cat >"$prefix/lib/cmake/$1/$1Config.cmake" <<EOF
# Written by scripts/install-web-deps.sh: the header-only $1 for the browser build.
if(NOT TARGET $2)
  add_library($2 INTERFACE IMPORTED)
  set_target_properties($2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
endif()
EOF
  cat >"$prefix/lib/cmake/$1/$1ConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$3")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
EOF
}
deb_version() { dpkg-query -W -f='${Version}' "$1" | sed -E 's/^[0-9]+://; s/[+~-].*//'; }
header_package nlohmann_json nlohmann_json::nlohmann_json "$(deb_version nlohmann-json3-dev)"
header_package CLI11 CLI11::CLI11 "$(deb_version libcli11-dev)"
header_package glm glm::glm "$(deb_version libglm-dev)"

# --- playwright-core for the browser test -------------------------------------------------------------------
node_dir="$deps/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  echo "install-web-deps: installing playwright-core from npm" >&2
  mkdir -p "$node_dir"
  [ -f "$node_dir/package.json" ] || echo '{"name": "shatterlane-web-deps", "private": true}' >"$node_dir/package.json"
  (cd "$node_dir" && npm install --silent --no-audit --no-fund playwright-core >/dev/null)
fi

#!/usr/bin/env bash
# Builds the game for the browser into BUILD (default build-web/game); the site to serve is
# BUILD/site. The SDL2 libraries come from the cache of web-libs.sh (built there the first time).
set -euo pipefail
shopt -s inherit_errexit
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$repo/build-web/game}"
mkdir -p "$(dirname "$build")"
"$repo/tools/web/need-packages.sh" openjdk-17-jdk-headless nodejs
prefix="$("$repo/tools/web/web-libs.sh")"
# shellcheck source=tools/web/emscripten-env.sh
source "$repo/tools/web/emscripten-env.sh"
emcmake cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHAAT_WEB_LIBS="$prefix" \
  ${CMAKE_FLAGS:-} >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log" >&2
  exit 1
}
cmake --build "$build" -j "${JOBS:-$(nproc)}"
echo "$build/site"

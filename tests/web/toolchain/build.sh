#!/usr/bin/env bash
# Builds the toolchain smoke check for the browser into OUT (default build-web/toolchain), with the
# game's asset pack preloaded at /assets.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
out="${1:-$repo/build-web/toolchain}"
prefix="$("$repo/tools/web/web-libs.sh")"
# shellcheck source=tools/web/emscripten-env.sh
source "$repo/tools/web/emscripten-env.sh"
mkdir -p "$out"
flags="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --cflags --libs \
  sdl2 SDL2_image SDL2_ttf SDL2_mixer)"
# shellcheck disable=SC2086 # pkg-config prints separate words
emcc -O2 -Wall -Werror "$repo/tests/web/toolchain/smoke.c" $flags -sALLOW_MEMORY_GROWTH=1 \
  --preload-file "$repo/assets@/assets" -o "$out/smoke.js"
cp "$repo/tests/web/toolchain/index.html" "$out/index.html"

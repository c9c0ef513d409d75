#!/usr/bin/env bash
# Builds SDL2, SDL2_image (PNG), SDL2_ttf (shaping with HarfBuzz, as Debian's own does) and
# SDL2_mixer (MP3, OGG) for the browser, with libpng, libmpg123 and pugixml that the engine calls
# itself, from Debian's source packages into a cache folder outside the checkout, and prints that
# folder on standard output. The folder appears whole or not at all, so a complete one is simply reused.
#
# It holds include/, lib/*.a and lib/pkgconfig/*.pc. Build against it after sourcing
# emscripten-env.sh, with PKG_CONFIG_LIBDIR=FOLDER/lib/pkgconfig and
# `pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer libpng16 libmpg123 pugixml`.
# JOBS sets the parallel jobs (default: the cores this process may use).
set -euo pipefail
shopt -s inherit_errexit

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/need-packages.sh" emscripten dpkg-dev cmake make pkg-config xz-utils
# shellcheck source=tools/web/emscripten-env.sh
source "$here/emscripten-env.sh"

suite=bookworm
# The upstream version of each Debian source package, and the order they build in.
declare -A versions=(
  [zlib]=1.2.13
  [pugixml]=1.13
  [mpg123]=1.31.2
  [libpng1.6]=1.6.39
  [freetype]=2.12.1
  [harfbuzz]=6.0.0
  [libsdl2]=2.26.5
  [libsdl2-image]=2.6.3
  [libsdl2-ttf]=2.20.1
  [libsdl2-mixer]=2.6.2
)
build_order=(zlib pugixml mpg123 libpng1.6 freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
archives=(libSDL2_mixer.a libSDL2_ttf.a libSDL2_image.a libSDL2.a libharfbuzz.a libfreetype.a
  libpng16.a libz.a libmpg123.a libpugixml.a)

key="$(cat "$here/web-libs.sh" "$here/emscripten-env.sh" <(echo "$emscripten_package_version") |
  sha256sum | cut -c1-16)"
libs_root="$chaat_cache_root/web-libs"
prefix="$libs_root/$key"
jobs="${JOBS:-$(nproc)}"

say() { echo "web-libs: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# Runs a command with its output in the step's log; on failure shows the end of that log.
run_logged() {
  local log="$work/logs/$1.log"
  shift
  "$@" >>"$log" 2>&1 || {
    say "failed: $*"
    tail -n 40 "$log" >&2
    exit 1
  }
}

# apt with a source list and lists folder of our own, so the machine's configuration is untouched.
setup_apt() {
  local mirror uri keyring
  mirror="$("$here/debian-mirror.sh")"
  [ -n "$mirror" ] || die "no Debian mirror for this release found in /etc/apt"
  uri="${mirror%%$'\t'*}"
  keyring="${mirror#*$'\t'}"
  apt_dir="$chaat_cache_root/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/no-parts"
  echo "deb-src ${keyring:+[signed-by=$keyring] }$uri $suite main" >"$apt_dir/sources.list"
  apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/no-parts" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache")
  # As root apt downloads as its own user, who cannot write into a home folder.
  [ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
  run_logged apt apt-get "${apt_options[@]}" -q update
}

# Fetches and unpacks one source package (with Debian's patches); prints its folder. A mirror
# may lack the upstream signature (.asc) a package lists: apt has checked the other files against
# the signed index, so the package is unpacked without it; any other missing file still fails.
fetch_source() {
  local package=$1 expected=$2 dsc version upstream
  (cd "$work/src" && apt-get "${apt_options[@]}" -q source --download-only "$package/$suite" \
    >>"$work/logs/$package.log" 2>&1) || true
  dsc="$(ls "$work/src/${package}_"*.dsc 2>/dev/null)" ||
    die "no source package $package/$suite (see $work/logs/$package.log)"
  drop_missing_signatures "$dsc"
  (cd "$work/src" && run_logged "$package" dpkg-source --no-check -x "$(basename "$dsc")")
  version="$(sed -n 's/^Version: //p' "$dsc")"
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  [ "${upstream%[.+]dfsg}" = "$expected" ] || die "$package/$suite is $version, not $expected"
  echo "$package $version" >>"$work/prefix/versions.txt"
  echo "$work/src/$package-$upstream"
}

# Leaves out of a .dsc the .asc files that were not downloaded.
drop_missing_signatures() {
  local dsc=$1 folder
  folder="$(dirname "$dsc")"
  awk -v folder="$folder" '
    / [^ ]+\.asc$/ { name = $NF; if (system("test -e \"" folder "/" name "\"") != 0) next }
    { print }' "$dsc" >"$dsc.kept"
  mv "$dsc.kept" "$dsc"
}

cmake_library() {
  local name=$1 folder=$2
  shift 2
  run_logged "$name" emcmake cmake -S "$folder" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" -DBUILD_SHARED_LIBS=OFF "$@"
  run_logged "$name" cmake --build "$work/build/$name" -j "$jobs"
  run_logged "$name" cmake --install "$work/build/$name"
}

build_library() {
  local package=$1 folder=$2
  local zlib=(-DZLIB_LIBRARY="$stage/lib/libz.a" -DZLIB_INCLUDE_DIR="$stage/include")
  say "building $package"
  case "$package" in
    zlib)
      cd "$folder"
      run_logged zlib emconfigure ./configure --static --prefix="$stage"
      run_logged zlib emmake make -j "$jobs" install
      cd "$work"
      ;;
    pugixml)
      cmake_library pugixml "$folder" -DPUGIXML_BUILD_TESTS=OFF
      ;;
    mpg123)
      # Only the decoding library. The host names a cross build (emcc's programs cannot run
      # at configure time); the generic code has no assembly.
      cd "$folder"
      run_logged mpg123 emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$stage" \
        --disable-shared --enable-static --with-cpu=generic_fpu --enable-modules=no \
        --enable-network=no --with-audio=dummy --with-default-audio=dummy
      run_logged mpg123 emmake make -j "$jobs" src/libmpg123/libmpg123.la
      mkdir -p "$stage/include" "$stage/lib"
      cp src/libmpg123/mpg123.h src/libmpg123/fmt123.h "$stage/include/"
      cp src/libmpg123/.libs/libmpg123.a "$stage/lib/"
      cd "$work"
      ;;
    libpng1.6)
      cmake_library libpng "$folder" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
      ;;
    freetype)
      # Our zlib, not FreeType's own copy, which clashes with it at link.
      cmake_library freetype "$folder" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
      ;;
    harfbuzz)
      # Only the shaper on FreeType, which SDL_ttf calls.
      cmake_library harfbuzz "$folder" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
        -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
        -DHB_BUILD_TESTS=OFF
      ;;
    libsdl2)
      # Its three hundred configure checks give the same answers compiled only, and linking each
      # through emcc would cost more than building SDL itself.
      cmake_library sdl2 "$folder" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
      ;;
    libsdl2-image)
      cmake_library sdl2-image "$folder" "${zlib[@]}" -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_{AVIF,BMP,GIF,JPG,JXL,LBM,PCX,PNM,QOI,SVG,TGA,TIF,WEBP,XCF,XPM,XV}=OFF
      ;;
    libsdl2-ttf)
      cmake_library sdl2-ttf "$folder" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=ON
      ;;
    libsdl2-mixer)
      cmake_library sdl2-mixer "$folder" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
        -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
        -DSDL2MIXER_{CMD,FLAC,MOD,MIDI,OPUS}=OFF
      ;;
  esac
}

# NAME VERSION REQUIRES CFLAGS LIBS: a relocatable .pc file. Libs name archives by path, since
# emcc reads -lSDL2_mixer and the like as requests for its own downloadable ports.
write_pc() {
  cat >"$work/prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=\${pcfiledir}/../..
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: $1
Description: $1 built for the browser from Debian's source package
Version: $2
Requires: $3
Cflags: $4
Libs: $5
EOF
}

# shellcheck disable=SC2016 # the ${...} are pkg-config's, not the shell's
write_pc_files() {
  mkdir -p "$work/prefix/lib/pkgconfig"
  # SDL's audio calls these from inline JavaScript, which cannot declare what it uses.
  printf '%s\n' '$autoResumeAudioContext' '$dynCall' >"$work/prefix/lib/sdl2-library-funcs.txt"
  write_pc zlib "${versions[zlib]}" "" '-I${includedir}' '${libdir}/libz.a'
  write_pc libpng16 "${versions[libpng1.6]}" zlib '-I${includedir}/libpng16' '${libdir}/libpng16.a'
  write_pc libmpg123 "${versions[mpg123]}" "" '-I${includedir}' '${libdir}/libmpg123.a'
  write_pc pugixml "${versions[pugixml]}" "" '-I${includedir}' '${libdir}/libpugixml.a'
  # FreeType's pkg-config version numbers its library interface, not its release (2.12.1).
  write_pc freetype2 24.3.18 zlib '-I${includedir}/freetype2' '${libdir}/libfreetype.a'
  write_pc harfbuzz "${versions[harfbuzz]}" freetype2 '-I${includedir}/harfbuzz' '${libdir}/libharfbuzz.a'
  # USE_SDL=0 keeps out emcc's own SDL written in JavaScript.
  local sdl_libs='${libdir}/libSDL2.a -sUSE_SDL=0'
  sdl_libs+=' -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${libdir}/sdl2-library-funcs.txt'
  write_pc sdl2 "${versions[libsdl2]}" "" '-I${includedir}/SDL2' "$sdl_libs"
  write_pc SDL2_image "${versions[libsdl2-image]}" "sdl2 libpng16" '-I${includedir}/SDL2' \
    '${libdir}/libSDL2_image.a'
  write_pc SDL2_ttf "${versions[libsdl2-ttf]}" "sdl2 harfbuzz freetype2" '-I${includedir}/SDL2' \
    '${libdir}/libSDL2_ttf.a'
  write_pc SDL2_mixer "${versions[libsdl2-mixer]}" sdl2 '-I${includedir}/SDL2' \
    '${libdir}/libSDL2_mixer.a'
}

# Links a program against every library through the .pc files: proves the set complete and
# fills emscripten's cache with the system libraries a program of ours needs.
check_link() {
  local flags
  flags="$(PKG_CONFIG_LIBDIR="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs \
    sdl2 SDL2_image SDL2_ttf SDL2_mixer libpng16 libmpg123)"
  cat >"$work/link-check.c" <<'EOF'
#include <mpg123.h>
#include <png.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
int main(void) {
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) | IMG_Init(IMG_INIT_PNG) | TTF_Init() |
           Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) | mpg123_init() | (png_access_version_number() == 0);
}
EOF
  # shellcheck disable=SC2086 # pkg-config prints separate words
  run_logged link-check emcc -O2 "$work/link-check.c" $flags -o "$work/link-check.js"
}

build_all() {
  local started=$SECONDS package folder archive
  rm -rf "$libs_root"/.build.* # left by an interrupted run: we hold the lock
  work="$(mktemp -d "$libs_root/.build.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  stage="$work/stage"
  mkdir -p "$work/logs" "$work/src" "$work/build" "$work/prefix/lib"
  say "building into $prefix with $jobs jobs (logs in $work/logs while it runs)"
  setup_apt
  for package in "${build_order[@]}"; do
    folder="$(fetch_source "$package" "${versions[$package]}")"
    build_library "$package" "$folder"
  done
  cp -r "$stage/include" "$work/prefix/include"
  for archive in "${archives[@]}"; do cp "$stage/lib/$archive" "$work/prefix/lib/"; done
  write_pc_files
  check_link
  mv -T "$work/prefix" "$prefix"
  say "built in $((SECONDS - started)) s"
}

mkdir -p "$libs_root"
if [ ! -d "$prefix" ]; then
  exec 9>"$libs_root/.lock"
  flock 9
  [ -d "$prefix" ] || build_all
fi
echo "$prefix"

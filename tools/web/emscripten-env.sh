# shellcheck shell=bash
# Sourced by the browser build scripts: Debian's emscripten, run with a system-library cache of
# our own, since /usr/share may not be writable and a user-owned cache lets repeat builds reuse it.

chaat_cache_root="${CHAAT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chaat-corner}"
emscripten_package_version="$(dpkg-query -W -f='${Version}' emscripten)"

# Debian's emscripten finds its JavaScript modules there; a node from elsewhere does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EMSDK_PYTHON=/usr/bin/python3
export EM_CACHE="$chaat_cache_root/emscripten/$emscripten_package_version"
# Debian's configuration freezes the cache it ships; ours grows with what a build asks for.
export EM_FROZEN_CACHE=

# Debian ships the system libraries prebuilt. A tree of links to them spares a fresh cache minutes
# of building; emcc builds whatever else a link asks for into our own folder.
seed_emscripten_cache() {
  local debian_cache=/usr/share/emscripten/cache seed
  [ -e "$EM_CACHE" ] && return
  mkdir -p "$(dirname "$EM_CACHE")"
  if [ -e "$debian_cache/sysroot_install.stamp" ]; then
    seed="$(mktemp -d "$EM_CACHE.seed.XXXXXX")"
    cp -rs "$debian_cache/." "$seed/"
    rm -f "$seed/cache.lock"
    mv -T "$seed" "$EM_CACHE" 2>/dev/null || rm -rf "$seed"
  fi
}
seed_emscripten_cache

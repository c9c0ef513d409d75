#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian or Ubuntu, if anything is missing
# (lame decodes the sounds for the loudness check; the tests read traces with nlohmann-json;
# clang builds the fuzz targets and the second sanitizer run; ccache keeps compiles for the next
# build; the desktop program reads its flags with CLI11).
set -euo pipefail
packages=(build-essential cmake pkg-config clang-format ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev zlib1g-dev libpng-dev
  libpugixml-dev libmpg123-dev libcli11-dev clang libclang-rt-dev
  libgl1-mesa-dri libegl1
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev openjdk-17-jdk-headless
  android-liblog-dev clang libc++-14-dev libc++abi-14-dev
  lame python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

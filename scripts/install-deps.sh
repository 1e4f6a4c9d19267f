#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, testing and running Grinmark need.
# Idempotent: when every package is present it installs nothing.
#   install-deps.sh          build, run and test the Linux program (clang and its
#                            runtime for the fuzz targets)
#   install-deps.sh windows  also the mingw-w64 cross compilers and Wine
#   install-deps.sh package  also what building and checking the .deb needs
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6widgets6 qt6-qpa-plugins libgl-dev
  libqt6svg6
  libbenchmark-dev hyperfine
  fonts-liberation fonts-dejavu-core
  xvfb xauth openbox x11-utils xdotool
  xdg-utils
  appstream appstream-compose desktop-file-utils
  clang libclang-rt-14-dev
  at-spi2-core dbus-daemon python3-pyatspi
)
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev file lintian man-db)
fi
if [ "${1:-}" = windows ]; then
  packages+=(mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
             wine wine64 fonts-wine locales imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = windows ]; then
  # Wine's ANSI code page follows the locale: ru_RU gives code page 1251.
  if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$'; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    $sudo locale-gen >/dev/null
  fi
fi

#!/usr/bin/env bash
# Installs every Debian package Bandwell needs to build, run and test, in one
# transaction, skipping what is already there. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake make ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  liblapack3 libsundials-dev
  qt6-base-dev qt6-svg-dev libqcustomplot-dev qt6-webengine-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-pdf-dev
  libjpeg-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-liberation
  xvfb xauth x11-apps imagemagick xdotool librsvg2-bin
  clang libclang-rt-14-dev valgrind
  desktop-file-utils appstream dpkg-dev file locales
  ngspice
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  # Lists left from an older image may name versions the mirror no longer has.
  "${sudo[@]}" apt-get update
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The number texts are tested under a locale whose decimal symbol is ",".
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

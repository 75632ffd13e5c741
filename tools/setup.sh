#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing
# when they are all there already.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev
  libbenchmark-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
  clang-14 libclang-rt-14-dev
  fonts-liberation librsvg2-bin desktop-file-utils appstream dpkg-dev
  file lintian man-db groff-base
  xvfb xauth xdotool imagemagick
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin
  orca speech-dispatcher openbox "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

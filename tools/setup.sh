#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing
# when they are all there already.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev
  libbenchmark-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
  clang-14 libclang-rt-14-dev clang-format shellcheck
  fonts-liberation librsvg2-bin desktop-file-utils appstream dpkg-dev
  file lintian man-db groff-base
  xvfb xauth xdotool imagemagick openbox x11-utils iproute2 util-linux python3
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin
  orca speech-dispatcher nodejs qt6-svg-dev libgif-dev "$@")
# npm runs the check against the variant engine's library; a Node.js from
# elsewhere brings its own npm, which Debian's package would clash with.
command -v npm > /dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "Some packages are missing and there is no sudo here. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an unattended upgrade) is waited for, up to ten minutes.
wait_lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
"${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"

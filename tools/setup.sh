#!/usr/bin/env bash
# Installs the Debian packages that are missing, and does nothing when they
# are all there already.
#   tools/setup.sh play [PACKAGE...]   what building and playing the game need
#   tools/setup.sh [test] [PACKAGE...] that and all the tests need
set -euo pipefail
# shellcheck source=tools/setup_lib.sh
source "$(dirname "$0")/setup_lib.sh"

purpose="test"
case ${1:-} in
  play | test) purpose=$1; shift ;;
esac
packages=("${play_packages[@]}")
[ "$purpose" = play ] || packages+=("${test_packages[@]}")
packages+=("$@")
# npm runs the check against the variant engine's library; a Node.js from
# elsewhere brings its own npm, which Debian's package would clash with.
[ "$purpose" = play ] || command -v npm > /dev/null || packages+=(npm)

mapfile -t missing < <(missing_packages "${packages[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

what="build and $purpose"
[ "$purpose" = play ] || what="build and run the tests"
echo "Installing ${#missing[@]} Debian packages to $what: ${missing[*]}"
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

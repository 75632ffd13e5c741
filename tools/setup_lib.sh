# shellcheck shell=bash
# The Debian packages Tarnvale needs, and how to tell which are missing.
# Sourced by tools/setup.sh and by its test.

# Building the game and playing it.
# shellcheck disable=SC2034 # used by the scripts that source this
play_packages=(g++ cmake ninja-build dpkg-dev qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n librsvg2-bin fonts-liberation fonts-wqy-microhei libnatpmp-dev
  libminiupnpc-dev qt6-svg-dev libgif-dev)
# The rest of what the tests, the sanitizer and fuzzer builds, the lint and
# the benchmarks need.
# shellcheck disable=SC2034
test_packages=(qt6-base-private-dev libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format shellcheck
  desktop-file-utils appstream file lintian man-db groff-base
  xvfb xauth xdotool xclip imagemagick openbox x11-utils iproute2 nftables miniupnpd-nftables
  util-linux python3
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin orca speech-dispatcher nodejs)

# How long a package that dpkg is setting up is waited for, and how often
# its state is looked at meanwhile.
setup_wait_seconds=${SETUP_WAIT_SECONDS:-600}
setup_poll_seconds=${SETUP_POLL_SECONDS:-1}

# package_state NAME: present, settling (dpkg has unpacked it and is still
# configuring it or running its triggers) or missing.
package_state() {
  local status want flag state
  status=$(dpkg-query -W -f='${Status}' "$1" 2> /dev/null || true)
  read -r want flag state <<< "$status"
  if [[ $want != install && $want != hold ]] || [ "$flag" != ok ]; then
    echo missing
    return
  fi
  case $state in
    installed) echo present ;;
    unpacked | half-configured | half-installed | triggers-awaited | triggers-pending) echo settling ;;
    *) echo missing ;;
  esac
}

# Whether a dpkg or an apt is at work on this machine (any user may read a
# process's name, where only root may test dpkg's lock).
dpkg_busy() {
  local comm
  for comm in /proc/[0-9]*/comm; do
    case $(cat "$comm" 2> /dev/null) in
      dpkg | apt | apt-get | aptitude | unattended-upgr) return 0 ;;
    esac
  done
  return 1
}

# missing_packages NAME...: prints those that are not there, one a line. A
# package in the middle of another apt's install is waited for while that
# apt works: it is there once its configuration ends, and asking for it
# again would mean an install (and a password) for nothing.
missing_packages() {
  local name state waited=0 told=
  for name in "$@"; do
    state=$(package_state "$name")
    while [ "$state" = settling ] && dpkg_busy && [ "$waited" -lt "$setup_wait_seconds" ]; do
      [ -n "$told" ] || { echo "Waiting for dpkg to finish setting up $name" >&2; told=1; }
      sleep "$setup_poll_seconds"
      waited=$((waited + 1))
      state=$(package_state "$name")
    done
    # Left half set up with no dpkg at work: an install puts it right.
    [ "$state" = present ] || echo "$name"
  done
}

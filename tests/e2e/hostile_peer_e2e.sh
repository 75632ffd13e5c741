#!/usr/bin/env bash
# The real program against a hostile peer (hostile_peer.py), in a network
# namespace of this test's own that holds only the loopback address, and in
# an X server of its own, so nothing it sends leaves this computer.
#   hostile_peer_e2e.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/session_lib.sh"
program=$(realpath "${1:?program}")
here=$(dirname "$(realpath "$0")")

if [ "${2:-}" != --inner ]; then
  for tool in xvfb-run xdotool unshare ip python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing; tools/setup.sh installs it"; exit 1; }
  done
  if [ "$(id -u)" -eq 0 ] && unshare --net true 2>/dev/null; then
    exec unshare --net bash "$0" "$program" --inner
  elif unshare --net --map-root-user true 2>/dev/null; then
    exec unshare --net --map-root-user bash "$0" "$program" --inner
  fi
  echo "SKIP: no network namespace can be made here (no CAP_SYS_ADMIN, no user namespaces)"
  exit 77
fi

ip link set lo up
# The join dialog hears beacons on the system's choice of interface: the
# loopback is the only one here, and multicast must go over it.
ip link set lo multicast on
ip route add 224.0.0.0/4 dev lo
# A sanitizer's allocator holds freed memory back for a while: its VmRSS
# says nothing of a bound, which the normal build checks. (grep reads all
# of ldd's lines: with -q, ldd could die of a closed pipe and pipefail
# take the match for none.)
if ldd "$program" 2>/dev/null | grep libasan > /dev/null; then export HOSTILE_RSS_UNBOUNDED=1; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh_session "$work"
xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  "$1" > "$2/program.log" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  python3 "$3/hostile_peer.py" $pid
' _ "$program" "$work" "$here"
if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
  echo "FAIL: sanitizer report: $(cat "$work/program.log")" >&2
  exit 1
fi

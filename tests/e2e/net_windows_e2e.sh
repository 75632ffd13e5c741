#!/usr/bin/env bash
# Two real programs play a network game with each other, each in a network
# namespace of its own and an X server of its own. The namespaces are
# joined by one veth pair (10.199.7.1, the host; 10.199.7.2, the guest) and
# route nowhere else, so nothing either program sends leaves the pair.
# net_windows.py drives both windows with the real keys and mouse, and
# reads what they show through the accessibility bus of each.
#   net_windows_e2e.sh [--language en|de] [--shots DIR] PROGRAM
# The screenshots go to DIR/LANGUAGE (by default ./net_windows_shots).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
. "$here/skip_lib.sh"
. "$here/session_lib.sh"

inner=no
if [ "${1:-}" = --inner ]; then
  inner=yes
  shift
fi
args=("$@")
language=en
shots=$PWD/net_windows_shots
while [ $# -gt 1 ]; do
  case $1 in
    --language) language=$2 ;;
    --shots) shots=$2 ;;
    *) break ;;
  esac
  shift 2
done
program=$(realpath "${1:?program}")
case $language in
  en | de) ;;
  *) echo "unknown language $language (en or de)" >&2; exit 2 ;;
esac

if [ $inner = no ]; then
  python=/usr/bin/python3  # the system's: the bus bindings are Debian packages
  for tool in Xvfb xdotool import unshare nsenter ip dbus-daemon "$python"; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is missing (at-spi2-core)"
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2> /dev/null ||
    skip "pyatspi is missing (python3-pyatspi, gir1.2-atspi-2.0)"
  # All of it inside a network namespace of its own, whose two children
  # are the programs' namespaces.
  if [ "$(id -u)" -eq 0 ] && unshare --net true 2> /dev/null; then
    exec unshare --net bash "$0" --inner "${args[@]}"
  elif unshare --user --map-root-user --net true 2> /dev/null; then
    exec unshare --user --map-root-user --net bash "$0" --inner "${args[@]}"
  fi
  echo "SKIP: no network namespace can be made here (no CAP_SYS_ADMIN, no user namespaces)"
  exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local status=$?
  # The programs first, then what they use; the namespaces go with the
  # last process in each.
  for pid in $(cat "$work/program.pids" 2> /dev/null) "${pids[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  wait 2> /dev/null || true
  if [ $status -ne 0 ]; then
    for log in "$work"/*/program*.log; do
      [ -s "$log" ] && { echo "--- $log:"; cat "$log"; } >&2
    done
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a check until it holds, for at most $1 seconds.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}
own_namespace() { [ "$(readlink "/proc/$1/ns/net")" != "$(readlink /proc/self/ns/net)" ]; }
in_ns() {
  local ns=$1
  shift
  nsenter --net="/proc/$ns/ns/net" -- "$@"
}

# A namespace is held by a process that does nothing, and goes with it.
declare -A ns
for side in host guest; do
  unshare --net sleep infinity &
  pids+=($!)
  ns[$side]=$!
  within 5 own_namespace "${ns[$side]}" || {
    echo "SKIP: no network namespace can be made inside this one"
    exit 77
  }
done
ip link add tvw0 netns "${ns[host]}" type veth peer name tvw1 netns "${ns[guest]}"
for line in "host tvw0 10.199.7.1" "guest tvw1 10.199.7.2"; do
  read -r side dev address <<< "$line"
  in_ns "${ns[$side]}" ip link set lo up
  in_ns "${ns[$side]}" ip addr add "$address/24" dev "$dev"
  in_ns "${ns[$side]}" ip link set "$dev" multicast on up
  # The beacons go over the pair: no other interface has a route for them.
  in_ns "${ns[$side]}" ip route add 224.0.0.0/4 dev "$dev"
  if in_ns "${ns[$side]}" ip route show | grep -v " dev $dev " | grep . > /dev/null; then
    echo "FAIL: the $side's namespace routes elsewhere: $(in_ns "${ns[$side]}" ip route show)" >&2
    exit 1
  fi
done

fresh_session "$work"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY
suppress_bus_leaks "$work"
# The language as the program takes it from the environment.
unset LANGUAGE LC_ALL LC_MESSAGES
if [ "$language" = de ]; then
  export LANGUAGE=de LANG=de_DE.UTF-8
else
  export LANG=C.UTF-8
fi

declare -A display
for side in host guest; do
  dir=$work/$side
  mkdir -p "$dir/home" "$dir/run"
  chmod 700 "$dir/run"
  # A display of a number not taken: the server takes its lock file first,
  # and ends if another server (in any namespace) holds it. Left to pick a
  # number itself (-displayfd) it takes none, and would replace the socket
  # of a server in another test's namespace.
  display_up() {
    kill -0 "$xvfb" 2> /dev/null && DISPLAY=:$number xdotool getdisplaygeometry > /dev/null 2>&1
  }
  display_settled() { display_up || ! kill -0 "$xvfb" 2> /dev/null; }
  display[$side]=""
  for _ in $(seq 20); do
    number=$((100 + RANDOM % 900))
    [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp > "$dir/xvfb.log" 2>&1 &
    xvfb=$!
    within 10 display_settled || true
    if display_up; then
      display[$side]=:$number
      break
    fi
    kill "$xvfb" 2> /dev/null || true
  done
  [ -n "${display[$side]}" ] || { echo "FAIL: Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
  pids+=("$xvfb")
  if command -v openbox > /dev/null; then
    DISPLAY=${display[$side]} HOME=$dir/home openbox > "$dir/openbox.log" 2>&1 &
    pids+=($!)
    wm_up() { DISPLAY=${display[$side]} xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q window; }
    if command -v xprop > /dev/null; then within 10 wm_up || true; fi
    export NET_WINDOWS_WM=openbox
  fi
  # A session bus of each side's own, on a socket in the file system, which
  # the program in its namespace and the reader outside it both reach; the
  # accessibility bus it starts on demand is so too.
  DISPLAY=${display[$side]} HOME=$dir/home XDG_RUNTIME_DIR=$dir/run \
    dbus-daemon --session --nofork --address="unix:path=$dir/bus" > "$dir/bus.log" 2>&1 &
  pids+=($!)
  bus_up() { [ -S "$dir/bus" ]; }
  within 10 bus_up || { echo "FAIL: the session bus did not start: $(cat "$dir/bus.log")" >&2; exit 1; }
  # The program looks for an accessibility bus running, and starts none.
  DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus dbus-send --session --print-reply \
    --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1 ||
    skip "the accessibility bus did not start"
done

out=$shots/$language
mkdir -p "$out"
rm -f "$out"/*.png
/usr/bin/python3 "$here/net_windows.py" "$program" "$work" "$out" "$language" \
  "${ns[host]}" "${display[host]}" "${ns[guest]}" "${display[guest]}" < /dev/null
for log in "$work"/*/program*.log; do
  if grep -qE 'Sanitizer|runtime error' "$log"; then
    echo "FAIL: sanitizer report in $log" >&2
    exit 1
  fi
done
echo "network windows end to end ($language): all checks passed; screenshots in $out"

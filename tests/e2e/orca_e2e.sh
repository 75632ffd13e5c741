#!/usr/bin/env bash
# Plays the program by keys with the real screen reader, Orca, running, and
# checks what Orca speaks: orca_e2e.py holds the cases (orca_net_e2e.py those
# of a network game, played in a network namespace of its own that holds
# only the loopback address). Speech goes to speech-dispatcher's dummy
# output, so no sound device is needed; what Orca would say is read from
# its speech log.
#   orca_e2e.sh BUILT_BINARY [CASES_SCRIPT]
# Where Orca cannot start it skips (exit 77), but fails under CI.
set -euo pipefail

. "$(dirname "$0")/skip_lib.sh"
. "$(dirname "$0")/session_lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inner ]; then
  program=$1
  script=${2:-orca_e2e.py}
  # The network game's host sends beacons: none may leave this computer.
  if [ "$script" = orca_net_e2e.py ] && [ -z "${ORCA_E2E_NETNS:-}" ]; then
    export ORCA_E2E_NETNS=1
    if [ "$(id -u)" -eq 0 ] && unshare --net true 2> /dev/null; then
      exec unshare --net bash "$0" "$@"
    elif unshare --net --map-root-user true 2> /dev/null; then
      exec unshare --net --map-root-user bash "$0" "$@"
    fi
    skip "no network namespace can be made here"
  fi
  if [ -n "${ORCA_E2E_NETNS:-}" ]; then
    ip link set lo up
    ip link set lo multicast on
    ip route add 224.0.0.0/4 dev lo
  fi
  for tool in xvfb-run xauth dbus-run-session openbox xprop orca xdotool speech-dispatcher; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
  done
  [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    skip "speech-dispatcher's generic output module is missing"
  work=$(mktemp -d)
  [ -n "${ORCA_E2E_KEEP:-}" ] && echo "keeping $work" || trap 'rm -rf "$work"' EXIT
  fresh_session "$work"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=C.UTF-8
  # Orca starts speech-dispatcher, which reads this: its one output module
  # runs a command that makes no sound, so no sound device is needed.
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
  printf 'AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  printf 'GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "en"\nAddVoice "de" "MALE1" "de"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf"
  suppress_bus_leaks "$work"
  status=0
  xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$0" --inner "$program" "$work" "$script" 2> "$work/bus.log" ||
    status=$?
  if [ $status -ne 0 ] && [ $status -ne 77 ]; then
    echo "--- the buses, the display and Orca said:" >&2
    grep -v 'Failed to set fd limit' "$work/bus.log" | tail -40 >&2 || true
  fi
  exit $status
fi

program=$2
work=$3
script=$4
start_openbox "$work/openbox.log"
# Orca as installed, with what it speaks written to a file line by line:
# the speech log its own regression tests read. Its full debug log
# (ORCA_E2E_DEBUG=1) slows it so much that Qt 6.4, which passes every key
# by the reader first, starts to lose keys.
start_orca() {
  local log=$1
  # Orca refuses to start beside another Orca of the same user anywhere on
  # the machine, such as another checkout's test run: wait for it to end.
  for _ in $(seq 1200); do
    pgrep -u "$(id -u)" -x orca > /dev/null || break
    sleep 0.1
  done
  /usr/bin/python3 -c '
import logging, runpy, sys
import orca.speech
handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
orca.speech.log.addHandler(handler)
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$log" ${ORCA_E2E_DEBUG:+--debug-file="$work/orca-debug.log"} > "$work/orca.out" 2>&1 &
  orca=$!
  # Orca says so when it is ready to speak; on a busy machine that can take a while.
  for _ in $(seq 900); do
    grep -qa "SPEECH OUTPUT" "$log" 2> /dev/null && break
    kill -0 $orca 2> /dev/null || skip "Orca ended at its start: $(tail -5 "$work/orca.out")"
    sleep 0.1
  done
  grep -qa "SPEECH OUTPUT" "$log" 2> /dev/null || skip "Orca did not start speaking"
}
# Orca can let a polite kill wait for ever.
stop_orca() {
  kill $orca 2> /dev/null || return 0
  for _ in $(seq 30); do
    kill -0 $orca 2> /dev/null || break
    sleep 0.1
  done
  kill -9 $orca 2> /dev/null || true
  wait $orca 2> /dev/null || true
}
start_orca "$work/orca.log"
# A copy in a folder of its own, where the file dialog opens: the test's
# saved game is there, and a short name is typed rather than a long path.
mkdir -p "$work/bin"
cp "$program" "$work/bin/tarnvale"
status=0
/usr/bin/python3 "$here/$script" "$work/bin/tarnvale" "$work" || status=$?
stop_orca
[ "$script" = orca_e2e.py ] || exit $status

# A reader switched on while the game runs, on a bus that ran before the game
# and that the X root window does not name (as on a Wayland desktop, or after
# a reader that was switched off): the game is heard all the same.
if [ $status -eq 0 ]; then
  xprop -root -remove AT_SPI_BUS
  # As a reader switched off leaves the bus: no reader, no assistive technology.
  for property in ScreenReaderEnabled IsEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property \
      variant:boolean:false > /dev/null
  done
  "$work/bin/tarnvale" > "$work/program-late.log" 2>&1 &
  game=$!
  xdotool search --sync --onlyvisible --pid $game --name Tarnvale > /dev/null
  start_orca "$work/orca-late.log"
  xdotool search --onlyvisible --pid $game --name Tarnvale windowactivate --sync
  heard=
  for _ in $(seq 100); do
    xdotool key ctrl+i
    sleep 0.5
    if grep -q "SPEECH OUTPUT: 'Fox moves. " "$work/orca-late.log"; then heard=1; break; fi
  done
  if [ -n "$heard" ]; then
    echo "  a reader started after the game hears: $(grep -o "Fox moves\. [^']*" \
      "$work/orca-late.log" | head -1)"
  else
    echo "FAIL: Orca started after the game heard nothing of it: $(cat "$work/orca-late.log")"
    status=1
  fi
  stop_orca
  kill $game 2> /dev/null || true
fi
if grep -qE 'Sanitizer|runtime error' "$work"/program*.log; then
  echo "FAIL: sanitizer report: $(cat "$work"/program*.log)" >&2
  exit 1
fi
exit $status

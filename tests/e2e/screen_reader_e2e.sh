#!/usr/bin/env bash
# Plays the program through the accessibility bus alone, as a screen
# reader's user does: screen_reader_e2e.py finds the pieces by the board's
# cell names, presses the keys and checks what the bus tells.
#   screen_reader_e2e.sh BUILT_BINARY
# Where the bus cannot start it skips (exit 77), but fails under CI.
set -euo pipefail

. "$(dirname "$0")/skip_lib.sh"
. "$(dirname "$0")/session_lib.sh"

here=$(dirname "$0")
if [ "${1:-}" != --inner ]; then
  program=$1
  # The system's Python: the bus bindings are Debian packages.
  python=/usr/bin/python3
  for tool in xvfb-run xauth dbus-run-session dbus-send "$python"; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is missing (at-spi2-core)"
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2> /dev/null ||
    skip "pyatspi is missing (python3-pyatspi, gir1.2-atspi-2.0)"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  fresh_session "$work"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  suppress_bus_leaks "$work"
  status=0
  xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$0" --inner "$program" "$work" "$python" 2> "$work/bus.log" ||
    status=$?
  if [ $status -ne 0 ] && [ $status -ne 77 ]; then
    echo "--- the buses and the display said:" >&2
    grep -v 'Failed to set fd limit' "$work/bus.log" >&2 || true
  fi
  exit $status
fi

program=$2
work=$3
python=$4
# The accessibility bus, asked for as a reader asks; it starts on demand.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  > /dev/null 2>&1 || skip "the accessibility bus did not start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$python" "$here/screen_reader_e2e.py" "$program" "$work/program.log"
if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
  echo "FAIL: sanitizer report: $(cat "$work/program.log")" >&2
  exit 1
fi
echo "screen reader end to end: all checks passed"

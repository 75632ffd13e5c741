#!/usr/bin/env bash
# Opens the game review of the real window, framed by openbox on a
# 1280x800 screen, in every language, and checks through the accessibility
# bus that each column it shows has its header whole inside the table.
#   review_columns_e2e.sh PROGRAM TRANSLATIONS_DIR [SCREEN_SIZE]
# (REVIEW_SHOTS=DIR keeps a screenshot of each language there.)
# Where the bus cannot start it skips (exit 77), but fails under CI.
set -euo pipefail

. "$(dirname "$0")/skip_lib.sh"
. "$(dirname "$0")/session_lib.sh"

here=$(dirname "$0")
if [ "${1:-}" != --inner ]; then
  program=$1
  translations=$2
  size=${3:-1280x800}
  python=/usr/bin/python3
  for tool in xvfb-run xauth dbus-run-session dbus-send openbox xprop "$python"; do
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
  xvfb-run --auto-servernum --server-args "-screen 0 ${size}x24 -nolisten tcp" \
    dbus-run-session -- bash "$0" --inner "$program" "$translations" "$work" "$python" "$size" \
    2> "$work/bus.log" || status=$?
  if [ $status -ne 0 ] && [ $status -ne 77 ]; then
    echo "--- the buses and the display said:" >&2
    grep -v 'Failed to set fd limit' "$work/bus.log" >&2 || true
  fi
  exit $status
fi

program=$2
translations=$3
work=$4
python=$5
size=$6
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  > /dev/null 2>&1 || skip "the accessibility bus did not start"
openbox_pid=
trap 'kill "$openbox_pid" 2> /dev/null || true' EXIT
start_openbox "$work/openbox.log"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
failed=0
for language in C de_DE fr_FR es_ES ru_RU zh_CN; do
  case $language in
    C) ts=- ;;
    zh_CN) ts=$translations/tarnvale_zh_CN.ts ;;
    *) ts=$translations/tarnvale_${language%_*}.ts ;;
  esac
  echo -n "$language: "
  LANG=$language.UTF-8 LANGUAGE='' "$python" "$here/review_columns_e2e.py" "$program" \
    "$work/program.log" "$ts" "$size" || failed=1
  if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
    echo "FAIL: sanitizer report: $(cat "$work/program.log")" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] || exit 1
echo "review columns: all checks passed"

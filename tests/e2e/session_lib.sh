# shellcheck shell=bash
# A desktop session of the test's own, shared by the end-to-end scripts
# that start the program in a virtual X server.

# fresh_session WORK: a home, settings and a runtime folder in WORK, and
# none of the caller's desktop, platform or style.
fresh_session() {
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE
  export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_RUNTIME_DIR=$1/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# suppress_bus_leaks WORK: in a sanitizer build, what the bus and display
# libraries leak is theirs. Any suppressions given stay in force.
suppress_bus_leaks() {
  local given
  given=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<< "${LSAN_OPTIONS:-}")
  {
    if [ -f "$given" ]; then cat "$given"; fi
    echo "leak:libdbus-1.so"
  } > "$1/lsan.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$1/lsan.supp"
}

# start_openbox LOG: openbox on the display, waited for until it manages
# windows, so that the program's window is framed from the start. Its pid
# is left in openbox_pid.
start_openbox() {
  openbox > "$1" 2>&1 &
  openbox_pid=$!
  local _
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q window && return 0
    kill -0 "$openbox_pid" 2> /dev/null || break
    sleep 0.05 # a poll, not a wait for time to pass
  done
  echo "FAIL: openbox did not start: $(cat "$1")" >&2
  return 1
}

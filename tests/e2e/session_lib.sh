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

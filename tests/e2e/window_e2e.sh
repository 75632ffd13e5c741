#!/usr/bin/env bash
# Plays the installed program in a real X server with the real mouse and
# keyboard, and reads the outcome off screenshots and the saved file.
#   window_e2e.sh BUILD_DIR BUILT_BINARY
set -euo pipefail
# shellcheck source=tests/e2e/window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" != --inner ]; then
  build=$1
  built=$2
  for tool in xvfb-run xauth xdotool import convert; do
    command -v "$tool" > /dev/null || fail "$tool is missing; tools/setup.sh installs it"
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The installed layout, where the install rules give one; else the build's.
  program=$built
  if cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 &&
    [ -x "$work/prefix/bin/tarnvale" ]; then
    program=$work/prefix/bin/tarnvale
  fi
  echo "testing $program"
  # A desktop session's theme would swap in another file dialog.
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # In a sanitizer build: what the client libraries of a real display leak
  # is theirs, not the program's. Any suppressions given stay in force.
  given=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<< "${LSAN_OPTIONS:-}")
  {
    if [ -f "$given" ]; then cat "$given"; fi
    echo "leak:libdbus-1.so"
  } > "$work/lsan.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"
  xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$0" --inner "$program" "$work"
  exit
fi

program=$2
work=$3

"$program" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

await_window 20 --pid $pid --name '^Tarnvale'
find_board

expect_board "start" a8 $red b7 $grey b1 $black d1 $black f1 $black h1 $black a1 $silver c3 $silver d3 $grey

drag a8 b7
expect_board "legal fox move a8-b7" a8 $grey b7 $red

# Hounds to move: two rows straight down is no move for a hound.
drag b1 b3
# Keys and clicks are handled in order, so once U shows, the drop is done.
xdotool key u
expect_board "U after a refused hound move" a8 $red b7 $grey b1 $black b3 $grey
xdotool key r
expect_board "R" a8 $grey b7 $red b1 $black b3 $grey

drag b1 c2
expect_board "hound move b1-c2" b1 $grey c2 $black b7 $red

content_y=$((a1_top - cell - 2)) # the board's top edge is one square below the content's
a1_corner="14x10+$a1_left+$a1_top"
[ "$(darkest "$a1_corner")" -ge 190 ] || fail "a label shows before the box is ticked"
click "184,$((content_y + 360))"
labels_shown() {
  snap
  [ "$(darkest "$a1_corner")" -lt 100 ]
}
within 10 labels_shown || fail "ticking the label box showed no label on a1"
squares_are a1 $silver c2 $black b7 $red || fail "with labels: saw $seen"

saved=$work/moves
click "236,$((content_y + 396))"
dialog_shown() {
  dialog=$(xdotool search --onlyvisible --name '^Save board moves as text file$' 2> /dev/null |
    head -n 1)
  [ -n "$dialog" ]
}
within 10 dialog_shown || fail "the save dialog did not open"
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 15 "$saved"
xdotool key Return
file_saved() { [ -s "$saved.txt" ]; }
within 10 file_saved || fail "nothing was saved to $saved.txt"
printf 'a8-b7\r\nb1-c2\r\n' | cmp - "$saved.txt" || fail "saved bytes: $(od -c "$saved.txt")"

# Quit from the keyboard; the program must end cleanly (and, in a
# sanitizer build, with nothing to report).
quit_cleanly 10
if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
  fail "sanitizer report: $(cat "$work/program.log")"
fi

echo "window end to end: all checks passed"

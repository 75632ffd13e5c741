#!/usr/bin/env bash
# A game record opened from the command line, as the desktop opens one, and
# a position set up in the editor, in a real X server with the real keys;
# the outcome is read off screenshots of the board.
#   records_e2e.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/e2e/window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" != --inner ]; then
  program=$1
  for tool in xvfb-run xauth xdotool import convert; do
    command -v "$tool" > /dev/null || fail "$tool is missing; tools/setup.sh installs it"
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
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

cat > "$work/game.pgn" << 'PGN'
[Event "from elsewhere"]
[Variant "fox-and-hounds"]
[SetUp "1"]
[FEN "1h1h1h1h/8/8/8/8/8/8/2F5 w - - 0 1"]

1. Fb2 Ha7 *
PGN

"$program" "$work/game.pgn" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

await_window 20 --pid $pid --name '^Tarnvale'
dialog_shown() { # title -> $dialog
  dialog=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1)
  [ -n "$dialog" ]
}
within 20 dialog_shown 'Import game \(PGN\)' || fail "the file given did not open the import"
xdotool windowfocus --sync "$dialog" key --clearmodifiers Return
find_board
expect_board "the imported game" b7 $red c8 $grey a2 $black b1 $grey d1 $black

xdotool windowfocus --sync "$window" key --clearmodifiers alt+g
sleep 0.3 # the menu opens on the next pass of the event loop
xdotool key u
within 10 dialog_shown 'Set up a position' || fail "Game › Set up a position opened no editor"
keys() { xdotool windowfocus --sync "$dialog" key --clearmodifiers --delay 30 "$@"; }
# A mnemonic clicks its button a moment after the key, and the board takes
# the keys again only then.
keys alt+c
sleep 0.5
keys Right h Right Right h Right Right h Right Right h
# The fox on a light square: refused, so Return leaves the editor open.
keys Down Down Down Down Down Down Down f Return
sleep 0.5
dialog_shown 'Set up a position' || fail "a position with the fox on a light square was taken"
keys Left Left Left f Return
closed() { ! dialog_shown 'Set up a position'; }
within 10 closed || fail "OK did not take a playable position"
expect_board "the set-up position" e8 $red b1 $black d1 $black f1 $black h1 $black b7 $grey a2 $grey

# The analysis works from the set-up position: Play › Hint marks a move of
# the fox, the side to move, once the solver's table is ready.
hinted() { # square -> whether the hint's blue frame is drawn in it
  local at x y
  at=$(centre "$1")
  x=$((${at%,*} - cell / 2 + 1))
  y=$((${at#*,} - cell / 2 + 1))
  # grep reads it all: with -q the pipe would break under pipefail.
  convert "$work/shot.png" -crop "$((cell - 2))x$((cell - 2))+$x+$y" +repage -depth 8 txt:- |
    grep -c '(0,90,255)' > /dev/null
}
fox_hinted() {
  snap
  hinted e8 && { hinted d7 || hinted f7; }
}
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+h
within 60 fox_hinted || fail "Play › Hint marked no move of the fox from the set-up position"

quit_cleanly 10
echo "records end to end: all checks passed"

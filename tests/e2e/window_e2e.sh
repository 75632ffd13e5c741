#!/usr/bin/env bash
# Plays the installed program in a real X server with the real mouse and
# keyboard, and reads the outcome off screenshots and the saved file.
#   window_e2e.sh BUILD_DIR BUILT_BINARY
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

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
shot=$work/shot.png

"$program" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

# Polls a check until it holds, for at most $1 seconds.
within() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    kill -0 $pid 2> /dev/null || fail "the program ended: $(cat "$work/program.log")"
    sleep 0.1
  done
}

window_shown() {
  window=$(xdotool search --onlyvisible --pid $pid --name '^Tarnvale' 2> /dev/null | head -n 1)
  [ -n "$window" ]
}
within 20 window_shown || fail "no window appeared"
title=$(xdotool getwindowname "$window")
[ "$title" = "Tarnvale V2.3" ] || fail "window title is \"$title\""
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X
win_y=$Y

# "r,g,b" of each window point "x,y" given, from the latest screenshot.
colours() {
  local format=""
  for point in "$@"; do
    format+="%[fx:int(255*p{$point}.r+.5)],%[fx:int(255*p{$point}.g+.5)],%[fx:int(255*p{$point}.b+.5)] "
  done
  convert "$shot" -format "$format" info:
}
# The darkest grey level in a window rectangle WxH+X+Y.
darkest() {
  convert "$shot" -crop "$1" +repage -colorspace gray -format '%[fx:int(255*minima+.5)]' info:
}
snap() {
  import -window "$window" "$shot" 2> /dev/null
}

silver=192,192,192
grey=128,128,128
red=255,0,0
black=0,0,0

# The board, found on screen: a1 is the first square of silver at least
# 40 pixels tall in the a file, whatever stands above the content area.
first_silver_run() { # $1: "x" or "y" to scan along; $2: the fixed coordinate; $3: where to start
  local axis=$1 fixed=$2 from=$3 geometry
  if [ "$axis" = y ]; then geometry="1x500+$fixed+$from"; else geometry="600x1+$from+$fixed"; fi
  convert "$shot" -crop "$geometry" +repage -depth 8 txt:- | awk -v axis="$axis" -v from="$from" '
    NR > 1 {
      split($1, at, /[,:]/)
      pos = from + (axis == "y" ? at[2] : at[1])
      if ($2 == "(192,192,192)") { if (run == 0) start = pos; run++ } else run = 0
      if (run == 40 && !found) { print start; found = 1 }
    }'
}
board_drawn() {
  snap
  a1_top=$(first_silver_run y 399 0)
  [ -n "$a1_top" ]
}
within 20 board_drawn || fail "no board on screen"
a1_left=$(first_silver_run x $((a1_top + 25)) 300)
[ -n "$a1_left" ] || fail "cannot find square a1"
c1_left=$(first_silver_run x $((a1_top + 25)) $((a1_left + 45)))
[ -n "$c1_left" ] || fail "cannot find square c1"
# The silver run of c1 begins with the grid line before it.
cell=$(((c1_left + 1 - a1_left) / 2))
[ "$cell" -ge 30 ] || fail "implausible square pitch $cell"
echo "board at $a1_left,$a1_top in the window, squares every $cell pixels"

centre() { # "a8" -> window point of the square's centre
  local col=$(($(printf '%d' "'${1:0:1}") - 97)) row=$((${1:1:1} - 1))
  echo "$((a1_left + col * cell + cell / 2 - 1)),$((a1_top + row * cell + cell / 2 - 1))"
}
# Checks "square colour" pairs against the latest screenshot; what was
# seen is left in $seen.
squares_are() {
  local points=() want=""
  seen=""
  while [ $# -gt 0 ]; do
    points+=("$(centre "$1")")
    want+="$1 $2 "
    seen+="$1 %s "
    shift 2
  done
  # shellcheck disable=SC2059
  seen=$(printf "$seen" $(colours "${points[@]}"))
  [ "$seen" = "$want" ]
}
board_shows() {
  snap
  squares_are "$@"
}
expect_board() { # what: square colour ...
  local what=$1
  shift
  within 10 board_shows "$@" || fail "$what: wanted $*, saw $seen"
}

expect_board "start" a8 $red b7 $grey b1 $black d1 $black f1 $black h1 $black a1 $silver c3 $silver d3 $grey

screen_point() { # square -> "x y" on the screen
  local p
  p=$(centre "$1")
  echo "$((win_x + ${p%,*})) $((win_y + ${p#*,}))"
}
drag() { # from to: pressed, moved in steps, released, as a hand does
  read -r x0 y0 <<< "$(screen_point "$1")"
  read -r x1 y1 <<< "$(screen_point "$2")"
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((x0 + (x1 - x0) * step / 6)) $((y0 + (y1 - y0) * step / 6))
  done
  xdotool mouseup 1
}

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

click() { # window point x,y
  xdotool mousemove --sync $((win_x + ${1%,*})) $((win_y + ${1#*,})) click 1
}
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
ended() { ! kill -0 $pid 2> /dev/null; }
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
for _ in $(seq 100); do
  ended && break
  sleep 0.1
done
ended || fail "Ctrl+Q did not end the program"
status=0
wait $pid || status=$?
[ $status -eq 0 ] || fail "the program exited with $status: $(cat "$work/program.log")"
if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
  fail "sanitizer report: $(cat "$work/program.log")"
fi

echo "window end to end: all checks passed"

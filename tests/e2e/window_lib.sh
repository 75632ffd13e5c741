# shellcheck shell=bash
# The caller sets pid and work, and uses the colours below.
# shellcheck disable=SC2154,SC2034
# The window's end-to-end helpers, shared by window_e2e.sh (Linux) and
# windows_e2e.sh (the Windows program under Wine). The caller sets pid (the
# program), work (a scratch folder) and window (its X window), and calls
# find_board before the squares' helpers.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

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

# "r,g,b" of each window point "x,y" given, from the latest screenshot.
colours() {
  local format=""
  for point in "$@"; do
    format+="%[fx:int(255*p{$point}.r+.5)],%[fx:int(255*p{$point}.g+.5)],%[fx:int(255*p{$point}.b+.5)] "
  done
  convert "$work/shot.png" -format "$format" info:
}
# The darkest grey level in a window rectangle WxH+X+Y.
darkest() {
  convert "$work/shot.png" -crop "$1" +repage -colorspace gray -format '%[fx:int(255*minima+.5)]' info:
}
snap() {
  import -window "$window" "$work/shot.png" 2> /dev/null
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
  convert "$work/shot.png" -crop "$geometry" +repage -depth 8 txt:- | awk -v axis="$axis" -v from="$from" '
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

# Waits at most $1 seconds for the program's window, found by
# `xdotool search` with the other arguments; sets window and checks the
# title.
await_window() {
  local seconds=$1
  shift
  window_shown() {
    window=$(xdotool search --onlyvisible "$@" 2> /dev/null | head -n 1)
    [ -n "$window" ]
  }
  within "$seconds" window_shown "$@" || fail "no window appeared"
  title=$(xdotool getwindowname "$window")
  [ "$title" = "Tarnvale V2.3" ] || fail "window title is \"$title\""
}

# Quits from the keyboard; the program must end within $1 seconds, with
# status 0.
quit_cleanly() {
  ended() { ! kill -0 $pid 2> /dev/null; }
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  for _ in $(seq $(($1 * 10))); do
    ended && break
    sleep 0.1
  done
  ended || fail "Ctrl+Q did not end the program"
  status=0
  wait $pid || status=$?
  [ $status -eq 0 ] || fail "the program exited with $status: $(cat "$work/program.log")"
}

# Finds a1 and the squares' pitch; sets win_x, win_y, a1_left, a1_top, cell.
find_board() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X
  win_y=$Y
  within 20 board_drawn || fail "no board on screen"
  a1_left=$(first_silver_run x $((a1_top + 25)) 300)
  [ -n "$a1_left" ] || fail "cannot find square a1"
  c1_left=$(first_silver_run x $((a1_top + 25)) $((a1_left + 45)))
  [ -n "$c1_left" ] || fail "cannot find square c1"
  # The silver run of c1 begins with the grid line before it.
  cell=$(((c1_left + 1 - a1_left) / 2))
  [ "$cell" -ge 30 ] || fail "implausible square pitch $cell"
  echo "board at $a1_left,$a1_top in the window, squares every $cell pixels"
}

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
  # The format is built above, and the colours are its arguments, one a word.
  # shellcheck disable=SC2059,SC2046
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

screen_point() { # square -> "x y" on the screen
  local p
  p=$(centre "$1")
  echo "$((win_x + ${p%,*})) $((win_y + ${p#*,}))"
}
drag() { # from to: pressed, moved in steps, released, as a hand does
  read -r x0 y0 <<< "$(screen_point "$1")"
  read -r x1 y1 <<< "$(screen_point "$2")"
  # --sync waits for the pointer to move, which it does not do where it
  # stands already, as at the start of a move from where the last one ended.
  if [ "$(xdotool getmouselocation | awk '{ print $1 $2 }')" = "x:${x0}y:${y0}" ]; then
    xdotool mousedown 1
  else
    xdotool mousemove --sync "$x0" "$y0" mousedown 1
  fi
  for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((x0 + (x1 - x0) * step / 6)) $((y0 + (y1 - y0) * step / 6))
  done
  xdotool mouseup 1
}

click() { # window point x,y
  xdotool mousemove --sync $((win_x + ${1%,*})) $((win_y + ${1#*,})) click 1
}

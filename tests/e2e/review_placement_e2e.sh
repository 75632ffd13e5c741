#!/usr/bin/env bash
# Opens the game review in a real X server at the screen sizes players have,
# without a window manager and under openbox, and checks that the review
# leaves the board in sight.
#   review_placement_e2e.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/session_lib.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "${1:-}" != --inner ]; then
  program=$1
  for tool in xvfb-run xauth xdotool xprop openbox; do
    command -v "$tool" > /dev/null || fail "$tool is missing; tools/setup.sh installs it"
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  fresh_session "$work"
  for size in 1280x800 1366x768 1920x1080; do
    for manager in none openbox; do
      xvfb-run --auto-servernum --server-args "-screen 0 ${size}x24 -nolisten tcp" \
        bash "$0" --inner "$program" "$work" "$size" "$manager"
    done
  done
  echo "review placement: all checks passed"
  exit
fi

program=$2
work=$3
size=$4
manager=$5
screen_w=${size%x*}
screen_h=${size#*x}
pids=()
trap 'kill "${pids[@]}" 2> /dev/null || true' EXIT

within() { # seconds check...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
shown() { # name -> $found
  found=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2> /dev/null | head -n 1)
  [ -n "$found" ]
}

"$program" > "$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")
within 20 shown "^Tarnvale" || fail "$size, $manager: no window: $(cat "$work/program.log")"
if [ "$manager" = openbox ]; then
  # Started after the window is up, it frames what is on the screen; the
  # review then opens under it.
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  framed() { xprop -id "$found" _NET_FRAME_EXTENTS 2> /dev/null | grep -q =; }
  within 10 framed || fail "openbox did not frame the window"
fi
main=$found
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y
# The board as the layout puts it: a 411-pixel square 372 pixels right of
# the content's edge and 51 below it, under a menu bar of at most 40.
board=($((main_x + 372)) $((main_y + 51)) 411 $((411 + 40)))
xdotool windowactivate --sync "$main" 2> /dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+shift+r
other_shown() { shown '^Game review$' && [ "$found" != "$main" ]; }
within 10 other_shown || fail "$size, $manager: the review did not open"
review=$found
# A window manager has placed it once it has framed it.
if [ "$manager" = openbox ]; then
  review_framed() { xprop -id "$review" _NET_FRAME_EXTENTS 2> /dev/null | grep -q =; }
  within 10 review_framed || fail "openbox did not frame the review"
fi
eval "$(xdotool getwindowgeometry --shell "$review")"
# Its frame: the title bar and borders a window manager puts around it.
read -r left right top bottom <<< "$(xprop -id "$review" _NET_FRAME_EXTENTS |
  sed -n 's/.*= *//p' | tr -d ,)"
frame=($((X - ${left:-0})) $((Y - ${top:-0})) $((WIDTH + ${left:-0} + ${right:-0}))
  $((HEIGHT + ${top:-0} + ${bottom:-0})))
import -window root "$work/review-$size-$manager.png" 2> /dev/null || true
[ -n "${REVIEW_SHOTS:-}" ] && cp "$work/review-$size-$manager.png" "$REVIEW_SHOTS/"
overlap_x=$((frame[0] < board[0] + board[2] && board[0] < frame[0] + frame[2]))
overlap_y=$((frame[1] < board[1] + board[3] && board[1] < frame[1] + frame[3]))
[ $((overlap_x && overlap_y)) -eq 0 ] ||
  fail "$size, $manager: the review at ${frame[*]} covers the board at ${board[*]}"
[ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] && [ $((Y + HEIGHT)) -le "$screen_h" ] ||
  fail "$size, $manager: the review at $X,$Y ${WIDTH}x$HEIGHT leaves the screen"
echo "$size, $manager: review at $X,$Y ${WIDTH}x$HEIGHT, board at ${board[*]}"

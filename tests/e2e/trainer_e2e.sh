#!/usr/bin/env bash
# The puzzle trainer in a real X server with the real mouse: the first
# puzzle failed by a drag, retried and solved by drags, each answer read off
# the trainer's board; the rating it left is read back at the next start,
# which gives the puzzle nearest it, solved by drags too.
#   trainer_e2e.sh PROGRAM PUZZLE_PICK PUZZLE_FILE
set -euo pipefail
# shellcheck source=tests/e2e/window_lib.sh
. "$(dirname "$0")/window_lib.sh"
# shellcheck source=tests/e2e/session_lib.sh
. "$(dirname "$0")/session_lib.sh"

if [ "${1:-}" != --inner ]; then
  for tool in xvfb-run xauth xdotool import convert; do
    command -v "$tool" > /dev/null || fail "$tool is missing; tools/setup.sh installs it"
  done
  work=$(mktemp -d)
  [ -n "${TRAINER_E2E_KEEP:-}" ] && echo "keeping $work" || trap 'rm -rf "$work"' EXIT
  # Qt's bus thread leaves its read buffer to the sanitizer build's leak check.
  suppress_bus_leaks "$work"
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE
  xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$0" --inner "$1" "$2" "$3" "$work"
  exit
fi

program=$2
pick=$3
puzzles=$4
work=$5
settings=${XDG_CONFIG_HOME:-$HOME/.config}/tarnvale/tarnvale.conf

# The trainer's board stands at the window's left: a1 is the first silver
# square at least 40 pixels tall in the a file. Read off the latest
# screenshot; false while no board is drawn there.
trainer_board_seen() {
  a1_top=$(first_silver_run y 30 0)
  [ -n "$a1_top" ] || return 1
  a1_left=$(first_silver_run x $((a1_top + 25)) 0)
  [ -n "$a1_left" ] || return 1
  c1_left=$(first_silver_run x $((a1_top + 25)) $((a1_left + 45)))
  [ -n "$c1_left" ] || return 1
  cell=$(((c1_left + 1 - a1_left) / 2))
  [ "$cell" -ge 30 ]
}
trainer_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X
  win_y=$Y
}
find_trainer_board() {
  trainer_drawn() {
    trainer_geometry
    snap
    trainer_board_seen
  }
  within 20 trainer_drawn || fail "no board in the trainer"
}

# What the board shows with the fox and the hounds on these squares and
# the squares named after them empty.
position_is() { # fox hound hound hound hound [empty...]
  local what=("$1" "$red" "$2" "$black" "$3" "$black" "$4" "$black" "$5" "$black")
  shift 5
  for square in "$@"; do what+=("$square" "$grey"); done
  printf '%s ' "${what[@]}"
}

# Opens Play › Puzzles from the main window; sets window to the trainer's.
open_trainer() {
  xdotool windowfocus --sync "$main" key --clearmodifiers alt+p
  sleep 0.3 # the menu opens on the next pass of the event loop
  xdotool key p
  trainer_shown() {
    window=$(xdotool search --onlyvisible --name '^Puzzles$' 2> /dev/null | head -n 1)
    [ -n "$window" ]
  }
  within 20 trainer_shown || fail "Play › Puzzles opened no trainer"
  find_trainer_board
}

start_program() {
  "$program" > "$work/program.log" 2>&1 &
  pid=$!
  await_window 20 --pid $pid --name '^Tarnvale'
  main=$window
}

# Reads the pick: start, line and wrong move.
read_pick() { # rating
  "$pick" "$puzzles" "$1" > "$work/pick.txt"
  read -r _ fox _ h1 h2 h3 h4 < "$work/pick.txt"
  read -r -a line < <(sed -n 2p "$work/pick.txt")
  line=("${line[@]:1}")
  read -r _ wrong < <(sed -n 3p "$work/pick.txt")
  echo "puzzle at $1: fox $fox, hounds $h1 $h2 $h3 $h4; line ${line[*]}; wrong $wrong"
}

# Plays the line by drags, each solver's move answered on the board by the
# next move of the line.
solve_by_drags() {
  local squares=("$fox" "$h1" "$h2" "$h3" "$h4")
  for ((i = 0; i < ${#line[@]}; i++)); do
    local from=${line[i]%-*} to=${line[i]#*-}
    for k in 0 1 2 3 4; do [ "${squares[k]}" = "$from" ] && squares[k]=$to; done
    [ $((i % 2)) -eq 0 ] && drag "$from" "$to"
    if [ $((i % 2)) -eq 1 ] || [ $((i + 1)) -eq ${#line[@]} ]; then
      # shellcheck disable=SC2046
      expect_board "after ${line[i]}" $(position_is "${squares[@]}" "$from")
    fi
  done
}

# The first start: a newcomer's puzzle, failed, retried and solved.
start_program
read_pick 1500
open_trainer
# The first puzzle waits for the solver's table, which a sanitizer build
# on a busy machine takes a while to make; meanwhile the window may be
# placed and laid out anew (a slow build draws it before its layout has
# settled), so where it and its board stand is read again each time.
first_puzzle_shown() {
  trainer_geometry
  snap
  trainer_board_seen || return 1
  # shellcheck disable=SC2046
  squares_are $(position_is "$fox" "$h1" "$h2" "$h3" "$h4")
}
within 90 first_puzzle_shown || fail "the first puzzle: saw $seen"
drag "${wrong%-*}" "${wrong#*-}"
# shellcheck disable=SC2046
expect_board "the board after the mistake" $(position_is "$fox" "$h1" "$h2" "$h3" "$h4" "${wrong#*-}")
xdotool windowfocus --sync "$window" key --clearmodifiers alt+r
sleep 0.3
solve_by_drags
window=$main
quit_cleanly 10

# The failed first try lowered the rating (the solve after Retry counts
# for nothing), and it was kept.
rating=$(sed -n 's/^rating="\{0,1\}\([0-9.]*\) .*/\1/p' "$settings")
[ -n "$rating" ] || fail "no rating in $settings: $(cat "$settings")"
awk -v r="$rating" 'BEGIN { exit !(r < 1500) }' || fail "a failed puzzle left the rating at $rating"
first="$fox $h1 $h2 $h3 $h4"

# The next start reads it back: its first puzzle is the one nearest it.
start_program
read_pick "$rating"
[ "$first" != "$fox $h1 $h2 $h3 $h4" ] || echo "note: the same puzzle is nearest both ratings"
open_trainer
within 90 first_puzzle_shown || fail "the puzzle nearest the kept rating: saw $seen"
solve_by_drags
window=$main
quit_cleanly 10
echo "trainer end to end: all checks passed"

#!/usr/bin/env bash
# Plays the Windows program under Wine in the X server in $DISPLAY with the
# real mouse and keyboard: a fox's drag, a save whose bytes are checked, a
# load that ends in the winner's box, and Ctrl+Q, which must end it with
# status 0. The program runs from a copy of its folder under a path with
# non-ASCII letters, as the portable zip may be unpacked.
#   windows_e2e.sh FOLDER   (the unpacked zip; WINEPREFIX set up by tools/windows.sh)
set -euo pipefail
# shellcheck source=tests/e2e/window_lib.sh
. "$(dirname "$0")/window_lib.sh"
moves=$(cd "$(dirname "$0")/../move_lists" && pwd)

work=$(mktemp -d)
folder="$work/Spielstände ñ/tarnvale"
mkdir -p "$(dirname "$folder")"
cp -r "$1" "$folder"
windows_path() { winepath -w "$1" 2> /dev/null; }

wine "$folder/tarnvale.exe" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true; wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT

# Wine names no process on its windows: the program's is found by its title.
await_window 60 --name '^Tarnvale V'
find_board

expect_board "start" a8 $red b7 $grey b1 $black d1 $black f1 $black h1 $black a1 $silver c3 $silver d3 $grey
drag a8 b7
expect_board "the fox's move a8-b7" a8 $grey b7 $red

content_y=$((a1_top - cell - 2)) # the board's top edge is one square below the content's
# Types a Windows path into the file dialog titled $1 and takes it.
answer_dialog() {
  local title=$1 path=$2
  dialog_shown() {
    dialog=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | head -n 1)
    [ -n "$dialog" ]
  }
  within 20 dialog_shown || fail "the dialog \"$title\" did not open"
  xdotool windowfocus --sync "$dialog"
  sleep 0.5 # Wine's dialog puts the focus on its name box once it is shown
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$path"
  xdotool key Return
}

saved=$work/moves
click "236,$((content_y + 396))"
answer_dialog "Save board moves as text file" "$(windows_path "$saved")"
file_saved() { [ -s "$saved.txt" ]; }
within 20 file_saved || fail "nothing was saved to $saved.txt"
printf 'a8-b7\r\n' | cmp - "$saved.txt" || fail "saved bytes: $(od -c "$saved.txt")"

# The fox's win of the move-list samples, up to its winning move.
head -n 11 "$moves/fox_win.txt" > "$work/fox win.txt"
click "236,$((content_y + 428))"
answer_dialog "Select a saved board to reload " "$(windows_path "$work/fox win.txt")"
box_shown() {
  box=$(xdotool search --onlyvisible --name '^Tarnvale$' 2> /dev/null | head -n 1)
  [ -n "$box" ]
}
within 20 box_shown || fail "the winner's box did not open"
expect_board "the loaded game, behind the winner's box" e2 $red d3 $grey a8 $grey
xdotool windowfocus --sync "$box" key Return
box_gone() { ! box_shown; }
within 20 box_gone || fail "Return did not close the winner's box"
expect_board "the loaded game" e2 $red a2 $black c2 $black f3 $black g2 $black

quit_cleanly 20
echo "Windows window end to end: all checks passed"

#!/usr/bin/env bash
# Plays the Windows program under Wine in the X server in $DISPLAY with the
# real mouse and keyboard: a fox's drag; a first save that lands in the
# user's Documents, not beside the program; U and Ctrl+Y right after it,
# which the window must take without being clicked; a save over that file,
# which must be asked about; a save whose bytes are checked; a load of a
# file that is no move list, whose box names it with backslashes; a load
# that ends in the winner's box, and U after it; Ctrl+Q, which must end it
# with status 0; and a game record given on the command line, as the
# installer's PGN type gives it, imported into a new start. The program runs from a copy of its folder under a path
# with non-ASCII letters, as the portable zip may be unpacked.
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

[ -f "$folder/licenses/README.txt" ] && [ -f "$folder/licenses/LGPL-3.0.txt" ] ||
  fail "the zip holds no licences folder"
grep -qa '<longPathAware' "$folder/tarnvale.exe" || fail "tarnvale.exe has no application manifest"
# CryptoAPI (bcrypt, crypt32 and rsaenh loaded at start) is not imported.
! x86_64-w64-mingw32-objdump -p "$folder/tarnvale.exe" | grep -q CryptAcquireContext ||
  fail "tarnvale.exe imports CryptoAPI"
documents=$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -name Documents \
  ! -path '*/Public/*' | head -n 1)
[ -d "$documents" ] || fail "the Wine user has no Documents folder"
first=tarnvale-e2e-$$

wine "$folder/tarnvale.exe" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true; wineserver -k 2> /dev/null || true; rm -rf "$work"
  rm -f "$documents/$first"*' EXIT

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
  # The name box may hold the last name, its stem selected: all of it goes.
  xdotool key End shift+Home
  xdotool type --delay 15 "$path"
  xdotool key Return
}

# The first save dialog opens in Documents: a bare name lands there.
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+s
answer_dialog "Save board moves as text file" "$first"
in_documents() { [ -s "$documents/$first.txt" ]; }
within 20 in_documents || fail "a bare name was not saved in Documents ($(ls "$folder"))"
printf 'a8-b7\r\n' | cmp - "$documents/$first.txt" || fail "saved bytes: $(od -c "$documents/$first.txt")"
[ -z "$(find "$folder" -name "$first*")" ] || fail "the save went beside the program"

# The window has its focus back: the keys reach it unclicked.
xdotool key u
expect_board "U after the save" a8 $red b7 $grey
xdotool key ctrl+y
expect_board "Ctrl+Y" a8 $grey b7 $red

# A save over that file is asked about first; Yes replaces it.
drag b1 a2
expect_board "the hound's move b1-a2" b1 $grey a2 $black
click "236,$((content_y + 396))"
answer_dialog "Save board moves as text file" "$first"
# The question is a window of its own, over the dialog.
question_shown() {
  question=$(xdotool search --onlyvisible --name . 2> /dev/null |
    grep -vxF -e "$window" -e "$dialog" | while read -r w; do
      name=$(xdotool getwindowname "$w" 2> /dev/null || true)
      case $name in *Tarnvale* | *"Save board"* | *Confirm* | *Save*) echo "$w" ;; esac
    done | head -n 1)
  [ -n "$question" ]
}
within 20 question_shown || fail "saving over $first.txt asked nothing ($(xdotool search --onlyvisible --name . 2> /dev/null | while read -r w; do xdotool getwindowname "$w"; done | paste -sd'|'); $(od -c "$documents/$first.txt" | head -3))"
xdotool windowfocus --sync "$question" key Return
replaced() { [ "$(cat "$documents/$first.txt")" = "$(printf 'a8-b7\r\nb1-a2\r\n')" ]; }
within 20 replaced || fail "Yes did not replace $first.txt: $(od -c "$documents/$first.txt")"

saved=$work/moves
click "236,$((content_y + 396))"
answer_dialog "Save board moves as text file" "$(windows_path "$saved")"
file_saved() { [ -s "$saved.txt" ]; }
within 20 file_saved || fail "nothing was saved to $saved.txt"
printf 'a8-b7\r\nb1-a2\r\n' | cmp - "$saved.txt" || fail "saved bytes: $(od -c "$saved.txt")"

# A box names a file as Windows writes paths; Ctrl+C copies a box's text.
printf 'hello\r\n' > "$work/not moves.txt"
click "236,$((content_y + 428))"
answer_dialog "Select a saved board to reload " "$(windows_path "$work/not moves.txt")"
box_shown() {
  box=$(xdotool search --onlyvisible --name '^Tarnvale$' 2> /dev/null | head -n 1)
  [ -n "$box" ]
}
within 20 box_shown || fail "the load of a file that is no move list showed no box"
xdotool windowfocus --sync "$box" key --clearmodifiers ctrl+c
shown=$(windows_path "$work/not moves.txt")
copied() { xclip -o -selection clipboard 2> /dev/null | grep -qF "$shown"; }
within 10 copied || fail "the box does not name \"$shown\": $(xclip -o -selection clipboard)"
xdotool windowfocus --sync "$box" key Return
box_gone() { ! box_shown; }
within 20 box_gone || fail "Return did not close the box"

# The fox's win of the move-list samples, up to its winning move.
head -n 11 "$moves/fox_win.txt" > "$work/fox win.txt"
click "236,$((content_y + 428))"
answer_dialog "Select a saved board to reload " "$(windows_path "$work/fox win.txt")"
within 20 box_shown || fail "the winner's box did not open"
expect_board "the loaded game, behind the winner's box" e2 $red d3 $grey a8 $grey
xdotool windowfocus --sync "$box" key Return
within 20 box_gone || fail "Return did not close the winner's box"
expect_board "the loaded game" e2 $red a2 $black c2 $black f3 $black g2 $black
xdotool key u
expect_board "U after the load" d3 $red e2 $grey

quit_cleanly 20

record="$(dirname "$folder")/partie.pgn"
printf '[Variant "fox-and-hounds"]\r\n[SetUp "1"]\r\n[FEN "1h1h1h1h/8/8/8/8/8/8/2F5 w - - 0 1"]\r\n\r\n1. Fb2 Ha7 *\r\n' \
  > "$record"
wine "$folder/tarnvale.exe" "$(windows_path "$record")" > "$work/program.log" 2>&1 &
pid=$!
await_window 60 --name '^Tarnvale V'
import_shown() {
  dialog=$(xdotool search --onlyvisible --name '^Import game \(PGN\)$' 2> /dev/null | head -n 1)
  [ -n "$dialog" ]
}
within 30 import_shown || fail "the record given on the command line opened no import"
xdotool windowfocus --sync "$dialog" key --clearmodifiers Return
find_board
expect_board "the imported game" b7 $red c8 $grey a2 $black b1 $grey d1 $black
quit_cleanly 20
echo "Windows window end to end: all checks passed"

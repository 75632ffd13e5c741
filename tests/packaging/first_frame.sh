#!/usr/bin/env bash
# Starts a program on Qt's offscreen platform and waits for its first frame
# with the pieces in it: Qt's own painting log shows them drawn and then
# the window's backing store flushed. The program must still be running a
# second later. Gives up after 20 seconds.
#   first_frame.sh PROGRAM
set -u
log=$(mktemp)
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true "$1" > "$log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null; rm -f "$log"' EXIT

painted() {
  awk '/Drawing .* of tarnvale::TPiece/ { piece = 1 }
       piece && /Flushing .* of tarnvale::TForm1/ { found = 1; exit }
       END { exit !found }' "$log"
}
for _ in $(seq 200); do
  if painted; then
    sleep 1
    kill -0 $pid 2> /dev/null || { echo "the program ended after its first frame:"; cat "$log"; exit 1; }
    echo "first frame painted, still running after a second"
    exit 0
  fi
  kill -0 $pid 2> /dev/null || { echo "the program ended before painting:"; cat "$log"; exit 1; }
  sleep 0.1
done
echo "no frame with the pieces within 20 seconds:"
cat "$log"
exit 1

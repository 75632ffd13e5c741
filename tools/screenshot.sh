#!/usr/bin/env bash
# Takes the README's screenshot from the real window: starts the program in
# a virtual X server, plays a few moves with the keyboard and saves the
# window's picture, or with "editor" the position editor's opened on it, or
# with "trainer" the puzzle trainer's.
#   tools/screenshot.sh [PROGRAM] [OUT.png] [window|editor|trainer]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inner ]; then
  program=$(realpath "${1:-build/src/app/tarnvale}")
  what=${3:-window}
  case $what in
    editor | trainer) name=$what ;;
    *) name=screenshot ;;
  esac
  out=$(realpath -m "${2:-docs/$name.png}")
  [ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
  for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "$tool is missing; run tools/setup.sh" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE
  unset QT_SCALE_FACTOR
  export HOME=$work XDG_RUNTIME_DIR=$work/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$0" --inner "$program" "$out" "$what"
  echo "wrote $out"
  exit
fi

program=$2
out=$3
what=$4
"$program" > /dev/null 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid $pid --name '^Tarnvale' 2> /dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5

# Keyboard play (View menu) puts the cursor on the fox, at a8.
xdotool key --delay 50 alt+v k
col=0 row=7
move() { # "b7-c6": walks the cursor to each square and presses Space there
  local sq c r
  for sq in "${1:0:2}" "${1:3:2}"; do
    c=$(($(printf '%d' "'${sq:0:1}") - 97))
    r=$((${sq:1:1} - 1))
    while [ $col -lt $c ]; do xdotool key Right; col=$((col + 1)); done
    while [ $col -gt $c ]; do xdotool key Left; col=$((col - 1)); done
    while [ $row -lt $r ]; do xdotool key Down; row=$((row + 1)); done
    while [ $row -gt $r ]; do xdotool key Up; row=$((row - 1)); done
    xdotool key space
  done
}
for m in a8-b7 d1-c2 b7-a6 c2-d3 a6-b5 f1-e2 b5-c4; do move $m; done
# Keyboard play off again, so no cursor shows.
xdotool key --delay 50 alt+v k
# The pointer out of the way, so nothing shows hovered.
xdotool mousemove 1270 1010
sleep 0.5
if [ "$what" = editor ]; then
  xdotool key alt+g
  sleep 0.3
  xdotool key u
  editor=""
  for _ in $(seq 100); do
    editor=$(xdotool search --onlyvisible --name '^Set up a position$' 2> /dev/null | head -n 1) || true
    [ -n "$editor" ] && break
    sleep 0.1
  done
  [ -n "$editor" ] || { echo "no editor appeared" >&2; exit 1; }
  sleep 0.5
  window=$editor
fi
if [ "$what" = trainer ]; then
  xdotool key alt+p
  sleep 0.3
  xdotool key p
  trainer=""
  for _ in $(seq 100); do
    trainer=$(xdotool search --onlyvisible --name '^Puzzles$' 2> /dev/null | head -n 1) || true
    [ -n "$trainer" ] && break
    sleep 0.1
  done
  [ -n "$trainer" ] || { echo "no trainer appeared" >&2; exit 1; }
  sleep 0.5
  window=$trainer
fi
import -window "$window" "$out"

#!/usr/bin/env bash
# Records, or compares with a record, the state of the user's files that the
# program, Qt and the tools the tests start would write into: Qt's file
# dialog history, the program's own folders, the screen reader's, the speech
# server's, the window manager's and Wine's settings. The rest of a desktop
# user's folders, and those tools' logs and caches, change by themselves
# while a desktop session runs, so they are left out.
#   user_files.sh snapshot FILE     records them, for HOME
#   user_files.sh check FILE        fails, naming them, if they changed since
set -euo pipefail
mode=${1:?snapshot or check}
record=${2:?record file}
config=${XDG_CONFIG_HOME:-$HOME/.config}
data=${XDG_DATA_HOME:-$HOME/.local/share}
state=${XDG_STATE_HOME:-$HOME/.local/state}
cache=${XDG_CACHE_HOME:-$HOME/.cache}
watched=("$config/QtProject.conf" "$config/QtProject" "$config/tarnvale" "$config/Tarnvale"
  "$data/tarnvale" "$data/Tarnvale" "$state/tarnvale" "$cache/Tarnvale"
  "$config/orca" "$data/orca" "$config/speech-dispatcher" "$config/openbox" "$HOME/.dbus"
  "$HOME/.wine" "$data/applications/wine")

state_now() {
  local path
  for path in "${watched[@]}"; do
    if [ -e "$path" ] || [ -L "$path" ]; then
      # Name, kind, size and modification time of each file below it.
      find "$path" -printf '%p %y %s %T@\n' 2> /dev/null | sort
    else
      echo "$path absent"
    fi
  done
}

case $mode in
  snapshot) state_now > "$record" ;;
  check)
    [ -f "$record" ] || { echo "no record in $record: run the snapshot first"; exit 1; }
    if ! changes=$(diff "$record" <(state_now)); then
      echo "the tests changed the user's own files (< before, > after):"
      echo "$changes"
      exit 1
    fi
    echo "the user's files are as they were: ${#watched[@]} places watched under $HOME"
    ;;
  *) echo "usage: $0 snapshot|check FILE" >&2; exit 2 ;;
esac

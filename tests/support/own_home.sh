#!/usr/bin/env bash
# Runs a test in a home of its own: HOME, the XDG folders and the temporary
# folder all point into a fresh folder under PARENT, removed afterwards, so
# that neither Qt's file dialog history nor any tool a test starts reads or
# writes the user's files, and no test sees another's leftovers.
#   own_home.sh PARENT COMMAND...
set -uo pipefail
parent=${1:?parent folder}
shift
mkdir -p "$parent"
home=$(mktemp -d "$parent/XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run \
  TMPDIR=$home/tmp
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Not exec: the trap has to outlive the test.
"$@"

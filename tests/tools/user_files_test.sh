#!/usr/bin/env bash
# The check of the user's files against a home made here: what it takes for
# a change and what it leaves alone; and a test's own home, which keeps the
# user's files as they were and is gone afterwards.
#   user_files_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?source dir}
check=$source_dir/tests/support/user_files.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# case WHAT EXPECTED CHANGE: a change made in a fresh home between the
# snapshot and the check, which should pass or fail.
case_of() {
  local what=$1 expected=$2 change=$3 got
  export HOME=$work/home
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME
  rm -rf "$HOME"
  mkdir -p "$HOME/.config/openbox" "$HOME/.local/share"
  echo "[FileDialog]" > "$HOME/.config/QtProject.conf"
  echo "kept" > "$HOME/.config/other.conf"
  touch -d '2020-01-01' "$HOME/.config/QtProject.conf" "$HOME/.config/other.conf"
  bash "$check" snapshot "$work/record"
  (cd "$HOME" && eval "$change")
  if bash "$check" check "$work/record" > "$work/out"; then got=pass; else got=fail; fi
  if [ "$got" = "$expected" ]; then echo "ok: $what: $got"; else fail "$what: $got"; cat "$work/out"; fi
}

case_of "nothing changed" pass ":"
case_of "the file dialog's history rewritten as it was" fail "echo '[FileDialog]' > .config/QtProject.conf"
case_of "the file dialog's history removed" fail "rm .config/QtProject.conf"
case_of "a settings folder of the program's made" fail "mkdir .config/tarnvale"
case_of "the window manager's settings grown" fail "touch .config/openbox/rc.xml"
case_of "Wine's default prefix made" fail "mkdir .wine"
case_of "another program's settings changed" pass "echo changed > .config/other.conf"

# A test in its own home: whatever it writes there is not the user's, its
# temporary folder is its own, its status is kept, and nothing stays.
export HOME=$work/home
bash "$check" snapshot "$work/record"
homes=$work/homes
bash "$source_dir/tests/support/own_home.sh" "$homes" sh -c '
  echo "[FileDialog]" > "$XDG_CONFIG_HOME/QtProject.conf" && mkdir "$HOME/.wine" &&
  touch "$TMPDIR/left" && [ -d "$XDG_RUNTIME_DIR" ] && echo "$HOME" > "$0"' "$work/its_home" ||
  fail "a test in its own home could not write there"
bash "$check" check "$work/record" > /dev/null || fail "a test in its own home changed the user's files"
case $(cat "$work/its_home") in
  "$homes"/*) echo "ok: its home is under $homes" ;;
  *) fail "its home was $(cat "$work/its_home")" ;;
esac
[ -z "$(ls -A "$homes")" ] || fail "a test's home stayed: $(ls -A "$homes")"
status=0
bash "$source_dir/tests/support/own_home.sh" "$homes" sh -c 'exit 3' || status=$?
[ "$status" -eq 3 ] || fail "a test's status 3 came back as $status"
[ "$failures" -eq 0 ] || { echo "$failures cases failed"; exit 1; }
echo "all cases passed"

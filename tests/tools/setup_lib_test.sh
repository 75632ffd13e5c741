#!/usr/bin/env bash
# Which packages the set-up takes for missing, against a stand-in dpkg-query
# that answers from a list of states, one a look (the last one stays).
#   setup_lib_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?source dir}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" << 'STUB'
#!/usr/bin/env bash
states=$STATES_FILE
[ -s "$states" ] || exit 1
head -n 1 "$states"
[ "$(wc -l < "$states")" -le 1 ] || sed -i 1d "$states"
STUB
chmod +x "$work/bin/dpkg-query"
export PATH=$work/bin:$PATH STATES_FILE=$work/states SETUP_POLL_SECONDS=0 SETUP_WAIT_SECONDS=5
# shellcheck source=tools/setup_lib.sh
source "$source_dir/tools/setup_lib.sh"
busy=0
dpkg_busy() { [ "$busy" = 1 ]; }

failures=0
# case WHAT BUSY EXPECTED STATE...: the package's states in turn, whether a
# dpkg is at work meanwhile, and "missing" or "present".
case_of() {
  local what=$1 expected=$3 got
  busy=$2
  shift 3
  printf '%s\n' "$@" > "$STATES_FILE"
  [ $# -gt 0 ] || : > "$STATES_FILE"
  if [ -n "$(missing_packages somepkg 2> /dev/null)" ]; then got=missing; else got=present; fi
  if [ "$got" = "$expected" ]; then
    echo "ok: $what: $got"
  else
    echo "FAILED: $what: $got, expected $expected"
    failures=$((failures + 1))
  fi
}

case_of "installed" 0 present "install ok installed"
case_of "held and installed" 0 present "hold ok installed"
case_of "unknown to dpkg" 0 missing
case_of "removed, its configuration kept" 0 missing "deinstall ok config-files"
case_of "never installed" 0 missing "unknown ok not-installed"
case_of "its triggers pending while another apt works" 1 present \
  "install ok triggers-pending" "install ok triggers-pending" "install ok installed"
case_of "half configured while another apt works" 1 present \
  "install ok unpacked" "install ok half-configured" "install ok installed"
case_of "left half configured, no dpkg at work" 0 missing "install ok half-configured"
case_of "configured for longer than the wait" 1 missing "install ok half-configured"
case_of "its install failed while dpkg worked" 1 missing \
  "install ok half-configured" "install reinstreq half-configured"

# The two sets: play's is part of the tests', and holds no test tool.
for tool in xvfb orca lintian libgtest-dev clang-14 speech-dispatcher; do
  if [[ " ${play_packages[*]} " == *" $tool "* ]]; then
    echo "FAILED: playing installs $tool"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures cases failed"; exit 1; }
echo "all cases passed"

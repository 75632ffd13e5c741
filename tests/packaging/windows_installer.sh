#!/usr/bin/env bash
# The Windows installer under Wine, in the X server in $DISPLAY: a silent
# install for the user, without administrator rights; the program started
# from its Start-menu entry and closed with Ctrl+Q (status 0); a silent
# uninstall that leaves none of what it installed.
#   windows_installer.sh SETUP.exe   (WINEPREFIX set up by tools/windows.sh)
set -euo pipefail
setup=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnvale'
users=$WINEPREFIX/drive_c/users
installed() { find "$users" -path '*/AppData/Local/Programs/Tarnvale' -type d; }
entry() { find "$users" -path '*/Start Menu/Programs/Tarnvale.lnk'; }
[ -z "$(installed)" ] || fail "Tarnvale is installed already: $(installed)"

wine "$setup" /S
wineserver -w
folder=$(installed)
[ -n "$folder" ] || fail "the silent install put no folder in the user's programs"
for file in tarnvale.exe uninstall.exe Qt6Core.dll plugins/platforms/qwindows.dll \
  translations/qtbase_de.qm qt.conf; do
  [ -f "$folder/$file" ] || fail "the install has no $file"
done
lnk=$(entry)
[ -n "$lnk" ] || fail "no Start-menu entry"
wine reg query "$key" /v QuietUninstallString > /dev/null 2>&1 ||
  fail "no uninstall entry in the user's registry"

# The entry started as the Start menu does; its target is the installed program.
wine start /wait /unix "$lnk" > /dev/null 2>&1 &
starter=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Tarnvale V' 2> /dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the Start-menu entry started no window"
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
status=0
wait $starter || status=$?
[ $status -eq 0 ] || fail "the program started from the Start menu exited with $status"
wineserver -w # until the program has let go of its files

wine "$folder/uninstall.exe" /S
wineserver -w # the uninstaller runs from a copy of itself
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder")"
[ -z "$(entry)" ] || fail "the uninstall left the Start-menu entry"
! wine reg query "$key" > /dev/null 2>&1 || fail "the uninstall left its registry entry"
echo "Windows installer: all checks passed"

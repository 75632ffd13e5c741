#!/usr/bin/env bash
# The Windows installer under Wine, in the X server in $DISPLAY: a silent
# install for the user, without administrator rights, with the licences,
# the uninstall entry's size and a Start-menu entry that starts the program
# in its own folder; the program started from that entry, its dialogs in
# Documents, and closed with Ctrl+Q (status 0); a silent install over the running program, which must
# fail and change nothing, and one clicked through, which closes the program
# and starts it again; the installer's language following the user's; the
# silent uninstall of the uninstall entry, waited for and followed at once by
# an install that must be whole; a silent install stopped by a file it cannot
# write; and silent uninstalls that leave none of what was installed. The PGN
# type: registered for the user, its command starting the program on a
# game, another program's hold on .pgn kept, and only
# Tarnvale's keys and values gone after the uninstall.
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
# A value of the uninstall entry, as reg prints it.
value() { wine reg query "$key" /v "$1" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
# The value NAME of the user's KEY under Software\Classes, "" for its
# default; fails when it is not there.
classes_value() {
  local at="HKCU\\Software\\Classes\\$1" shown
  if [ -n "$2" ]; then
    shown=$(wine reg query "$at" /v "$2" 2> /dev/null) || return 1
    tr -d '\r' <<< "$shown" | sed -n "s/^ *$2 *REG_[A-Z]* *//p"
  else
    shown=$(wine reg query "$at" /ve 2> /dev/null) || return 1
    # (Wine's reg names an unset default so.)
    tr -d '\r' <<< "$shown" | sed -n 's/^ *(Default) *REG_[A-Z]* *//; T; /^(value not set)$/d; p'
  fi
}
classes_key() { wine reg query "HKCU\\Software\\Classes\\$1" > /dev/null 2>&1; }
# Waits up to $1 tenths of a second for a shown window whose name matches $2.
await() {
  local i
  for ((i = 0; i < $1; i++)); do
    window=$(xdotool search --onlyvisible --name "$2" 2> /dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  return 1
}
[ -z "$(installed)" ] || fail "Tarnvale is installed already: $(installed)"

wine "$setup" /S
wineserver -w
folder=$(installed)
[ -n "$folder" ] || fail "the silent install put no folder in the user's programs"
for file in tarnvale.exe uninstall.exe Qt6Core.dll plugins/platforms/qwindows.dll \
  translations/qtbase_de.qm qt.conf LICENSE.txt licenses/README.txt licenses/LGPL-3.0.txt \
  licenses/GPL-3.0.txt licenses/PCRE2.txt licenses/zlib.txt licenses/FreeType.txt \
  licenses/HarfBuzz.txt licenses/MinGW-winpthreads.txt licenses/GCC-runtime.txt \
  licenses/giflib.txt; do
  [ -f "$folder/$file" ] || fail "the install has no $file"
done
whole=$(cd "$folder" && find . | sort)
lnk=$(entry)
[ -n "$lnk" ] || fail "no Start-menu entry"
[ -n "$(value QuietUninstallString)" ] || fail "no uninstall entry in the user's registry"
# The PGN type: Tarnvale's, offered for .pgn files and their program, as no
# other program has them here.
exe="$(value InstallLocation)\\tarnvale.exe"
[ "$(classes_value 'Tarnvale.pgn\shell\open\command' '')" = "\"$exe\" \"%1\"" ] ||
  fail "the PGN type's open command is \"$(classes_value 'Tarnvale.pgn\shell\open\command' '')\""
[ "$(classes_value 'Tarnvale.pgn\DefaultIcon' '')" = "$exe,0" ] || fail "the PGN type has no icon"
[ -n "$(classes_value Tarnvale.pgn '')" ] || fail "the PGN type has no name"
classes_value '.pgn\OpenWithProgids' Tarnvale.pgn > /dev/null || fail ".pgn does not offer Tarnvale"
[ "$(classes_value .pgn '')" = Tarnvale.pgn ] || fail "an unclaimed .pgn was not given to Tarnvale"
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 1000 ] || fail "the uninstall entry's EstimatedSize is \"$size\""
# The shortcut's working folder, from its string data (MS-SHLLINK).
working=$(python3 - "$lnk" << 'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if flags & 0x2:  # HasLinkInfo
    at += struct.unpack_from("<I", data, at)[0]
wide = flags & 0x80
for bit in (0x4, 0x8, 0x10):  # name, relative path, working folder
    if not flags & bit:
        if bit == 0x10:
            print("")
        continue
    count = struct.unpack_from("<H", data, at)[0]
    size = count * (2 if wide else 1)
    text = data[at + 2:at + 2 + size].decode("utf-16-le" if wide else "latin-1")
    at += 2 + size
    if bit == 0x10:
        print(text.rstrip("\0"))
EOF
)
[ "$working" = "$(value InstallLocation)" ] ||
  fail "the Start-menu entry starts in \"$working\", not in the program's folder"

# The entry started as the Start menu does; its target is the installed program.
wine start /wait /unix "$lnk" > /dev/null 2>&1 &
starter=$!
await 300 '^Tarnvale V' || fail "the Start-menu entry started no window"
game=$window
# Silently over the running program: refused, and nothing written.
touch -d 2001-01-01 "$folder/tarnvale.exe" "$folder/translations/qtbase_de.qm"
status=0
wine "$setup" /S || status=$?
[ $status -ne 0 ] || fail "a silent install over the running program reported success"
for file in tarnvale.exe translations/qtbase_de.qm; do
  [ "$(date -r "$folder/$file" +%Y)" = 2001 ] || fail "the refused install wrote $file"
done
xdotool search --onlyvisible --name '^Tarnvale V' > /dev/null 2>&1 ||
  fail "the refused install closed the program"
# The installed program's dialogs start in Documents, not in its own folder:
# a bare name is read from there, and written there.
documents=$(find "$users" -mindepth 2 -maxdepth 2 -name Documents ! -path '*/Public/*' | head -n 1)
[ -d "$documents" ] || fail "the Wine user has no Documents folder"
mine=tarnvale-installer-$$
trap 'rm -f "$documents/$mine"*' EXIT
printf 'a8-b7\r\n' > "$documents/$mine-in.txt"
# Types a bare name into the file dialog titled $1 and takes it.
answer() {
  await 200 "^$1\$" || fail "the dialog \"$1\" did not open"
  xdotool windowfocus --sync "$window"
  sleep 0.5 # Wine's dialog puts the focus on its name box once it is shown
  xdotool key End shift+Home
  xdotool type --delay 15 "$2"
  xdotool key Return
}
xdotool windowfocus --sync "$game" key --clearmodifiers ctrl+o
answer "Select a saved board to reload " "$mine-in"
sleep 1
xdotool windowfocus --sync "$game" key --clearmodifiers ctrl+s
answer "Save board moves as text file" "$mine-out"
for _ in $(seq 100); do
  [ -s "$documents/$mine-out.txt" ] && break
  sleep 0.1
done
[ "$(cat "$documents/$mine-out.txt" 2> /dev/null)" = "$(printf 'a8-b7\r\n')" ] ||
  fail "the installed program did not load and save in Documents: $(ls "$folder")"
xdotool windowfocus --sync "$game" key --clearmodifiers ctrl+q
status=0
wait $starter || status=$?
[ $status -eq 0 ] || fail "the program started from the Start menu exited with $status"
wineserver -w # until the program has let go of its files

# A .pgn opened by the type's command, as Explorer runs it (it was checked
# to be exactly this above): the installed program starts on it and offers
# to import the game. (Wine's own start finds no type in the user's
# classes: its HKCR holds only the machine's.)
cat > "$documents/$mine.pgn" << 'PGN'
[Variant "fox-and-hounds"]

1. Fb2 Ha7 *
PGN
wine "$folder/tarnvale.exe" "$(winepath -w "$documents/$mine.pgn" 2> /dev/null)" > /dev/null 2>&1 &
starter=$!
await 300 '^Import game \(PGN\)$' || fail "the PGN type's command started no import"
xdotool windowfocus --sync "$window" key Return
await 100 '^Tarnvale V' || fail "the program started on a .pgn showed no window"
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
wait $starter || true
wineserver -w

# Clicked through over the running program: the installer offers to close
# it, installs, and starts it again.
wine "$folder/tarnvale.exe" > /dev/null 2>&1 &
await 300 '^Tarnvale V' || fail "the installed program showed no window"
wine "$setup" > /dev/null 2>&1 &
installer=$!
await 300 '^Tarnvale Setup' || fail "the installer showed no window"
xdotool windowfocus --sync "$window" key Return # the licences: Next
sleep 1
xdotool windowfocus --sync "$window" key Return # the folder: Install
# The question is a box of its own, with the installer's title.
asked() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Tarnvale Setup' 2> /dev/null); do
    [ "$w" != "$window" ] && box=$w && return 0
  done
  return 1
}
for _ in $(seq 100); do asked && break; sleep 0.1; done
[ -n "${box:-}" ] || fail "the installer did not ask to close the running program"
xdotool windowfocus --sync "$box" key Return # OK: close it
for _ in $(seq 300); do
  [ "$(date -r "$folder/tarnvale.exe" +%Y)" != 2001 ] && break
  sleep 0.1
done
# Close, on the last page, once the installation has ended.
for _ in $(seq 60); do
  kill -0 $installer 2> /dev/null || break
  xdotool windowfocus --sync "$window" key Return 2> /dev/null || true
  sleep 0.5
done
status=0
wait $installer || status=$?
[ $status -eq 0 ] || fail "the installer that closed the program exited with $status"
await 300 '^Tarnvale V' || fail "the installer did not start the program again"
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
wineserver -w
[ "$(cd "$folder" && find . | sort)" = "$whole" ] || fail "the install over the program is not whole"

# The installer speaks the user's language, NSIS's pages as well as ours.
# (xdotool's search takes no letters outside ASCII, so the title is compared.)
for pair in "de_DE.UTF-8:Installation von Tarnvale" "zh_CN.UTF-8:Tarnvale 安装"; do
  LANG=${pair%%:*} LC_ALL=${pair%%:*} wine "$setup" > /dev/null 2>&1 &
  installer=$!
  await 300 'Tarnvale' || fail "no installer window under ${pair%%:*}"
  title=$(xdotool getwindowname "$window")
  [[ $title == "${pair#*:}"* ]] || fail "the installer is titled \"$title\" under ${pair%%:*}"
  xdotool windowfocus --sync "$window" key Escape
  wait $installer || true
  wineserver -w
done

# The uninstall entry's silent command returns once it is done, with the
# answer in its exit code; an install straight after it is whole.
quiet=$(value QuietUninstallString)
[ "$quiet" = "\"$(value InstallLocation)\\uninstall.exe\" /S _?=$(value InstallLocation)" ] ||
  fail "QuietUninstallString is \"$quiet\""
wine "$folder/uninstall.exe" /S "_?=$(value InstallLocation)" ||
  fail "the silent uninstall exited with $?"
left=$(cd "$folder" && find . -mindepth 1 | sort)
[ -z "$left" ] || [ "$left" = "$(printf './uninstall.exe\n./uninstalling.tmp')" ] ||
  fail "the silent uninstall returned before it was done: $left"
! wine reg query "$key" > /dev/null 2>&1 || fail "the uninstall returned before its registry entry went"
wine "$setup" /S || fail "the install right after the uninstall exited with $?"
wineserver -w
[ "$(cd "$folder" && find . | sort)" = "$whole" ] || fail "the install after the uninstall is not whole"

# A file that cannot be written (a folder in its place) stops a silent
# install with exit code 2, not 0 with the file skipped.
rm "$folder/qt.conf"
mkdir "$folder/qt.conf"
status=0
wine "$setup" /S || status=$?
[ $status -eq 2 ] || fail "a silent install that could not write qt.conf exited with $status"
rmdir "$folder/qt.conf"

wine "$folder/uninstall.exe" /S "_?=$(value InstallLocation)"
wineserver -w # the uninstaller's copy removes its file
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder")"
[ -z "$(entry)" ] || fail "the uninstall left the Start-menu entry"
! wine reg query "$key" > /dev/null 2>&1 || fail "the uninstall left its registry entry"
! classes_key Tarnvale.pgn || fail "the uninstall left the PGN type"
! classes_key .pgn || fail "the uninstall left .pgn: $(wine reg query 'HKCU\Software\Classes\.pgn' /s)"

# A chess program installed for the whole machine has .pgn: Tarnvale is
# only offered beside it, and the uninstall leaves the user's .pgn empty
# and so takes it away.
wine reg add 'HKLM\Software\Classes\.pgn' /ve /d Machine.pgn /f > /dev/null 2>&1
wine "$setup" /S
wineserver -w
! classes_value .pgn '' | grep -q . || fail "the install took .pgn from the machine's program"
classes_value '.pgn\OpenWithProgids' Tarnvale.pgn > /dev/null ||
  fail "beside the machine's program, .pgn does not offer Tarnvale"
wine "$folder/uninstall.exe" /S "_?=$(value InstallLocation)"
wineserver -w
! classes_key .pgn || fail "the uninstall left the user's .pgn beside the machine's"
[ "$(wine reg query 'HKLM\Software\Classes\.pgn' /ve 2> /dev/null | tr -d '\r' |
  sed -n 's/^ *(Default) *REG_[A-Z]* *//p')" = Machine.pgn ] ||
  fail "the uninstall changed the machine's .pgn"
wine reg delete 'HKLM\Software\Classes\.pgn' /f > /dev/null 2>&1

# The uninstaller as Apps starts it, from a copy of itself; another chess
# program has .pgn for this user, and keeps it through both.
wine reg add 'HKCU\Software\Classes\.pgn' /ve /d Other.pgn /f > /dev/null 2>&1
wine reg add 'HKCU\Software\Classes\.pgn\OpenWithProgids' /v Other.pgn /d '' /f > /dev/null 2>&1
wine "$setup" /S
wineserver -w
[ "$(classes_value .pgn '')" = Other.pgn ] || fail "the install took .pgn from another program"
classes_value '.pgn\OpenWithProgids' Tarnvale.pgn > /dev/null ||
  fail "beside another program, .pgn does not offer Tarnvale"
wine "$folder/uninstall.exe" /S
wineserver -w
[ ! -e "$folder" ] || fail "the uninstall from its copy left $(find "$folder")"
[ "$(classes_value .pgn '')" = Other.pgn ] && classes_value '.pgn\OpenWithProgids' Other.pgn > /dev/null ||
  fail "the uninstall took away another program's .pgn"
! classes_value '.pgn\OpenWithProgids' Tarnvale.pgn > /dev/null || fail "the uninstall left Tarnvale in Open with"
! classes_key Tarnvale.pgn || fail "the uninstall from its copy left the PGN type"
wine reg delete 'HKCU\Software\Classes\.pgn' /f > /dev/null 2>&1
echo "Windows installer: all checks passed"

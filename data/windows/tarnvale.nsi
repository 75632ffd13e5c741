; The installer of the Windows program, for one user and without
; administrator rights: the program's folder, a Start-menu entry with its
; icon, the tarnvale: scheme (a clicked invitation starts the program on
; it), and an uninstaller that takes away everything it put there. /S
; installs and uninstalls without a word.
; makensis -DVERSION=2.3 -DOUTFILE=... -DICON=tarnvale.ico -DFILES=PREFIX tarnvale.nsi
; (PREFIX.install.nsh and PREFIX.uninstall.nsh list the folder's files.)
; A 64-bit installer, as the program is (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Tarnvale"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Tarnvale"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnvale"
!define SCHEME_KEY "Software\Classes\tarnvale"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Tarnvale"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tarnvale installer"
VIAddVersionKey "CompanyName" "The Tarnvale developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Tarnvale developers (MIT License)"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  !include "${FILES}.install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tarnvale.lnk" "$INSTDIR\tarnvale.exe" "" "$INSTDIR\tarnvale.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarnvale"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tarnvale developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnvale.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr HKCU "${SCHEME_KEY}" "" "URL:Tarnvale invitation"
  WriteRegStr HKCU "${SCHEME_KEY}" "URL Protocol" ""
  WriteRegStr HKCU "${SCHEME_KEY}\DefaultIcon" "" "$INSTDIR\tarnvale.exe,0"
  WriteRegStr HKCU "${SCHEME_KEY}\shell\open\command" "" '"$INSTDIR\tarnvale.exe" "%1"'
SectionEnd

; Only what the installer put there goes: saved games in the folder stay,
; and so does the folder with them.
Section Uninstall
  Delete "$SMPROGRAMS\Tarnvale.lnk"
  !include "${FILES}.uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${SCHEME_KEY}"
SectionEnd

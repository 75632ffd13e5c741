; The installer of the Windows program, for one user and without
; administrator rights: the program's folder, a Start-menu entry with its
; icon, the tarnvale: scheme (a clicked invitation starts the program on
; it), the PGN type (offered for .pgn files, and their program only where
; no other program has them), and an uninstaller that takes away
; everything it put there. It
; speaks the languages the game speaks (NSIS's own texts for its pages,
; installer_texts.nsh for ours), in the language of the user's Windows.
; /S installs and uninstalls without a word; the exit code tells whether it
; did (0), or stopped because Tarnvale was running or a file could not be
; written (2).
; makensis -INPUTCHARSET UTF8 -DVERSION=2.3 -DOUTFILE=... -DICON=tarnvale.ico
;   -DFILES=PREFIX -DLICENCE_PAGE=FILE tarnvale.nsi
; (PREFIX.install.nsh and PREFIX.uninstall.nsh list the folder's files.)
; A 64-bit installer, as the program is (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; A file that cannot be written stops the installation, silent or not:
; skipping it left the old program beside the new translations.
AllowSkipFiles off
Name "Tarnvale"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarnvale"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnvale"
!define SCHEME_KEY "Software\Classes\tarnvale"
!define PGN_PROGID "Tarnvale.pgn"
!define PGN_PROGID_KEY "Software\Classes\${PGN_PROGID}"
!define PGN_KEY "Software\Classes\.pgn"
; SHChangeNotify's SHCNE_ASSOCCHANGED: Explorer reads the types again.
!define ASSOCIATIONS_CHANGED "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Tarnvale"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tarnvale installer"
VIAddVersionKey "CompanyName" "The Tarnvale developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Tarnvale developers (MIT License)"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Nothing here is to be agreed to: the licences give, they do not bind the user.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(TarnvaleLicenceNote)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of a Windows that speaks none of the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!include "installer_texts.nsh"

Var Closed ; 1 when the installer closed a running game, to start it again

; Sets $R0 to 1 while the program in $INSTDIR is running: Windows lets no one
; write a program's file while it runs.
!macro ProgramRunning UN ASK
Function ${UN}ProgramRunning
  StrCpy $R0 0
  IfFileExists "$INSTDIR\tarnvale.exe" 0 done
  ClearErrors
  FileOpen $R1 "$INSTDIR\tarnvale.exe" a
  IfErrors running
  FileClose $R1
  Goto done
running:
  StrCpy $R0 1
done:
FunctionEnd

; Closes a running game before anything is written or removed: asked first,
; and closed as its window's close button would; silently, the installer
; stops with exit code 2 instead and changes nothing.
Function ${UN}CloseRunningProgram
  StrCpy $Closed 0
  Call ${UN}ProgramRunning
  ${If} $R0 == 0
    Return
  ${EndIf}
  ${If} ${Silent}
    SetErrorLevel 2
    Quit
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(${ASK})" IDOK close
  SetErrorLevel 2
  Quit
close:
  ; taskkill without /F asks the windows to close, as their close button does.
  nsExec::Exec 'taskkill /IM tarnvale.exe'
  Pop $R1
  StrCpy $R2 0
wait:
  Call ${UN}ProgramRunning
  ${If} $R0 == 0
    StrCpy $Closed 1
    Return
  ${EndIf}
  IntOp $R2 $R2 + 1
  ${If} $R2 < 50
    Sleep 100
    Goto wait
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(TarnvaleStillRunning)" IDRETRY wait
  SetErrorLevel 2
  Quit
FunctionEnd
!macroend
!insertmacro ProgramRunning "" TarnvaleRunningInstall
!insertmacro ProgramRunning "un." TarnvaleRunningUninstall

Section
  Call WaitForUninstaller
  Call CloseRunningProgram
  !include "${FILES}.install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the program in its own folder, not in the last
  ; folder the file list went to.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Tarnvale.lnk" "$INSTDIR\tarnvale.exe" "" "$INSTDIR\tarnvale.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarnvale"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tarnvale developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnvale.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; Run in place (_?=), the uninstaller is the process that does the work,
  ; so that a script waiting for it waits until everything is gone.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKCU "${SCHEME_KEY}" "" "URL:Tarnvale invitation"
  WriteRegStr HKCU "${SCHEME_KEY}" "URL Protocol" ""
  WriteRegStr HKCU "${SCHEME_KEY}\DefaultIcon" "" "$INSTDIR\tarnvale.exe,0"
  WriteRegStr HKCU "${SCHEME_KEY}\shell\open\command" "" '"$INSTDIR\tarnvale.exe" "%1"'
  Call RegisterPgn
SectionEnd

; The PGN type per user. Tarnvale is always one of the programs Open with
; offers for a .pgn file; it becomes the one a double-click starts only
; where no other program (for this user or for the machine) has the type,
; so that a chess program keeps its files until the user chooses otherwise.
Function RegisterPgn
  WriteRegStr HKCU "${PGN_PROGID_KEY}" "" "$(TarnvalePgnType)"
  WriteRegStr HKCU "${PGN_PROGID_KEY}\DefaultIcon" "" "$INSTDIR\tarnvale.exe,0"
  WriteRegStr HKCU "${PGN_PROGID_KEY}\shell\open\command" "" '"$INSTDIR\tarnvale.exe" "%1"'
  WriteRegStr HKCU "${PGN_KEY}\OpenWithProgids" "${PGN_PROGID}" ""
  ; Each of them, not HKCR: Wine's HKCR holds only the machine's classes.
  ReadRegStr $0 HKCU "${PGN_KEY}" ""
  ${If} $0 == ""
    ReadRegStr $0 HKLM "${PGN_KEY}" ""
  ${EndIf}
  ${If} $0 == ""
    WriteRegStr HKCU "${PGN_KEY}" "" "${PGN_PROGID}"
  ${EndIf}
  System::Call "${ASSOCIATIONS_CHANGED}"
FunctionEnd

Function .onInstSuccess
  ${If} $Closed == 1
    Exec '"$INSTDIR\tarnvale.exe"'
  ${EndIf}
FunctionEnd

; Only what the installer put there goes: anything else in the folder
; stays, and so does the folder with it.
;
; Run as the uninstall entry's QuietUninstallString (in place, _?=), the
; uninstaller is the process a script waits for, and its exit code is the
; answer. Its own file is in use until it has ended: a copy of it in TEMP,
; started at the end, deletes that file and the folder once it can. The
; marker file meanwhile holds off an installation started at once, which
; would otherwise have its new uninstaller deleted.
!define UNINSTALLING "$INSTDIR\uninstalling.tmp"
Section Uninstall
  Call un.CloseRunningProgram
  Delete "$SMPROGRAMS\Tarnvale.lnk"
  !include "${FILES}.uninstall.nsh"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${SCHEME_KEY}"
  Call un.UnregisterPgn
  ${If} $EXEDIR == $INSTDIR
    FileOpen $0 "${UNINSTALLING}" w
    FileClose $0
    CopyFiles /SILENT "$EXEPATH" "$TEMP\Tarnvale-uninstall.exe"
    Exec '"$TEMP\Tarnvale-uninstall.exe" /S /remove-uninstaller _?=$INSTDIR'
  ${Else}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
  ${EndIf}
SectionEnd

; Only what RegisterPgn wrote: the .pgn key stays with what other programs
; put there, and its program stays when another one has taken it since.
Function un.UnregisterPgn
  DeleteRegKey HKCU "${PGN_PROGID_KEY}"
  DeleteRegValue HKCU "${PGN_KEY}\OpenWithProgids" "${PGN_PROGID}"
  DeleteRegKey /ifempty HKCU "${PGN_KEY}\OpenWithProgids"
  ReadRegStr $0 HKCU "${PGN_KEY}" ""
  ${If} $0 == "${PGN_PROGID}"
    DeleteRegValue HKCU "${PGN_KEY}" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${PGN_KEY}"
  System::Call "${ASSOCIATIONS_CHANGED}"
FunctionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/remove-uninstaller" $1
  ${If} ${Errors}
    Return
  ${EndIf}
  ; The copy: the uninstaller that started it ends within moments.
  StrCpy $1 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${ExitDo}
    ${EndIf}
    IntOp $1 $1 + 1
    Sleep 100
  ${LoopWhile} $1 < 300
  Delete "${UNINSTALLING}"
  RMDir "$INSTDIR"
  Quit
FunctionEnd

; An uninstaller that is still removing its own file is waited for.
Function WaitForUninstaller
  StrCpy $1 0
  ${DoWhile} ${FileExists} "${UNINSTALLING}"
    IntOp $1 $1 + 1
    ${If} $1 > 300
      Delete "${UNINSTALLING}"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Loop}
FunctionEnd

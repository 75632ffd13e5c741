; The installer's own texts, in each language the game speaks; NSIS's
; language files give the rest. German and Spanish address no one (NSIS
; says Sie and usted, the game du and tú). UTF-8: makensis -INPUTCHARSET UTF8.

LangString TarnvaleRunningInstall ${LANG_ENGLISH} "Tarnvale is running and must be closed before it can be installed.$\r$\n$\r$\nOK closes it now (it starts again when the installation is done); Cancel stops the installation."
LangString TarnvaleRunningUninstall ${LANG_ENGLISH} "Tarnvale is running and must be closed before it can be removed.$\r$\n$\r$\nOK closes it now; Cancel stops the removal."
LangString TarnvaleStillRunning ${LANG_ENGLISH} "Tarnvale did not close. Close it, then choose Retry; Cancel stops."
LangString TarnvaleLicenceNote ${LANG_ENGLISH} "Tarnvale is free software under the MIT licence. Qt and the other parts it ships with are free software under their own licences, whose full texts are installed in the licenses folder."
LangString TarnvalePgnType ${LANG_ENGLISH} "Tarnvale game (PGN)"

LangString TarnvaleRunningInstall ${LANG_GERMAN} "Tarnvale läuft und muss vor der Installation beendet werden.$\r$\n$\r$\nOK beendet es jetzt (nach der Installation startet es wieder), Abbrechen bricht die Installation ab."
LangString TarnvaleRunningUninstall ${LANG_GERMAN} "Tarnvale läuft und muss vor dem Entfernen beendet werden.$\r$\n$\r$\nOK beendet es jetzt, Abbrechen bricht das Entfernen ab."
LangString TarnvaleStillRunning ${LANG_GERMAN} "Tarnvale wurde nicht beendet. Nach dem Beenden von Tarnvale Wiederholen wählen; Abbrechen bricht ab."
LangString TarnvaleLicenceNote ${LANG_GERMAN} "Tarnvale ist freie Software unter der MIT-Lizenz. Qt und die übrigen mitgelieferten Teile sind freie Software unter ihren eigenen Lizenzen; deren vollständige Texte werden im Ordner licenses installiert."
LangString TarnvalePgnType ${LANG_GERMAN} "Tarnvale-Partie (PGN)"

LangString TarnvaleRunningInstall ${LANG_FRENCH} "Tarnvale est en cours d’exécution et doit être fermé avant l’installation.$\r$\n$\r$\nOK le ferme maintenant (il redémarre à la fin de l’installation) ; Annuler arrête l’installation."
LangString TarnvaleRunningUninstall ${LANG_FRENCH} "Tarnvale est en cours d’exécution et doit être fermé avant sa désinstallation.$\r$\n$\r$\nOK le ferme maintenant ; Annuler arrête la désinstallation."
LangString TarnvaleStillRunning ${LANG_FRENCH} "Tarnvale ne s’est pas fermé. Fermez-le, puis choisissez Réessayer ; Annuler arrête."
LangString TarnvaleLicenceNote ${LANG_FRENCH} "Tarnvale est un logiciel libre sous licence MIT. Qt et les autres composants fournis avec lui sont des logiciels libres sous leurs propres licences, dont les textes complets sont installés dans le dossier licenses."
LangString TarnvalePgnType ${LANG_FRENCH} "Partie de Tarnvale (PGN)"

LangString TarnvaleRunningInstall ${LANG_SPANISH} "Tarnvale está en ejecución y hay que cerrarlo antes de instalarlo.$\r$\n$\r$\nAceptar lo cierra ahora (vuelve a abrirse al terminar la instalación); Cancelar detiene la instalación."
LangString TarnvaleRunningUninstall ${LANG_SPANISH} "Tarnvale está en ejecución y hay que cerrarlo antes de desinstalarlo.$\r$\n$\r$\nAceptar lo cierra ahora; Cancelar detiene la desinstalación."
LangString TarnvaleStillRunning ${LANG_SPANISH} "Tarnvale no se ha cerrado. Hay que cerrarlo y elegir Reintentar; Cancelar lo detiene."
LangString TarnvaleLicenceNote ${LANG_SPANISH} "Tarnvale es software libre bajo la licencia MIT. Qt y las demás partes que lo acompañan son software libre bajo sus propias licencias, cuyos textos completos se instalan en la carpeta licenses."
LangString TarnvalePgnType ${LANG_SPANISH} "Partida de Tarnvale (PGN)"

LangString TarnvaleRunningInstall ${LANG_RUSSIAN} "Tarnvale запущен, и перед установкой его нужно закрыть.$\r$\n$\r$\nOK закроет его сейчас (после установки он запустится снова), «Отмена» прервёт установку."
LangString TarnvaleRunningUninstall ${LANG_RUSSIAN} "Tarnvale запущен, и перед удалением его нужно закрыть.$\r$\n$\r$\nOK закроет его сейчас, «Отмена» прервёт удаление."
LangString TarnvaleStillRunning ${LANG_RUSSIAN} "Tarnvale не закрылся. Закройте его и нажмите «Повтор»; «Отмена» прервёт работу."
LangString TarnvaleLicenceNote ${LANG_RUSSIAN} "Tarnvale — свободная программа под лицензией MIT. Qt и другие поставляемые с ней компоненты — свободные программы под собственными лицензиями; их полные тексты устанавливаются в папку licenses."
LangString TarnvalePgnType ${LANG_RUSSIAN} "Партия Tarnvale (PGN)"

LangString TarnvaleRunningInstall ${LANG_SIMPCHINESE} "Tarnvale 正在运行，安装前必须将其关闭。$\r$\n$\r$\n“确定”立即关闭它（安装完成后会重新启动），“取消”停止安装。"
LangString TarnvaleRunningUninstall ${LANG_SIMPCHINESE} "Tarnvale 正在运行，卸载前必须将其关闭。$\r$\n$\r$\n“确定”立即关闭它，“取消”停止卸载。"
LangString TarnvaleStillRunning ${LANG_SIMPCHINESE} "Tarnvale 未能关闭。请关闭它后选择“重试”；“取消”则停止。"
LangString TarnvaleLicenceNote ${LANG_SIMPCHINESE} "Tarnvale 是采用 MIT 许可证的自由软件。随附的 Qt 及其他组件均为自由软件，各自采用其许可证，完整的许可证文本安装在 licenses 文件夹中。"
LangString TarnvalePgnType ${LANG_SIMPCHINESE} "Tarnvale 对局（PGN）"

#!/usr/bin/env python3
"""Each fault check_ts_texts.py is there to catch, on the smallest text that
shows it, beside the same text written right."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_ts_texts as check  # noqa: E402

NB = "\u202f"
IN_SENTENCE = check.IN_SENTENCE

# language, source, comment, faulty translation, right translation, the fault
TRANSLATIONS = [
    ("fr", "Host's address:", None, f"Adresse de l'hôte{NB}:", f"Adresse de l’hôte{NB}:",
     "straight apostrophe"),
    ("fr", "Port:", None, "Port :", f"Port{NB}:", "breakable space"),
    ("zh_CN", "%1 %2", "one sentence after another", "%1 %2", "%1%2", "space after a Chinese stop"),
    ("zh_CN", "%1. %2", None, "%1。 %2", "%1。%2", "space after a Chinese stop"),
    ("zh_CN", "Waiting for the other player to come back...", None, "正在等待对方…",
     "正在等待对方……", "one …"),
    ("zh_CN", "You play:", None, "您执：", "你执：", "您"),
    ("zh_CN", "Host a network game", None, "主持网络对局", "创建网络对局", "主持"),
    ("zh_CN", "Fox on %1", None, "%1 的狐狸", "%1 上的狐狸", "上"),
    ("de", "Analysing...", None, "Analyse läuft …", "Analyse läuft…", "space before the ellipsis"),
    ("de", "Analysing...", None, "Analyse läuft...", "Analyse läuft…", "three stops"),
    ("de", "&Load...", None, "&Laden…", "&Laden...", None),
    ("de", "You play:", None, "Sie spielen:", "Du spielst:", "Sie"),
    ("de", "Your game is as it was.", None, "Ihr Spiel ist unverändert.",
     "Dein Spiel ist unverändert.", "Sie"),
    ("de", "&Host a network game...", None, "Netzwerkspiel &eröffnen...",
     "Netzwerkspiel &erstellen...", "eröffnen"),
    ("de", "the fox opens", None, "", "der Fuchs eröffnet", None),
    ("de", "The other player proposes to make %1 again.", None,
     "Der andere Spieler schlägt vor, %1 wiederherzustellen.",
     "Der andere Spieler schlägt vor, %1 zu wiederholen.", "wiederherstellen"),
    ("es", "Network game: you play the fox.", None, "Partida en red: usted juega con el zorro.",
     "Partida en red: juegas con el zorro.", "usted"),
    ("es", "The fox's column and the first move are this window's options.", None,
     "La columna del zorro y el primer movimiento son las opciones de esta ventana.",
     "La columna del zorro y la primera jugada son las opciones de esta ventana.", "movimiento"),
    ("es", "Ctrl+H  hint", None, "Ctrl+H  pista", "Control+H  pista", "key named"),
    ("es", "Fox has won", IN_SENTENCE, "El zorro ha ganado", "el zorro ha ganado", "capital"),
    ("fr", "Fox has won", IN_SENTENCE, "Le renard a gagné", "le renard a gagné", "capital"),
    ("fr", "The other player proposes to take back %1.", None,
     "L’autre joueur propose d’annuler des coups %1.", "L’autre joueur propose de reprendre %1.",
     "annuler"),
    ("fr", "Your move.", None, "À toi de jouer.", "À vous de jouer.", "tu"),
    ("ru", "Hounds", None, "Собаки", "Гончие", "собаки"),
    ("ru", "Games on this network:", None, "Игры в этой сети:", "Партии в этой сети:", "партия"),
    ("ru", "The network game has ended.", None, "Сетевая игра окончена.", "Сетевая партия окончена.",
     "партия"),
    ("ru", "Your move.", None, "Твой ход.", "Ваш ход.", "ты"),
    ("ru", "&Beginner", None, "&Новичок", "&Начальный", "noun"),
    ("ru", "Hounds have won", IN_SENTENCE, "Гончие победили", "гончие победили", "capital"),
]

# English sources that leave no good translation, and the same texts right.
SOURCES = [
    ("You proposed to go to %1 moves played.", False, "You proposed to go to %n move(s) played.",
     True, "%1"),
    ("Loaded %1 move(s)", False, "Loaded %n move(s)", True, "without %n"),
]

# Code that joins texts outside a translated pattern, and the same code right.
CODE = [
    ("text + QLatin1Char(' ') + tr(\"Waiting for the answer...\")",
     "Sentences(text, tr(\"Waiting for the answer...\"))", "space"),
    ("tr(\"can move to %1\").arg(squares.join(QStringLiteral(\", \")))",
     "tr(\"can move to %1\").arg(Listed(squares))", "comma"),
    ("tr(\"Your move.\") + tr(\"Fox moves\")", "tr(\"%1 %2\").arg(a, b)", "joined by +"),
    ("for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0;) tr(\"x\");", None, None),
]


class CheckTest(unittest.TestCase):
    def test_translations(self):
        for language, source, comment, wrong, right, fault in TRANSLATIONS:
            with self.subTest(language=language, wrong=wrong):
                found = check.faults(language, "tarnvale::TNetworkPlay", source, wrong, comment)
                if fault:
                    self.assertTrue(any(fault in f for f in found), found)
                self.assertEqual(check.faults(language, "tarnvale::TNetworkPlay", source, right,
                                              comment), [])

    def test_sources(self):
        for wrong, wrong_plural, right, right_plural, fault in SOURCES:
            with self.subTest(wrong=wrong):
                self.assertTrue(any(fault in f for f in check.source_faults(wrong, wrong_plural)))
                self.assertEqual(check.source_faults(right, right_plural), [])

    def test_joins(self):
        for wrong, right, fault in CODE:
            with self.subTest(wrong=wrong), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "play.cpp")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(wrong + "\n")
                found = check.join_faults(folder)
                if fault:
                    self.assertTrue(any(fault in f for f in found), found)
                else:
                    self.assertEqual(found, [])
                if right:
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(right + "\n")
                    self.assertEqual(check.join_faults(folder), [])


if __name__ == "__main__":
    unittest.main()

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "move_list_file.h"
#include "solver.h"

namespace tarnvale {

// The program's and Qt's own translations for a locale, installed while
// this lives; for English, the source language, there is nothing to load.
class TTranslations {
 public:
  explicit TTranslations(const QLocale& locale = QLocale());
  ~TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;
  bool Loaded() const { return ProgramLoaded; }

 private:
  QTranslator Program;
  QTranslator QtBase;
  bool ProgramLoaded = false;
  bool QtLoaded = false;
};

// A text with a count from tr(): the English source says "game(s)", which
// is settled here when no translation took it.
QString EnglishPlural(QString text, int n);

// The core speaks English; these give its texts in the player's language.
QString PieceOnSquare(TSide side, const QString& square);
// The items as a list in the language's own separators (Chinese lists with 、).
QString ListOf(const QStringList& items);
// Two sentences in a row, spaced as the language spaces them (Chinese not
// at all).
QString Sentences(const QString& first, const QString& second);
// The winner's message for this side.
QString WinnerText(TSide winner);
// "Hounds win in 12 moves", as AnalysisText; the sentence adds "Best play: "
// to a result still to be played out.
QString AnalysisValue(const TAnalysis& analysis, TSide turn);
// The same where it follows a colon inside a longer text.
QString AnalysisValueInSentence(const TAnalysis& analysis, TSide turn);
QString AnalysisSentence(const TAnalysis& analysis, TSide turn);
QString MoveListReason(TMoveListError error);

}  // namespace tarnvale

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "game.h"
#include "types.h"

namespace tarnvale {

namespace {

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("tarnvale::TCoreTexts", text, nullptr, n);
}

}  // namespace

TTranslations::TTranslations(const QLocale& locale) {
  // Tried in the order of the locale's languages.
  ProgramLoaded = Program.load(locale, QStringLiteral("tarnvale"), QStringLiteral("_"),
                               QStringLiteral(":/i18n"));
  if (!ProgramLoaded) return;
  QCoreApplication::installTranslator(&Program);
  // Qt's own buttons only along with ours, never in another language than
  // the window's.
  QtLoaded = QtBase.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (QtLoaded) QCoreApplication::installTranslator(&QtBase);
}

TTranslations::~TTranslations() {
  if (QtLoaded) QCoreApplication::removeTranslator(&QtBase);
  if (ProgramLoaded) QCoreApplication::removeTranslator(&Program);
}

QString EnglishPlural(QString text, int n) {
  return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

QString PieceOnSquare(TSide side, const QString& square) {
  return (side == TSide::Fox ? Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox on %1"))
                             : Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hound on %1")))
      .arg(square);
}

QString WinnerText(TSide winner) {
  return winner == TSide::Fox
             ? Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts",
                                    "We have a winner!!!\rCongratulations to Fox"))
             : Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts",
                                    "We have a winner!!!\rCongratulations to Hounds"));
}

QString AnalysisValue(const TAnalysis& analysis, TSide turn) {
  const bool fox = turn == TSide::Fox;
  switch (analysis.Outcome) {
    case TOutcome::None:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "No analysis"));
    case TOutcome::FoxWon:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox has won"));
    case TOutcome::HoundsWon:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hounds have won"));
    case TOutcome::Blocked:
      return fox ? Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox cannot move: nobody wins"))
                 : Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hounds cannot move: nobody wins"));
    case TOutcome::Draw:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "No forced result"));
    default:
      break;
  }
  const int n = analysis.Moves;
  return EnglishPlural(
      WinningSide(analysis, turn) == TSide::Fox
          ? Tr(QT_TRANSLATE_N_NOOP("tarnvale::TCoreTexts", "Fox wins in %n move(s)"), n)
          : Tr(QT_TRANSLATE_N_NOOP("tarnvale::TCoreTexts", "Hounds win in %n move(s)"), n),
      n);
}

QString AnalysisSentence(const TAnalysis& analysis, TSide turn) {
  const QString value = AnalysisValue(analysis, turn);
  switch (analysis.Outcome) {
    case TOutcome::Win:
    case TOutcome::Loss:
    case TOutcome::Draw:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Best play: %1")).arg(value);
    default:
      return value;
  }
}

QString MoveListReason(TMoveListError error) {
  switch (error) {
    case TMoveListError::NotAMove:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "it is not a move such as b1-a2"));
    case TMoveListError::NoPiece:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "no piece stands on its first square"));
    case TMoveListError::TargetTaken:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "its target square is not empty"));
    case TMoveListError::None:
      break;
  }
  return {};
}

}  // namespace tarnvale

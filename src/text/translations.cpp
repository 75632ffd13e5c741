/*
 * Loads the program's translations and gives the core's texts in the player's language.
 * TTranslations installs the translators for as long as it lives, and the functions look their
 * texts up on each call, falling back to the English source. Texts with a count go through Tr and
 * then EnglishPlural. The analysis functions share Value, which picks an entry from one of two
 * parallel tables: one for a text standing alone, one for a text inside a sentence.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "game.h"
#include "types.h"

namespace tarnvale {

namespace {

// The disambiguation is part of the lookup key along with the source, so a text marked with a
// comment has to be asked for with that same comment.
QString Tr(const char* text, int n = -1, const char* disambiguation = nullptr) {
  return QCoreApplication::translate("tarnvale::TCoreTexts", text, disambiguation, n);
}

}  // namespace

// The application object has to exist by now, since the translators are installed on it.
TTranslations::TTranslations(const QLocale& locale) {
  // Tried in the order of the locale's languages.
  ProgramLoaded = Program.load(locale, QStringLiteral("tarnvale"), QStringLiteral("_"),
                               QStringLiteral(":/i18n"));
  // Without a file for the locale the English sources are shown, and Qt's own texts are left alone
  // too.
  if (!ProgramLoaded) return;
  QCoreApplication::installTranslator(&Program);
  // Qt's own buttons only along with ours, never in another language than
  // the window's.
  QtLoaded = QtBase.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (QtLoaded) QCoreApplication::installTranslator(&QtBase);
}

// Takes out only what was installed, in reverse order. The body runs before the members are
// destroyed, so the application is never left with a dead translator.
TTranslations::~TTranslations() {
  if (QtLoaded) QCoreApplication::removeTranslator(&QtBase);
  if (ProgramLoaded) QCoreApplication::removeTranslator(&Program);
}

QString EnglishPlural(QString text, int n) {
  // Acts on the "(s)" mark alone, so a translation without it passes unchanged. "1 move(s)"
  // becomes "1 move"; 0 and 12 both take the "s".
  return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

QString ListOf(const QStringList& items) {
  // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, hence a struct with two
  // members to hold it.
  static constexpr struct {
    const char* Source;
    const char* Comment;
  } Pair = QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "%1, %2", "a list");
  // value(0) gives an empty string for an empty list, where items[0] would be out of range. A
  // single item comes back as it is.
  QString list = items.value(0);
  // Builds from the left: a, b, c becomes "a, b" and then "a, b, c". Both strings go into one arg
  // call, so a percent sign in an item is not taken for a place to fill.
  for (qsizetype i = 1; i < items.size(); ++i)
    list = Tr(Pair.Source, -1, Pair.Comment).arg(list, items[i]);
  return list;
}

QString Sentences(const QString& first, const QString& second) {
  static constexpr struct {
    const char* Source;
    const char* Comment;
  } Pair = QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "%1 %2", "one sentence after another");
  return Tr(Pair.Source, -1, Pair.Comment).arg(first, second);
}

QString PieceOnSquare(TSide side, const QString& square) {
  return (side == TSide::Fox ? Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox on %1"))
                             : Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hound on %1")))
      .arg(square);
}

QString WinnerText(TSide winner) {
  // The "\r" belongs to the lookup key. Changing it, or any other part of the English, parts the
  // text from its translation.
  return winner == TSide::Fox
             ? Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts",
                                    "We have a winner!!!\rCongratulations to Fox"))
             : Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts",
                                    "We have a winner!!!\rCongratulations to Hounds"));
}

namespace {

// Takes both kinds of mark: a plain text with a null comment, or the braced pair from the NOOP3
// macros.
struct TText {
  const char* Source;
  const char* Comment;
};

// Indexes into both tables below, which have to keep this order. Value accepts only arrays of
// exactly eight, so a wrong count fails to compile, but a swapped pair would just show the wrong
// text.
enum TValueText {
  NoAnalysis,
  FoxHasWon,
  HoundsHaveWon,
  FoxBlocked,
  HoundsBlocked,
  NoForcedResult,
  FoxWinsIn,
  HoundsWinIn
};

constexpr TText AloneTexts[] = {
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "No analysis"), nullptr},
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox has won"), nullptr},
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hounds have won"), nullptr},
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Fox cannot move: nobody wins"), nullptr},
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Hounds cannot move: nobody wins"), nullptr},
    {QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "No forced result"), nullptr},
    {QT_TRANSLATE_N_NOOP("tarnvale::TCoreTexts", "Fox wins in %n move(s)"), nullptr},
    {QT_TRANSLATE_N_NOOP("tarnvale::TCoreTexts", "Hounds win in %n move(s)"), nullptr},
};

// After a colon inside a longer text a value goes on as the language goes
// on mid-sentence: "Sans erreur : le renard...", not "Sans erreur : Le".
constexpr TText InSentenceTexts[] = {
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "No analysis", "inside a sentence"),
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "Fox has won", "inside a sentence"),
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "Hounds have won", "inside a sentence"),
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "Fox cannot move: nobody wins", "inside a sentence"),
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "Hounds cannot move: nobody wins",
                       "inside a sentence"),
    QT_TRANSLATE_NOOP3("tarnvale::TCoreTexts", "No forced result", "inside a sentence"),
    QT_TRANSLATE_N_NOOP3("tarnvale::TCoreTexts", "Fox wins in %n move(s)", "inside a sentence"),
    QT_TRANSLATE_N_NOOP3("tarnvale::TCoreTexts", "Hounds win in %n move(s)", "inside a sentence"),
};

// The tables hold the same English and differ in their comments, so the choice of table shows only
// where a translation words the two cases differently.
QString Value(const TAnalysis& analysis, TSide turn, const TText (&texts)[8]) {
  const auto tr = [&](TValueText which, int n = -1) {
    return Tr(texts[which].Source, n, texts[which].Comment);
  };
  const bool fox = turn == TSide::Fox;
  switch (analysis.Outcome) {
    case TOutcome::None:
      return tr(NoAnalysis);
    case TOutcome::FoxWon:
      return tr(FoxHasWon);
    case TOutcome::HoundsWon:
      return tr(HoundsHaveWon);
    case TOutcome::Blocked:
      // The blocked side is the one to move, so turn alone decides which text fits.
      return tr(fox ? FoxBlocked : HoundsBlocked);
    case TOutcome::Draw:
      return tr(NoForcedResult);
    // Win and Loss go on to the texts with a count.
    default:
      break;
  }
  const int n = analysis.Moves;
  // The winner, not the side to move, selects the text, and the same n serves the translation and
  // the English ending. Moves 12 with the hounds winning gives "Hounds win in 12 moves".
  return EnglishPlural(tr(WinningSide(analysis, turn) == TSide::Fox ? FoxWinsIn : HoundsWinIn, n),
                       n);
}

}  // namespace

QString AnalysisValue(const TAnalysis& analysis, TSide turn) {
  return Value(analysis, turn, AloneTexts);
}

QString AnalysisValueInSentence(const TAnalysis& analysis, TSide turn) {
  return Value(analysis, turn, InSentenceTexts);
}

QString AnalysisSentence(const TAnalysis& analysis, TSide turn) {
  switch (analysis.Outcome) {
    case TOutcome::Win:
    case TOutcome::Loss:
    case TOutcome::Draw:
      // The value follows a colon, so it takes the wording for inside a sentence: "Best play: Fox
      // wins in 3 moves". Outcomes such as FoxWon or None go to the default and stand alone.
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoreTexts", "Best play: %1"))
          .arg(AnalysisValueInSentence(analysis, turn));
    default:
      return AnalysisValue(analysis, turn);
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
    // No error gives an empty string, so a caller can't tell it from a fault by a text of its own.
    case TMoveListError::None:
      break;
  }
  return {};
}

}  // namespace tarnvale

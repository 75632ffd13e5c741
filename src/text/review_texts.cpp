/*
 * Words a game review for the player, from single table cells up to the whole review as plain
 * text. ReviewCell is the centre: it translates the side, verdict and value columns itself and
 * takes the others from the review. The summary lines and ReviewPlainText are put together from it
 * and the small helpers. Moves are indexed from 0, and position i is the one before move i, so
 * there is one more position than there are moves.
 */
#include "review_texts.h"

#include <QCoreApplication>

#include "translations.h"

namespace tarnvale {

namespace {

// An n of -1 means the text has no count; from 0 up, Qt picks the plural form and puts n in place
// of %n.
QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("tarnvale::TReviewTexts", text, nullptr, n);
}

QString Tally(const QString& side, const TSideTally& t) {
  // Order matters: Tr fills %n, EnglishPlural settles "(s)", and only then do the side and the
  // other counts go in, so the plural step never touches inserted text. Best 5, Slower 2 and
  // Mistakes 1 for the fox give "Fox: 5 best, 2 slower, 1 mistake".
  return EnglishPlural(Tr(QT_TRANSLATE_N_NOOP("tarnvale::TReviewTexts",
                                              "%1: %2 best, %3 slower, %n mistake(s)"),
                          t.Mistakes),
                       t.Mistakes)
      .arg(side, QString::number(t.Best), QString::number(t.Slower));
}

// Two sentences in a row, each closed by the language's own stop.
QString TwoSentences(const QString& first, const QString& second) {
  // The English pattern has a stop between the two parts and none after the second, so a result
  // can be passed in again as a first part, as ReviewPlainText does.
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "%1. %2")).arg(first, second);
}

QString Played(const TGameReview& review, std::size_t i) {
  return ReviewCell(review, i, TReviewColumn::Move);
}

}  // namespace

QString ReviewSideName(TSide side) {
  return side == TSide::Fox ? Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Fox"))
                            : Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Hounds"));
}

QString VerdictName(TVerdict verdict) {
  switch (verdict) {
    case TVerdict::Best:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Best"));
    case TVerdict::Slower:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Slower"));
    case TVerdict::Mistake:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Mistake"));
    case TVerdict::AfterTheEnd:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "After the end"));
    // Shares the return below the switch, which also catches a value outside the enum.
    case TVerdict::NotAnalysed:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Not analysed"));
}

QString ReviewColumnTitle(int column) {
  // The entries are only marked here and translated on each call, so the static table holds no
  // language. Their order has to follow the values of TReviewColumn, because ReviewPlainText casts
  // the same kind of index to that type for ReviewCell.
  static const char* const Titles[ReviewColumnCount] = {
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "No."),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Side"),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Move"),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Verdict"),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Before"),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "After"),
      QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Best moves")};
  // The range is checked before the table is read; a column outside it gets an empty title.
  return column >= 0 && column < ReviewColumnCount ? Tr(Titles[column]) : QString();
}

QString ReviewCell(const TGameReview& review, std::size_t i, TReviewColumn column) {
  switch (column) {
    case TReviewColumn::Side:
      return ReviewSideName(review.Move(i).Side);
    case TReviewColumn::Verdict:
      return VerdictName(review.Verdict(i));
    case TReviewColumn::Before:
      return AnalysisValue(review.Value(i), review.Turn(i));
    // The position after move i is number i + 1. For the last of 40 moves, i is 39 and this reads
    // position 40, so Value and Turn have to accept an index equal to MoveCount().
    case TReviewColumn::After:
      return AnalysisValue(review.Value(i + 1), review.Turn(i + 1));
    default:
      // Numbers and move texts are the same in every language.
      return QString::fromStdString(review.Text(i, column));
  }
}

QString ReviewTallies(const TGameReview& review) {
  const TReviewSummary s = review.Summary();
  return TwoSentences(Tally(ReviewSideName(TSide::Fox), s.Fox),
                      Tally(ReviewSideName(TSide::Hound), s.Hounds));
}

QString ReviewFirstMistake(const TGameReview& review) {
  const std::optional<std::size_t> first = review.Summary().FirstMistake;
  if (!first) return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "No mistakes"));
  // The index counts from 0 and the text from 1: a first mistake at index 6 reads "Move 7", with
  // the values of positions 6 and 7 on either side of the arrow.
  const std::size_t i = *first;
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "First mistake: Move %1, %2: %3 → %4"))
      .arg(QString::number(i + 1), Played(review, i),
           AnalysisValueInSentence(review.Value(i), review.Turn(i)),
           AnalysisValueInSentence(review.Value(i + 1), review.Turn(i + 1)));
}

QString ReviewPosition(const TGameReview& review, std::size_t position) {
  const QString value = AnalysisValueInSentence(review.Value(position), review.Turn(position));
  // No move leads to the start. Returning here also keeps position - 1 below from wrapping round,
  // as the index is unsigned.
  if (position == 0) return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Start: %1")).arg(value);
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TReviewTexts", "Move %1, %2: %3"))
      .arg(QString::number(position), Played(review, position - 1), value);
}

QString ReviewPlainText(const TGameReview& review) {
  // A summary line comes first, then a line per move with its cells parted by tabs. A game without
  // moves gives the summary line alone.
  QString text = TwoSentences(ReviewTallies(review), ReviewFirstMistake(review)) + '\n';
  for (std::size_t i = 0; i < review.MoveCount(); ++i) {
    for (int c = 0; c < ReviewColumnCount; ++c) {
      if (c > 0) text += '\t';
      text += ReviewCell(review, i, static_cast<TReviewColumn>(c));
    }
    text += '\n';
  }
  return text;
}

}  // namespace tarnvale

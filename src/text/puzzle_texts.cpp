/*
 * Supplies the wording for puzzles: the task, the verdict on a move, the solution, theme names,
 * rating and streak. Plain sentences go through Tr, and those containing a number of things go
 * through Counted, which adds the plural step. Move and rating values are filled in after
 * translation, so a translator can place them freely.
 */
#include "puzzle_texts.h"

#include <QCoreApplication>

#include "translations.h"

namespace tarnvale {

namespace {

// Must equal the context written in each marker below, or lookups fall back to English.
constexpr const char* Context = "tarnvale::TPuzzleTexts";

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate(Context, text, nullptr, n);
}

// The same n serves both steps: Tr puts it in for %n and selects a translation's plural form, then
// EnglishPlural gets the result.
QString Counted(const char* text, int n) {
  return EnglishPlural(Tr(text, n), n);
}

}  // namespace

QString PuzzleTask(TSide solver) {
  return solver == TSide::Fox
             ? Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Fox to play and win"))
             : Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Hounds to play and win"));
}

// The outcome is read from the solver's side: Loss means the opponent now wins, and only then is
// Moves used.
QString PuzzleMistake(TSide solver, const TAnalysis& result) {
  if (result.Outcome != TOutcome::Loss)
    return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts",
                                "This lets the win go: neither side can force one now."));
  return solver == TSide::Fox
             ? Counted(QT_TRANSLATE_N_NOOP("tarnvale::TPuzzleTexts",
                                           "This lets the hounds win in %n move(s)."),
                       result.Moves)
             : Counted(QT_TRANSLATE_N_NOOP("tarnvale::TPuzzleTexts",
                                           "This lets the fox win in %n move(s)."),
                       result.Moves);
}

QString PuzzleRightMove(TSide solver, const TPuzzleMove& reply) {
  const QString move = QString::fromStdString(MoveText(reply.From, reply.To));
  return solver == TSide::Fox
             ? Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Right. The hounds answer %1."))
                   .arg(move)
             : Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Right. The fox answers %1."))
                   .arg(move);
}

QString PuzzleSolvedText() {
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Solved!"));
}

QString PuzzleSolutionText(const QString& moves) {
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "The solution: %1.")).arg(moves);
}

QString PuzzleThemeName(TPuzzleTheme theme) {
  switch (theme) {
    case RetreatTheme:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "The fox steps back"));
    case TempoTheme:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "A waiting move"));
    case LongLineTheme:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "A long forced line"));
    case BreakthroughTheme:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "The fox breaks through"));
    case NetTheme:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "The hounds close the net"));
  }
  // Reached only by a value that matches no case; the name is then empty.
  return {};
}

QString RatingText(int rating, int change) {
  if (change == 0) return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Rating %1")).arg(rating);
  // A negative number brings its own minus, but a gain needs its plus added: 1200 with 15 reads
  // "Rating 1200 (+15)".
  const QString signedChange =
      change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TPuzzleTexts", "Rating %1 (%2)"))
      .arg(rating)
      .arg(signedChange);
}

QString StreakText(int streak) {
  return Counted(QT_TRANSLATE_N_NOOP("tarnvale::TPuzzleTexts", "Streak: %n puzzle(s)"), streak);
}

QString PractiseCountText(int at, int count) {
  // Counted fills %n first and leaves %1 for arg, so at 2 and count 5 give "Position 2 of 5 from
  // your game."
  return Counted(QT_TRANSLATE_N_NOOP("tarnvale::TPuzzleTexts", "Position %1 of %n from your game."),
                 count)
      .arg(at);
}

}  // namespace tarnvale

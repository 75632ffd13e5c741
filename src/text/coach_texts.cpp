/*
 * Words the coach's remarks after a move that threw away a won position. CoachWarning pairs a
 * sentence on the lost win with one on how things stand now, each with its own move count.
 * CoachBestMove names the first of the note's best moves.
 */
#include "coach_texts.h"

#include <QCoreApplication>

#include "translations.h"

namespace tarnvale {

namespace {

// With n left at -1, Qt leaves any %n alone, so only counted sentences pass a number.
QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("tarnvale::TCoachTexts", text, nullptr, n);
}

}  // namespace

QString CoachWarning(TSide mover, const TCoachNote& note) {
  const int before = note.WonIn;
  const QString was =
      mover == TSide::Fox
          ? Tr(QT_TRANSLATE_N_NOOP(
                   "tarnvale::TCoachTexts",
                   "This gives away your win: before it, the fox won in %n move(s)."),
               before)
          : Tr(QT_TRANSLATE_N_NOOP(
                   "tarnvale::TCoachTexts",
                   "This gives away your win: before it, the hounds won in %n move(s)."),
               before);
  const int after = note.After.Moves;
  QString now;
  // Without a winner, after goes unused; otherwise the side opposite mover is named as winning.
  if (note.Throw == TThrow::ToNoWinner)
    now = Tr(QT_TRANSLATE_NOOP("tarnvale::TCoachTexts", "Now neither side can force a win."));
  else if (mover == TSide::Fox)
    now = EnglishPlural(
        Tr(QT_TRANSLATE_N_NOOP("tarnvale::TCoachTexts", "Now the hounds win in %n move(s)."),
           after),
        after);
  else
    now = EnglishPlural(
        Tr(QT_TRANSLATE_N_NOOP("tarnvale::TCoachTexts", "Now the fox wins in %n move(s)."), after),
        after);
  // Sentences are joined as the language joins them.
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoachTexts", "%1 %2"))
      .arg(EnglishPlural(was, before), now);
}

QString CoachBestMove(const TCoachNote& note) {
  // An empty list gives an empty string, and front() needs at least one entry.
  if (note.Best.empty()) return {};
  const TSolverMove& best = note.Best.front();
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TCoachTexts", "The best move was %1."))
      .arg(QString::fromStdString(MoveText(best.From, best.To)));
}

}  // namespace tarnvale

/*
 * Keeps the puzzle trainer's progress in the settings and works out new ratings after a try. Load
 * fills the members from the "puzzles" group, replacing bad values with defaults or leaving them
 * out, and Save writes them all back. Rate treats a try as a game between player and puzzle,
 * updates both ratings and saves at once.
 */
#include "puzzle_record.h"

#include <QStringList>
#include <cmath>

#include "stored_settings.h"

namespace tarnvale {

namespace {

QString Written(const TGlickoRating& r) {
  return QStringLiteral("%1 %2 %3")
      .arg(r.Rating, 0, 'g', 10)
      .arg(r.Deviation, 0, 'g', 10)
      .arg(r.Volatility, 0, 'g', 10);
}

// A stored value damaged by hand reads as nothing rather than as nonsense.
bool Read(const QString& text, TGlickoRating& r) {
  // Undoes Written: exactly three numbers, in the order rating, deviation, volatility. On failure
  // r is left untouched, so the caller's default stands.
  const QStringList parts = text.split(QLatin1Char(' '));
  if (parts.size() != 3) return false;
  bool ok[3] = {};
  const TGlickoRating read{parts[0].toDouble(&ok[0]), parts[1].toDouble(&ok[1]),
                           parts[2].toDouble(&ok[2])};
  if (!ok[0] || !ok[1] || !ok[2] || !std::isfinite(read.Rating) || read.Deviation <= 0 ||
      read.Deviation > GlickoMaxDeviation || read.Volatility <= 0 || read.Volatility > 1)
    return false;
  r = read;
  return true;
}

}  // namespace

void TPuzzleRecord::Load() {
  QSettings s = StoredSettings();
  s.beginGroup(QStringLiteral("puzzles"));
  // Reset first, because Read leaves the rating alone when the stored text is missing or damaged.
  PlayerRating = {};
  Read(s.value(QStringLiteral("rating")).toString(), PlayerRating);
  Ratings.clear();
  for (const QString& r :
       s.value(QStringLiteral("history")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int value = r.toInt(&ok);
    if (ok) Ratings.push_back(value);
  }
  // The newest ratings are at the end, so the surplus goes from the front: of 75 stored, the first
  // 15 are dropped.
  if (Ratings.size() > HistoryLength)
    Ratings.erase(Ratings.begin(), Ratings.end() - static_cast<long>(HistoryLength));
  StreakCount = std::max(0, s.value(QStringLiteral("streak")).toInt());
  ChosenThemes = static_cast<std::uint8_t>(s.value(QStringLiteral("themes")).toUInt() & AllThemes);
  Puzzles.clear();
  s.beginGroup(QStringLiteral("tried"));
  for (const QString& key : s.childKeys()) {
    bool ok = false;
    const std::size_t index = key.toULongLong(&ok);
    TGlickoRating r;
    if (ok && Read(s.value(key).toString(), r)) Puzzles[index] = r;
  }
}

void TPuzzleRecord::Save() const {
  QSettings s = StoredSettings();
  s.beginGroup(QStringLiteral("puzzles"));
  s.setValue(QStringLiteral("rating"), Written(PlayerRating));
  QStringList history;
  for (int r : Ratings) history << QString::number(r);
  s.setValue(QStringLiteral("history"), history.join(QLatin1Char(' ')));
  s.setValue(QStringLiteral("streak"), StreakCount);
  s.setValue(QStringLiteral("themes"), ChosenThemes);
  s.beginGroup(QStringLiteral("tried"));
  for (const auto& [index, r] : Puzzles) s.setValue(QString::number(index), Written(r));
}

TGlickoRating TPuzzleRecord::PuzzleRating(std::size_t index, const TPuzzle& puzzle) const {
  const auto tried = Puzzles.find(index);
  if (tried != Puzzles.end()) return tried->second;
  // An untried puzzle starts from its shipped rating, with a volatility of 0.06; once Rate has
  // stored a result, that one is used instead.
  return {static_cast<double>(puzzle.Rating), ShippedDeviation, 0.06};
}

int TPuzzleRecord::Rate(std::size_t index, const TPuzzle& puzzle, double score) {
  // Both ratings are taken before either changes, so each side is rated against the other as it
  // stood before the try.
  const TGlickoRating before = PlayerRating;
  const TGlickoRating opponent = PuzzleRating(index, puzzle);
  const TGlickoGame game{opponent, score};
  const TGlickoGame answer{before, 1 - score};
  PlayerRating = RatedPeriod(before, {&game, 1});
  Puzzles[index] = RatedPeriod(opponent, {&answer, 1});
  StreakCount = score > 0.5 ? StreakCount + 1 : 0;
  // The first try also records the rating before it, so the history starts with two points and
  // shows a change.
  if (Ratings.empty()) Ratings.push_back(static_cast<int>(std::lround(before.Rating)));
  Ratings.push_back(static_cast<int>(std::lround(PlayerRating.Rating)));
  if (Ratings.size() > HistoryLength) Ratings.erase(Ratings.begin());
  Save();
  // The difference of the rounded ratings, to agree with the numbers shown: from 1500.4 to 1512.6
  // gives 1513 - 1500 = 13, though the plain difference, 12.2, would round to 12.
  return static_cast<int>(std::lround(PlayerRating.Rating) - std::lround(before.Rating));
}

}  // namespace tarnvale

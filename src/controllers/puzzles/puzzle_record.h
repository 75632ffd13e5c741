#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "glicko2.h"
#include "puzzle.h"

namespace tarnvale {

// What the trainer keeps between runs: the player's rating and its course,
// the streak, the chosen themes and the ratings of the puzzles tried, which
// start from their shipped difficulty.
class TPuzzleRecord {
 public:
  // How many of the player's ratings the plot keeps.
  static constexpr std::size_t HistoryLength = 60;
  // A shipped difficulty is an estimate from the line, not a result.
  static constexpr double ShippedDeviation = 150;

  void Load();
  void Save() const;

  const TGlickoRating& Player() const { return PlayerRating; }
  const std::vector<int>& History() const { return Ratings; }
  int Streak() const { return StreakCount; }
  std::uint8_t Themes() const { return ChosenThemes; }
  void SetThemes(std::uint8_t themes) { ChosenThemes = themes; }
  TGlickoRating PuzzleRating(std::size_t index, const TPuzzle& puzzle) const;

  // One try rated, 1 solved at the first go, 0 not; returns the change of
  // the player's rating, rounded as shown. Saved at once.
  int Rate(std::size_t index, const TPuzzle& puzzle, double score);

 private:
  TGlickoRating PlayerRating;
  std::vector<int> Ratings;
  int StreakCount = 0;
  std::uint8_t ChosenThemes = 0;
  std::map<std::size_t, TGlickoRating> Puzzles;
};

}  // namespace tarnvale

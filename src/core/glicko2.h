#pragma once

#include <span>

namespace tarnvale {

// A Glicko-2 rating on the familiar scale: rating, its deviation and the
// volatility that says how erratic the results have been.
struct TGlickoRating {
  double Rating = 1500;
  double Deviation = 350;
  double Volatility = 0.06;
  friend bool operator==(const TGlickoRating&, const TGlickoRating&) = default;
};

// One game of a rating period: the opponent's rating before the period and
// the score, 1 for a win, 0 for a loss, 0.5 for neither.
struct TGlickoGame {
  TGlickoRating Opponent;
  double Score = 0;
};

// A deviation never grows past that of a newcomer: after long idleness a
// rating is merely unknown again, not less than unknown.
constexpr double GlickoMaxDeviation = 350;
// Keeps the volatility from swinging on a few games; Glickman suggests 0.3
// to 1.2.
constexpr double GlickoTau = 0.5;

// The rating after one period with these games (none: only the deviation
// grows).
TGlickoRating RatedPeriod(const TGlickoRating& player, std::span<const TGlickoGame> games,
                          double tau = GlickoTau);

// The expected score against an opponent, for choosing a fair match.
double ExpectedScore(const TGlickoRating& player, const TGlickoRating& opponent);

}  // namespace tarnvale

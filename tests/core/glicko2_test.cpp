#include "glicko2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarnvale {
namespace {

double Rounded(double x, int places) {
  const double unit = std::pow(10.0, places);
  return std::round(x * unit) / unit;
}

// Glickman's "Example of the Glicko-2 system": 1500/200/0.06 beats 1400/30,
// loses to 1550/100 and to 1700/300, with tau 0.5. The paper prints the new
// values on its own scale to four places (mu' -0.2069, phi' 0.8722), the
// volatility cut to five (0.05999) and the rating worked out from the
// rounded mu' (1464.06; unrounded it is 1464.0507).
TEST(Glicko2, ReproducesThePapersWorkedExample) {
  const TGlickoRating player{1500, 200, 0.06};
  const std::vector<TGlickoGame> games = {
      {{1400, 30, 0.06}, 1}, {{1550, 100, 0.06}, 0}, {{1700, 300, 0.06}, 0}};
  const TGlickoRating after = RatedPeriod(player, games, 0.5);
  const double mu = (after.Rating - 1500) / 173.7178;
  const double phi = after.Deviation / 173.7178;
  EXPECT_DOUBLE_EQ(Rounded(mu, 4), -0.2069);
  EXPECT_DOUBLE_EQ(Rounded(phi, 4), 0.8722);
  EXPECT_DOUBLE_EQ(std::floor(after.Volatility * 1e5) / 1e5, 0.05999);
  EXPECT_DOUBLE_EQ(Rounded(1500 + 173.7178 * Rounded(mu, 4), 2), 1464.06);
  EXPECT_DOUBLE_EQ(Rounded(after.Deviation, 2), 151.52);
  EXPECT_NEAR(after.Rating, 1464.06, 0.01);
}

struct TEdgeCase {
  const char* Name;
  TGlickoRating Player;
  std::vector<TGlickoGame> Games;
  int Periods;  // the same games in each of this many periods
  double MinRating, MaxRating;
  double MinDeviation, MaxDeviation;
};

void PrintTo(const TEdgeCase& c, std::ostream* out) {
  *out << c.Name;
}

class Glicko2Edges : public ::testing::TestWithParam<TEdgeCase> {};

TEST_P(Glicko2Edges, StayWithinTheirBounds) {
  const TEdgeCase& c = GetParam();
  TGlickoRating r = c.Player;
  for (int i = 0; i < c.Periods; ++i) r = RatedPeriod(r, c.Games);
  ASSERT_TRUE(std::isfinite(r.Rating) && std::isfinite(r.Deviation) && std::isfinite(r.Volatility));
  EXPECT_GE(r.Rating, c.MinRating);
  EXPECT_LE(r.Rating, c.MaxRating);
  EXPECT_GE(r.Deviation, c.MinDeviation);
  EXPECT_LE(r.Deviation, c.MaxDeviation);
  EXPECT_GT(r.Volatility, 0);
  EXPECT_LT(r.Volatility, 0.2);
}

const TGlickoRating Even{1500, 50, 0.06};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Glicko2Edges, ::testing::Values(
    // sqrt(200^2 + (0.06 * 173.7178)^2): the rating stays, its doubt grows.
    TEdgeCase{"NoGamesOnlyWidensTheDeviation", {1500, 200, 0.06}, {}, 1, 1500, 1500, 200.27, 200.28},
    TEdgeCase{"IdlenessNeverPassesANewcomersDeviation", {1800, 60, 0.06}, {}, 10000, 1800, 1800, 350, 350},
    TEdgeCase{"AnOutOfRangeDeviationIsCapped", {1500, 5000, 0.06}, {}, 1, 1500, 1500, 350, 350},
    TEdgeCase{"ADrawBetweenEqualsKeepsTheRating", Even, {{Even, 0.5}}, 1, 1500, 1500, 0, 51},
    TEdgeCase{"TheExpectedWinOfAGiantIsWorthNothing", {3000, 50, 0.06}, {{{100, 50, 0.06}, 1}}, 1, 3000, 3000.01, 0, 52},
    TEdgeCase{"TheUpsetOfAGiantRaisesTheRatingFinitely", {100, 50, 0.06}, {{{3000, 50, 0.06}, 1}}, 1, 110, 1000, 0, 60},
    // A run that surprises period after period raises the volatility, and
    // with it the deviation, but never past a newcomer's.
    TEdgeCase{"EndlessWinsKeepTheDeviationBounded", Even, {{Even, 1}, {Even, 1}}, 2000, 1600, 1e6, 30, 350},
    TEdgeCase{"EndlessLossesKeepTheDeviationBounded", Even, {{Even, 0}}, 2000, -1e6, 1400, 30, 350}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

TEST(Glicko2, AWinRaisesAndALossLowersTheRatingAndBothNarrowTheDeviation) {
  const TGlickoRating player{1500, 200, 0.06};
  const TGlickoGame opponent{{1500, 100, 0.06}, 1};
  const TGlickoRating won = RatedPeriod(player, std::vector{opponent});
  const TGlickoRating lost = RatedPeriod(player, std::vector{TGlickoGame{opponent.Opponent, 0}});
  EXPECT_GT(won.Rating, 1500);
  EXPECT_LT(lost.Rating, 1500);
  EXPECT_NEAR(won.Rating - 1500, 1500 - lost.Rating, 1e-9);
  EXPECT_LT(won.Deviation, 200);
}

TEST(Glicko2, ExpectedScoreIsAHalfBetweenEqualsAndFavoursTheStronger) {
  EXPECT_DOUBLE_EQ(ExpectedScore(Even, Even), 0.5);
  EXPECT_GT(ExpectedScore({1700, 50, 0.06}, Even), 0.7);
  EXPECT_NEAR(ExpectedScore({1700, 50, 0.06}, Even) + ExpectedScore(Even, {1700, 50, 0.06}), 1,
              0.01);
}

}  // namespace
}  // namespace tarnvale

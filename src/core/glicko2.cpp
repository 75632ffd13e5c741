/*
 * Turns one rating period of games into a new rating, and predicts the score of a single pairing.
 * Both entry points first move ratings to an inner scale, where 1500 becomes 0 and deviations are
 * divided by 173.7178; RatedPeriod converts back as it returns. It sums over the games, passes the
 * results to NewVolatility, then derives the deviation and the rating from the new volatility, so
 * those steps must keep their order. Nothing is stored between calls.
 */
#include "glicko2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnvale {

namespace {

constexpr double Scale = 173.7178;
constexpr double Centre = 1500;
constexpr double Tolerance = 0.000001;
// The smallest deviation kept, so that a long run of games can never make
// a rating immovable (and the sums below never divide by zero).
constexpr double MinDeviation = 30;

// Weighs a result by how well the opponent's strength is known: 1 at phi 0, about 0.67 at a
// deviation of 350 (phi 2.01).
double G(double phi) {
  return 1 / std::sqrt(1 + 3 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

double E(double mu, double muJ, double phiJ) {
  return 1 / (1 + std::exp(-G(phiJ) * (mu - muJ)));
}

// Step 5 of the paper: the new volatility by the Illinois variant of regula
// falsi.
double NewVolatility(double sigma, double phi, double v, double delta, double tau) {
  // The search runs over the logarithm of the squared volatility, so the result stays positive.
  const double a = std::log(sigma * sigma);
  auto f = [&](double x) {
    const double ex = std::exp(x);
    const double d = phi * phi + v + ex;
    return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
  };
  // lo and hi bracket the root; they are the paper's A and B.
  double lo = a;
  double hi = 0;
  if (delta * delta > phi * phi + v) {
    hi = std::log(delta * delta - phi * phi - v);
  } else {
    // The logarithm above needs a positive argument; otherwise the bound steps down from a by tau
    // until f is no longer negative.
    int k = 1;
    while (f(a - k * tau) < 0) ++k;
    hi = a - k * tau;
  }
  double fLo = f(lo);
  double fHi = f(hi);
  while (std::abs(hi - lo) > Tolerance) {
    const double c = lo + (lo - hi) * fLo / (fHi - fLo);
    const double fC = f(c);
    // A sign change puts the root between c and the old hi, which becomes lo. Otherwise lo stays,
    // and halving its value stops that end from sticking.
    if (fC * fHi <= 0) {
      lo = hi;
      fLo = fHi;
    } else {
      fLo /= 2;
    }
    hi = c;
    fHi = fC;
  }
  // lo approximates ln(sigma²), so half of it gives sigma.
  return std::exp(lo / 2);
}

}  // namespace

double ExpectedScore(const TGlickoRating& player, const TGlickoRating& opponent) {
  return E((player.Rating - Centre) / Scale, (opponent.Rating - Centre) / Scale,
           opponent.Deviation / Scale);
}

TGlickoRating RatedPeriod(const TGlickoRating& player, std::span<const TGlickoGame> games,
                          double tau) {
  const double mu = (player.Rating - Centre) / Scale;
  const double phi = std::clamp(player.Deviation, MinDeviation, GlickoMaxDeviation) / Scale;
  const double sigma = player.Volatility;
  // Without games vInverse would stay 0 and could not be inverted. A deviation of 50 with
  // volatility 0.06 grows to about 51.1.
  if (games.empty()) {
    const double idle = std::sqrt(phi * phi + sigma * sigma) * Scale;
    return {player.Rating, std::min(idle, GlickoMaxDeviation), sigma};
  }
  double vInverse = 0;
  double gain = 0;
  for (const TGlickoGame& game : games) {
    const double muJ = (game.Opponent.Rating - Centre) / Scale;
    const double phiJ =
        std::clamp(game.Opponent.Deviation, MinDeviation, GlickoMaxDeviation) / Scale;
    const double g = G(phiJ);
    const double e = E(mu, muJ, phiJ);
    // An even game, with e at 0.5, adds the most; mu stays fixed throughout the loop, so no game
    // is judged by a rating another has changed.
    vInverse += g * g * e * (1 - e);
    gain += g * (game.Score - e);
  }
  const double v = 1 / vInverse;
  const double delta = v * gain;
  const double sigmaNew = NewVolatility(sigma, phi, v, delta, tau);
  const double phiStar = std::sqrt(phi * phi + sigmaNew * sigmaNew);
  const double phiNew = 1 / std::sqrt(1 / (phiStar * phiStar) + 1 / v);
  const double muNew = mu + phiNew * phiNew * gain;
  return {muNew * Scale + Centre, std::clamp(phiNew * Scale, MinDeviation, GlickoMaxDeviation),
          sigmaNew};
}

}  // namespace tarnvale

// Judging a game for the review: 1,000 moves, verdicts and values, must take
// under 5 ms, so even a long game opens its review at once.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game.h"
#include "game_review.h"
#include "solver_store.h"

namespace tarnvale {
namespace {

constexpr std::size_t MovesJudged = 1000;

// Games played to their win from every start, mostly with best moves and
// now and then any legal one, as people play: 1,000 moves in all.
std::vector<TGame> PlayedGames() {
  const TSolver& solver = TSolverStore::Instance().Wait();
  std::mt19937 rng(1);
  std::vector<TGame> games;
  std::size_t moves = 0;
  for (int g = 0; moves < MovesJudged; ++g) {
    TGame game;
    game.Reset(2 * (g % 4), (g / 4) % 2);
    while (moves < MovesJudged && game.FoxWins() + game.HoundWins() == 0) {
      const auto position = TSolver::PositionOf(game);
      const auto all = solver.Moves(*position);
      if (all.empty()) break;
      const auto best = solver.BestMoves(*position);
      const TSolverMove& m = rng() % 4 == 0 ? all[rng() % all.size()] : best[rng() % best.size()];
      game.MakeMove(m.PieceNbr, m.To.X, m.To.Y);
      ++moves;
    }
    games.push_back(std::move(game));
  }
  return games;
}

// The fox's four-move cycle of the long loaded list: every other move is
// one the rules forbid, since the hounds are on turn.
TGame LoadedLine() {
  TGame game;
  game.Reset(0, 0);
  const TSquare cycle[] = {{1, 6}, {2, 5}, {1, 6}, {0, 7}};
  for (std::size_t i = 0; i < MovesJudged; ++i) game.MakeMove(0, cycle[i % 4].X, cycle[i % 4].Y);
  return game;
}

void ReviewJudgePlayed(benchmark::State& state) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const std::vector<TGame> games = PlayedGames();
  for (auto _ : state) {
    for (const TGame& game : games) {
      TGameReview review(solver);
      review.Follow(game);
      benchmark::DoNotOptimize(review.Verdict(review.MoveCount() - 1));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(MovesJudged));
}
BENCHMARK(ReviewJudgePlayed)->Unit(benchmark::kMillisecond);

void ReviewJudgeLoaded(benchmark::State& state) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const TGame game = LoadedLine();
  for (auto _ : state) {
    TGameReview review(solver);
    review.Follow(game);
    benchmark::DoNotOptimize(review.Verdict(review.MoveCount() - 1));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(MovesJudged));
}
BENCHMARK(ReviewJudgeLoaded)->Unit(benchmark::kMillisecond);

// The whole table as the window shows it: every column's text, the best
// moves of each slower move and mistake, and the summary.
void ReviewWholeTable(benchmark::State& state) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const std::vector<TGame> games = PlayedGames();
  for (auto _ : state) {
    std::size_t characters = 0;
    for (const TGame& game : games) {
      TGameReview review(solver);
      review.Follow(game);
      characters += review.PlainText().size();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(MovesJudged));
}
BENCHMARK(ReviewWholeTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnvale

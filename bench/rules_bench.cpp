// The rules run on every drag-over event and after every move; both must
// stay far below anything a player could notice.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game.h"

namespace {

using tarnvale::TGame;
using tarnvale::TSquare;

// Hounds around the fox with one square left open, so the trap test reads
// all four neighbours and finds no winner.
TGame NoWinnerPosition() {
  TGame game(nullptr);
  game.Reset(0, 0);
  for (int c = 0; c < tarnvale::NbrCols; ++c)
    for (int r = 0; r < tarnvale::NbrRows; ++r) game.SetCell(c, r, tarnvale::EmptyCell);
  game.PlacePiece(0, 3, 4);
  game.PlacePiece(1, 2, 3);
  game.PlacePiece(2, 4, 3);
  game.PlacePiece(3, 2, 5);
  game.PlacePiece(4, 7, 0);
  return game;
}

void BM_CanMovePiece(benchmark::State& state) {
  const TGame game = NoWinnerPosition();
  // A mix of what a drag passes over: legal, blocked, wrong direction,
  // empty source, off the board.
  const std::array<std::pair<TSquare, TSquare>, 8> probes = {{
      {{3, 4}, {4, 5}},
      {{3, 4}, {2, 3}},
      {{2, 3}, {1, 4}},
      {{2, 5}, {1, 4}},
      {{0, 0}, {1, 1}},
      {{7, 0}, {8, 1}},
      {{-1, 0}, {0, 1}},
      {{4, 3}, {5, 4}},
  }};
  for (auto _ : state) {
    for (const auto& [from, to] : probes) benchmark::DoNotOptimize(game.CanMovePiece(from, to));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
}
BENCHMARK(BM_CanMovePiece);

void BM_CheckForWinner(benchmark::State& state) {
  TGame game = NoWinnerPosition();
  std::string winner;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.CheckForWinner(winner));
    benchmark::ClobberMemory();
  }
  if (game.FoxWins() != 0 || game.HoundWins() != 0) state.SkipWithError("position was won");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckForWinner);

}  // namespace

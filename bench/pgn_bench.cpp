// Game records: a file of many games must import at once, and a very long
// game must export without the window stalling.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "pgn.h"

namespace {

using namespace tarnvale;

// Random games of about 40 moves from the variant's start.
std::string ManyGames(int count) {
  std::mt19937 random(7);
  std::string text;
  for (int g = 0; g < count; ++g) {
    TPgnRecord record;
    TPosition p = record.Start;
    for (int i = 0; i < 40 && WinnerOf(p) == TSide::None; ++i) {
      const auto moves = LegalMoves(p);
      if (moves.empty()) break;
      record.Moves.push_back(moves[random() % moves.size()]);
      p = After(p, record.Moves.back());
    }
    record.Tags = {{"Event", "Game " + std::to_string(g)},
                   {"Variant", std::string(VariantName)},
                   {"Result", ResultText(EndOf(record))}};
    text += WritePgn(record) + "\n";
  }
  return text;
}

void BM_ImportTenThousandGames(benchmark::State& state) {
  const std::string text = ManyGames(10000);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPgn(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ImportTenThousandGames)->Unit(benchmark::kMillisecond);

// The longest games are played on past a win, where the winner keeps the
// turn: here the fox escapes at once and then steps back and forth, 150,000
// moves in all. The record holds the game up to its win; the rest is
// scanned and counted as left out.
TGame LongGame() {
  TGame game;
  game.SetUp({{2, 3}, {{{1, 0}, {3, 0}, {5, 0}, {7, 2}}}, TSide::Fox});
  for (int i = 0; i < 150000; ++i) {
    const TSquare fox = game.Piece(0).Square;
    game.MakeMoveUnjudged(0, fox.X == 2 ? 3 : 2, fox.X == 2 ? 2 : 3);
  }
  return game;
}

void BM_ExportALongGame(benchmark::State& state) {
  const TGame game = LongGame();
  for (auto _ : state) benchmark::DoNotOptimize(WritePgn(RecordOf(game)));
  state.counters["moves"] = game.MoveCount();
}
BENCHMARK(BM_ExportALongGame)->Unit(benchmark::kMillisecond);

}  // namespace

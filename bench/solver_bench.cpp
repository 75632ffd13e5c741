/*
 * Times building the solver, analysing one position and finding its best moves. The two query
 * benchmarks make their solver and positions before the timed loop, so neither cost enters the
 * figures.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "dark_squares.h"
#include "solver.h"

namespace tarnvale {
namespace {

void SolverBuild(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    TSolver solver;
    bytes = solver.MemoryBytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["table_bytes"] = static_cast<double>(bytes);
  state.counters["table_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(SolverBuild)->Unit(benchmark::kMillisecond);

// The fixed seed gives both query benchmarks the same positions on every run.
std::vector<TPosition> RandomPositions(int count) {
  std::mt19937 rng(1);
  std::vector<TPosition> positions;
  while (static_cast<int>(positions.size()) < count) {
    std::uint32_t used = 0;
    std::array<TSquare, 5> squares;
    for (auto& sq : squares) {
      int s;
      // Draws again until the square's bit is free, so the five pieces stand apart: with 3 and 7
      // taken, used is 0x88 and another 3 is redrawn.
      do s = static_cast<int>(rng() % DarkSquareCount);
      while (used & (1u << s));
      used |= 1u << s;
      sq = DarkSquare(s);
    }
    positions.push_back({squares[0],
                         {squares[1], squares[2], squares[3], squares[4]},
                         rng() % 2 ? TSide::Fox : TSide::Hound});
  }
  return positions;
}

void SolverLookup(benchmark::State& state) {
  const TSolver solver;
  const auto positions = RandomPositions(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index, 4096 going back to 0; it needs a power-of-two count.
    benchmark::DoNotOptimize(solver.Analyse(positions[i++ & 4095]));
  }
}
BENCHMARK(SolverLookup)->Unit(benchmark::kNanosecond);

void SolverBestMoves(benchmark::State& state) {
  const TSolver solver;
  const auto positions = RandomPositions(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(solver.BestMoves(positions[i++ & 4095]));
  }
}
BENCHMARK(SolverBestMoves)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tarnvale

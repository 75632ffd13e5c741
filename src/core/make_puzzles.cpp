// Writes the puzzles the program ships, at build time: every puzzle of the
// game is found by walking the positions of games from the options' starts,
// and a spread of them is kept. Prints what it wrote, by theme and difficulty.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include "puzzle_maker.h"

using namespace tarnvale;

namespace {

constexpr int MaxSolverMoves = 8;
constexpr std::size_t ShippedCount = 6000;

// The tests run upwards, so each needs only its upper bound: 1200 is already medium. The text
// returned is also the key the counts are grouped by.
const char* Band(int rating) {
  if (rating < 1200) return "easy (< 1200)";
  if (rating < 1600) return "medium (1200-1599)";
  if (rating < 2000) return "hard (1600-1999)";
  return "very hard (2000+)";
}

}  // namespace

int main(int argc, char** argv) {
  // The exit code tells the build what happened: 2 for wrong arguments, 1 for a failed write, 0
  // for success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  const auto begun = std::chrono::steady_clock::now();
  const TSolver solver;
  const std::vector<TPuzzle> all = MakePuzzles(solver, MaxSolverMoves);
  const std::vector<TPuzzle> shipped = ChoosePuzzles(all, ShippedCount);
  const std::vector<std::uint8_t> bytes = WritePuzzles(shipped);
  // Binary mode keeps Windows from turning a byte of value 10 into two.
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushing pushes out buffered bytes before the stream is tested, so a failed open, write or
  // flush all end here, before any success is printed.
  if (!out.flush()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::printf("%zu puzzles of %zu found, %zu bytes, %.2f s\n", shipped.size(), all.size(),
              bytes.size(), seconds);
  const std::pair<std::uint8_t, const char*> themes[] = {{RetreatTheme, "retreat"},
                                                         {TempoTheme, "tempo"},
                                                         {LongLineTheme, "long line"},
                                                         {BreakthroughTheme, "breakthrough"},
                                                         {NetTheme, "net"}};
  std::map<std::string, int> bands;
  int fox = 0;
  for (const TPuzzle& p : shipped) {
    ++bands[Band(p.Rating)];
    fox += p.Solver() == TSide::Fox;
  }
  // The subtraction is done in std::size_t, which is what %zu expects; it cannot wrap, as fox
  // counts a subset of shipped.
  std::printf("  fox to play %d, hounds to play %zu\n", fox, shipped.size() - fox);
  for (const auto& [bit, name] : themes) {
    int n = 0;
    // Each bit is tested on its own, so a puzzle with two bits set counts under both, and the
    // theme counts need not add up to the total.
    for (const TPuzzle& p : shipped) n += (p.Themes & bit) != 0;
    std::printf("  %s %d\n", name, n);
  }
  // The map sorts by text, so the bands print as easy, hard, medium, very hard, and a band without
  // puzzles is left out.
  for (const auto& [band, n] : bands) std::printf("  %s %d\n", band.c_str(), n);
  return 0;
}

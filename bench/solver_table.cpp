// Prints, as a Markdown table, what best play makes of every starting position.
#include <cstdio>

#include "game.h"
#include "solver.h"

int main() {
  using namespace tarnvale;
  const TSolver solver;
  std::puts("| Fox starts on | Fox moves first | Hounds move first |");
  std::puts("|---|---|---|");
  // The fox starts on the even columns of the last row; column 0 is a8.
  for (int column = 0; column < NbrCols; column += 2) {
    std::printf("| %s |", SquareName({column, NbrRows - 1}).c_str());
    // 0 lets the fox begin and 1 the hounds, in the order of the header's columns.
    for (int first = 0; first < 2; ++first) {
      TGame game;
      game.Reset(column, first);
      const auto position = TSolver::PositionOf(game);
      const TAnalysis analysis = solver.Analyse(*position);
      std::printf(" %s |", AnalysisText(analysis, game.Turn()).c_str());
    }
    std::puts("");
  }
}

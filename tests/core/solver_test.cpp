#include "solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "dark_squares.h"
#include "game.h"
#include "rules.h"
#include "solver_store.h"

namespace tarnvale {
namespace {

const TSolver& Solver() {
  return TSolverStore::Instance().Wait();
}

// A game standing in the given position, set up through the game's own
// placement so its cells and pieces agree.
TGame GameAt(const TPosition& p) {
  TGame game;
  game.Reset(0, p.Turn == TSide::Fox ? 0 : 1);
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) game.SetCell(c, r, EmptyCell);
  game.PlacePiece(0, p.Fox.X, p.Fox.Y);
  for (int i = 0; i < 4; ++i) game.PlacePiece(i + 1, p.Hounds[i].X, p.Hounds[i].Y);
  return game;
}

// Scores for the side to move: a quicker win is larger, a slower loss larger.
constexpr int WinScore(int moves) {
  return 1000 - moves;
}
constexpr int LossScore(int moves) {
  return -1000 + moves;
}
int ScoreOf(const TAnalysis& a) {
  switch (a.Outcome) {
    case TOutcome::Win:
      return WinScore(a.Moves);
    case TOutcome::Loss:
      return LossScore(a.Moves);
    default:
      return 0;
  }
}

// Plain depth-limited minimax on the game itself: every move is tried through
// the game's legality test and made and taken back by the game, and a move
// decides when the game counts a win for it. Nothing when the value lies
// beyond the depth.
std::optional<int> Minimax(TGame& game, int depth) {
  const TSide turn = game.Turn();
  int best = INT_MIN;
  bool any = false;
  bool unknown = false;
  for (int n = 0; n < NbrPieces; ++n) {
    if (game.Piece(n).Side != turn) continue;
    const TSquare from = game.Piece(n).Square;
    for (const TSquare step : DiagonalSteps) {
      const TSquare to{from.X + step.X, from.Y + step.Y};
      if (!game.CanMovePiece(from, to)) continue;
      any = true;
      const int foxWins = game.FoxWins();
      const int houndWins = game.HoundWins();
      game.MakeMove(n, to.X, to.Y);
      std::optional<int> score;
      if (game.FoxWins() != foxWins)
        score = turn == TSide::Fox ? WinScore(1) : LossScore(1);
      else if (game.HoundWins() != houndWins)
        score = turn == TSide::Hound ? WinScore(1) : LossScore(1);
      else if (depth > 1) {
        if (const auto child = Minimax(game, depth - 1)) {
          if (*child > 0)
            score = LossScore(1000 - *child + 1);
          else if (*child < 0)
            score = WinScore(*child + 1000 + 1);
          else
            score = 0;
        }
      }
      game.UndoMove();
      game.ClearRedos();
      if (score)
        best = std::max(best, *score);
      else
        unknown = true;
      if (best == WinScore(1)) return best;  // nothing beats winning now
    }
  }
  if (!any) return 0;  // blocked
  // A move beyond the depth could only win more slowly than a win found.
  if (unknown && best <= 0) return std::nullopt;
  return best;
}

// Hounds on the rows from lowestHoundRow down, the fox somewhere below the
// hindmost of them (or anywhere, when foxAnywhere): mostly undecided positions.
TPosition RandomPosition(std::mt19937& rng, int lowestHoundRow, bool foxAnywhere = false) {
  for (;;) {
    std::uniform_int_distribution<int> late(lowestHoundRow * DarkPerRow, DarkSquareCount - 1);
    std::uint32_t used = 0;
    TPosition p;
    int hindmost = NbrRows;
    for (auto& h : p.Hounds) {
      int s;
      do s = late(rng);
      while (used & (1u << s));
      used |= 1u << s;
      h = DarkSquare(s);
      hindmost = std::min(hindmost, h.Y);
    }
    const int firstFox = foxAnywhere ? 0 : (hindmost + 1) * DarkPerRow;
    if (firstFox >= DarkSquareCount) continue;
    std::uniform_int_distribution<int> fox(firstFox, DarkSquareCount - 1);
    const int f = fox(rng);
    if (used & (1u << f)) continue;
    p.Fox = DarkSquare(f);
    p.Turn = rng() % 2 ? TSide::Fox : TSide::Hound;
    return p;
  }
}

TEST(Solver, AgreesWithPlainMinimaxNearTheEnd) {
  constexpr int Depth = 8;
  std::mt19937 rng(20261222);
  int resolved = 0;
  int losses = 0;  // the whole tree searched
  int decided = 0;
  constexpr int Positions = 3000;
  for (int i = 0; i < Positions; ++i) {
    const TPosition p = RandomPosition(rng, 3 + i % 3, i % 10 == 0);
    TGame game = GameAt(p);
    const TAnalysis a = Solver().Analyse(p);
    std::string winner;
    if (game.CheckForWinner(winner)) {
      ++decided;
      EXPECT_EQ(a.Outcome, winner == "Fox" ? TOutcome::FoxWon : TOutcome::HoundsWon) << i;
      continue;
    }
    ASSERT_NE(a.Outcome, TOutcome::None) << i;
    const auto plain = Minimax(game, Depth);
    if (a.Outcome == TOutcome::Win && a.Moves <= Depth) {
      ASSERT_TRUE(plain) << i;
    }
    if (!plain) continue;
    ++resolved;
    losses += a.Outcome == TOutcome::Loss;
    EXPECT_EQ(*plain, ScoreOf(a)) << "position " << i << ": " << AnalysisText(a, p.Turn);
  }
  // Most positions must really be compared, the decided and the open ones.
  EXPECT_GT(decided, Positions / 20);
  EXPECT_GT(resolved, Positions / 2);
  EXPECT_GT(losses, Positions / 10);
}

// The moves the solver offers are exactly the moves the game allows, and
// best play carried out on the game ends as and when the solver says.
TEST(Solver, BestPlayOnTheGameEndsAsAnalysed) {
  std::mt19937 rng(7);
  for (int i = 0; i < 400; ++i) {
    const TPosition start = RandomPosition(rng, i % 4);
    TGame game = GameAt(start);
    std::string winner;
    if (TGame probe = game; probe.CheckForWinner(winner)) continue;
    const TAnalysis a = Solver().Analyse(start);
    TPosition p = start;
    for (int ply = 1;; ++ply) {
      const auto moves = Solver().Moves(p);
      int legal = 0;
      for (int n = 0; n < NbrPieces; ++n) {
        if (game.Piece(n).Side != p.Turn) continue;
        for (const TSquare step : DiagonalSteps) {
          const TSquare from = game.Piece(n).Square;
          legal += game.CanMovePiece(from, {from.X + step.X, from.Y + step.Y});
        }
      }
      ASSERT_EQ(static_cast<int>(moves.size()), legal) << i << " ply " << ply;
      const auto best = Solver().BestMoves(p);
      if (best.empty()) {
        EXPECT_EQ(Solver().Analyse(p).Outcome, TOutcome::Blocked);
        EXPECT_EQ(a.Outcome, TOutcome::Draw) << i;
        break;
      }
      const TSolverMove m = best[rng() % best.size()];
      ASSERT_TRUE(game.CanMovePiece(m.From, m.To));
      const int wins = game.FoxWins() + game.HoundWins();
      game.MakeMove(m.PieceNbr, m.To.X, m.To.Y);
      if (game.FoxWins() + game.HoundWins() != wins) {
        ASSERT_NE(a.Outcome, TOutcome::Draw) << i;
        EXPECT_EQ(ply, a.Moves) << i;
        const TSide won = game.FoxWins() > 0 ? TSide::Fox : TSide::Hound;
        EXPECT_EQ(won, WinningSide(a, start.Turn)) << i;
        break;
      }
      p = *TSolver::PositionOf(game);
      ASSERT_LE(ply, 60) << i;
    }
  }
}

struct TDecidedCase {
  TSquare Fox;
  std::array<TSquare, 4> Hounds;
  TOutcome Outcome;
};

TEST(Solver, DecidesTheWinnerEdgeCases) {
  const TDecidedCase cases[] = {
      // level with the hindmost hound
      {{2, 3}, {{{0, 3}, {4, 5}, {6, 5}, {1, 6}}}, TOutcome::FoxWon},
      // one row below it: trapped, or a way out
      {{2, 3}, {{{1, 2}, {3, 2}, {1, 4}, {3, 4}}}, TOutcome::HoundsWon},
      {{2, 3}, {{{1, 2}, {3, 2}, {1, 4}, {5, 4}}}, TOutcome::Draw},
      // the top row wins even when boxed in
      {{1, 0}, {{{0, 1}, {2, 1}, {3, 2}, {5, 2}}}, TOutcome::FoxWon},
      {{0, 7}, {{{1, 6}, {3, 0}, {5, 0}, {7, 0}}}, TOutcome::HoundsWon},
      {{7, 4}, {{{6, 3}, {6, 5}, {1, 0}, {3, 0}}}, TOutcome::HoundsWon},
      {{3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {4, 5}}}, TOutcome::HoundsWon},
      {{3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {6, 5}}}, TOutcome::Draw},
  };
  for (const auto& c : cases)
    for (const TSide turn : {TSide::Fox, TSide::Hound}) {
      const TPosition p{c.Fox, c.Hounds, turn};
      const TAnalysis a = Solver().Analyse(p);
      TGame game = GameAt(p);
      std::string winner;
      const bool decided = game.CheckForWinner(winner);
      const std::string where = SquareName(c.Fox) + " " + SideCode(turn);
      if (c.Outcome == TOutcome::Draw) {
        // not decided: the analysis looks ahead instead
        EXPECT_FALSE(decided) << where;
        EXPECT_TRUE(a.Outcome == TOutcome::Win || a.Outcome == TOutcome::Loss ||
                    a.Outcome == TOutcome::Draw || a.Outcome == TOutcome::Blocked)
            << where;
        EXPECT_FALSE(Solver().Moves(p).empty() && a.Outcome != TOutcome::Blocked) << where;
      } else {
        EXPECT_EQ(a.Outcome, c.Outcome) << where;
        EXPECT_TRUE(decided) << where;
        EXPECT_TRUE(Solver().Moves(p).empty()) << where;
      }
    }
}

TEST(Solver, BlockedHoundsAreNobodysWin) {
  // Every hound is stuck on the bottom rows; the fox below the hindmost one
  // still has a way out.
  const TPosition p{{6, 7}, {{{0, 7}, {2, 7}, {1, 6}, {4, 7}}}, TSide::Hound};
  EXPECT_EQ(Solver().Analyse(p), (TAnalysis{TOutcome::Blocked, 0}));
  EXPECT_TRUE(Solver().Moves(p).empty());
  EXPECT_EQ(AnalysisText(Solver().Analyse(p), TSide::Hound), "Hounds cannot move: nobody wins");
  // The fox to move simply steps level with the hindmost hound.
  EXPECT_EQ(Solver().Analyse({p.Fox, p.Hounds, TSide::Fox}), (TAnalysis{TOutcome::Win, 1}));
}

TEST(Solver, PositionsOutsideTheTableHaveNoAnalysis) {
  const TPosition start{{0, 7}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Fox};
  ASSERT_NE(Solver().Analyse(start).Outcome, TOutcome::None);
  auto with = [&](auto change) {
    TPosition p = start;
    change(p);
    return p;
  };
  const TPosition outside[] = {
      with([](TPosition& p) {
        p.Fox = {1, 7};
      }),  // light square
      with([](TPosition& p) {
        p.Hounds[2] = {4, 4};
      }),  // light square
      with([](TPosition& p) {
        p.Hounds[1] = {8, 1};
      }),  // off the board
      with([](TPosition& p) {
        p.Hounds[3] = {1, 0};
      }),  // two hounds on one square
      with([](TPosition& p) {
        p.Fox = {3, 0};
      }),                                                            // fox on a hound
      with([](TPosition& p) { p.Turn = static_cast<TSide>('x'); }),  // nobody's turn
  };
  for (const auto& p : outside) {
    EXPECT_EQ(Solver().Analyse(p).Outcome, TOutcome::None);
    EXPECT_TRUE(Solver().Moves(p).empty());
    EXPECT_TRUE(Solver().BestMoves(p).empty());
  }
  EXPECT_EQ(AnalysisText({}, TSide::Fox), "No analysis");
}

TEST(Solver, ReadsOnlyConsistentGames) {
  TGame game;
  game.Reset(4, 1);
  const auto p = TSolver::PositionOf(game);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Fox, (TSquare{4, 7}));
  EXPECT_EQ(p->Hounds[2], (TSquare{5, 0}));
  EXPECT_EQ(p->Turn, TSide::Hound);

  // What only a loaded move list can do: a light square, a piece onto another.
  TGame light;
  light.MakeMove(1, 1, 1);
  EXPECT_FALSE(TSolver::PositionOf(light));
  TGame stacked;
  stacked.MakeMove(2, 2, 1);
  stacked.MakeMove(1, 2, 1);
  EXPECT_FALSE(TSolver::PositionOf(stacked));
}

TEST(SolverStore, PublishesOneFinishedTableToEveryThread) {
  TSolverStore store;
  EXPECT_EQ(store.Ready(), nullptr);  // nothing is built before it is asked for
  // Each listener is told once: one waiting, on the worker; one late, at once.
  std::atomic<int> early = 0, late = 0;
  std::atomic<bool> readyWhenTold = false;
  store.WhenReady([&] {
    readyWhenTold = store.Ready() != nullptr;
    ++early;
  });
  store.Request();
  const TSolver* seen[2] = {};
  std::thread other([&] { seen[0] = &store.Wait(); });
  seen[1] = &store.Wait();
  other.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(store.Ready(), seen[1]);
  store.WhenReady([&] { ++late; });
  EXPECT_EQ(late, 1);
  while (early == 0) std::this_thread::yield();  // told just after the wait ends
  EXPECT_TRUE(readyWhenTold);
  store.Request();  // a second request builds nothing new
  EXPECT_EQ(store.Ready(), seen[1]);
  const TPosition start{{0, 7}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Fox};
  EXPECT_EQ(store.Ready()->Analyse(start), (TAnalysis{TOutcome::Loss, 44}));
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
}

TEST(Solver, FitsItsMemoryBudget) {
  EXPECT_LE(Solver().MemoryBytes(), 16u << 20);
}

TEST(Solver, NamesTheResultForTheWinningSide) {
  EXPECT_EQ(AnalysisText({TOutcome::Win, 12}, TSide::Hound), "Hounds win in 12 moves");
  EXPECT_EQ(AnalysisText({TOutcome::Loss, 1}, TSide::Hound), "Fox wins in 1 move");
  EXPECT_EQ(AnalysisText({TOutcome::FoxWon, 0}, TSide::Hound), "Fox has won");
  EXPECT_EQ(AnalysisText({TOutcome::Draw, 0}, TSide::Fox), "No forced result");
}

}  // namespace
}  // namespace tarnvale

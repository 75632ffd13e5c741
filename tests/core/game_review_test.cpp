/*
 * Checks the review that judges the moves of a game against the solver. Games are replayed from
 * move text or played at random, the review follows them, and its verdicts, texts and counts are
 * compared with known values or with the solver's own moves. Later tests change a followed game by
 * undo, redo and new moves, with a view passing on each change, and require the same result as a
 * review made from scratch. The distances count single moves of either side.
 */
#include "game_review.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core_fixtures.h"
#include "game.h"
#include "move_list_file.h"
#include "solver_store.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

// One solver from the store serves all the tests here, and the reviews refer to it.
const TSolver& Solver() {
  return TSolverStore::Instance().Wait();
}

// From the default start. The hounds open a gap on move 4 (e2-f3 leaves
// d3 and e4 for the fox to slip through) and the fox, though it goes back
// once on move 7, walks through it to e2, where no hound stands above it.
const std::vector<std::string> ThrownGame = {"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5",
                                             "h1-g2", "d5-e6", "b1-a2", "e6-d5", "f3-e4",
                                             "d5-c4", "d1-c2", "c4-d3", "c2-b3", "d3-e2"};

// A firstTurnIndex of 0 lets the fox begin, 1 the hounds; column 6 puts the fox on g8. The check
// is an EXPECT because an ASSERT cannot be used in a function that returns a value.
TGame Replayed(int foxColumn, int firstTurnIndex, const std::vector<std::string>& lines) {
  TGame game;
  game.Reset(foxColumn, firstTurnIndex);
  const TReplayResult result = ReplayMoveLines(game, lines);
  EXPECT_TRUE(result.Complete) << result.LineText;
  return game;
}

struct TVerdictCase {
  const char* Name;
  int FoxColumn;
  int FirstTurnIndex;
  std::vector<std::string> Lines;
  std::size_t Move;  // from 0
  TVerdict Verdict;
  const char* Before;
  const char* After;
  // Empty where the move was best already or was not judged.
  const char* BestMoves;
};

void PrintTo(const TVerdictCase& c, std::ostream* os) {
  *os << c.Name;
}

// Adds lines to the finished game, to see how moves after the win are treated.
std::vector<std::string> ThrownGameAndThen(std::vector<std::string> more) {
  std::vector<std::string> lines = ThrownGame;
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

class TVerdictTest : public testing::TestWithParam<TVerdictCase> {};

TEST_P(TVerdictTest, JudgesTheMoveAsBestPlaySeesIt) {
  const TVerdictCase& c = GetParam();
  const TGame game = Replayed(c.FoxColumn, c.FirstTurnIndex, c.Lines);
  TGameReview review(Solver());
  review.Follow(game);
  ASSERT_EQ(review.MoveCount(), c.Lines.size());
  const TMoveReview m = review.Move(c.Move);
  // Makes sure the index picks the intended move before its verdict is checked.
  EXPECT_EQ(MoveText(m.From, m.To), c.Lines[c.Move]);
  EXPECT_EQ(m.Verdict, c.Verdict) << VerdictText(m.Verdict);
  EXPECT_EQ(review.Text(c.Move, TReviewColumn::Verdict), VerdictText(c.Verdict));
  EXPECT_EQ(review.Text(c.Move, TReviewColumn::Before), c.Before);
  EXPECT_EQ(review.Text(c.Move, TReviewColumn::After), c.After);
  EXPECT_EQ(review.Text(c.Move, TReviewColumn::BestMoves), c.BestMoves);
}

// Best play brings the end one move nearer, so a win in 7 should leave 6. In SlowerWin it leaves
// 10: still won, but slower. In SoonerLoss the hounds should go from 6 to 5 and drop to 3.
// ThrownWin changes the winner, which makes it a mistake. A move by the side not on turn, a jump
// and a step to a light square are not analysed, yet the review picks up again as soon as the
// position allows it.
INSTANTIATE_TEST_SUITE_P(
    Moves, TVerdictTest,
    testing::Values(
        // The fox on a8 has one move.
        TVerdictCase{"OnlyMove", 0, 0, ThrownGame, 0, TVerdict::Best, "Hounds win in 44 moves",
                     "Hounds win in 43 moves", ""},
        TVerdictCase{"ThrownWin", 0, 0, ThrownGame, 3, TVerdict::Mistake, "Hounds win in 41 moves",
                     "Fox wins in 9 moves", "b1-a2, b1-c2, d1-c2, e2-d3, h1-g2"},
        // Back from d5 to e6, where d5-c4 heads for the gap.
        TVerdictCase{"SlowerWin", 0, 0, ThrownGame, 6, TVerdict::Slower, "Fox wins in 7 moves",
                     "Fox wins in 10 moves", "d5-c4"},
        // c2 leaves b3 to the fox's way in; the others hold it off longer.
        TVerdictCase{"SoonerLoss", 0, 0, ThrownGame, 11, TVerdict::Slower, "Fox wins in 6 moves",
                     "Fox wins in 3 moves", "a2-b3, e4-d5, e4-f5, g2-f3, g2-h3"},
        TVerdictCase{"WinningMove", 0, 0, ThrownGame, 14, TVerdict::Best, "Fox wins in 1 move",
                     "Fox has won", ""},
        TVerdictCase{"AfterTheEnd", 0, 0, ThrownGameAndThen({"e2-d1", "b3-c4"}), 15,
                     TVerdict::AfterTheEnd, "Fox has won", "Fox has won", ""},
        // Back on d3 the fox has hounds above it again, but the game was over.
        TVerdictCase{"AfterTheEndOnceNoLongerWon", 0, 0, ThrownGameAndThen({"e2-d3", "g2-h3"}), 16,
                     TVerdict::AfterTheEnd, "Fox wins in 2 moves", "Fox wins in 1 move", ""},
        // A load replays lines without asking whose turn it is.
        TVerdictCase{"SideNotOnTurn",
                     0,
                     0,
                     {"a8-b7", "b7-a6", "a6-b5"},
                     1,
                     TVerdict::NotAnalysed,
                     "Hounds win in 43 moves",
                     "Hounds win in 44 moves",
                     ""},
        TVerdictCase{"JudgedAgainAfterThat",
                     0,
                     0,
                     {"a8-b7", "b7-a6", "a6-b5"},
                     2,
                     TVerdict::Best,
                     "Hounds win in 44 moves",
                     "Hounds win in 43 moves",
                     ""},
        TVerdictCase{"Jump",
                     0,
                     0,
                     {"a8-c6", "b1-a2"},
                     0,
                     TVerdict::NotAnalysed,
                     "Hounds win in 44 moves",
                     "Hounds win in 43 moves",
                     ""},
        TVerdictCase{"ToALightSquare",
                     0,
                     0,
                     {"a8-a7", "b1-a2"},
                     0,
                     TVerdict::NotAnalysed,
                     "Hounds win in 44 moves",
                     "No analysis",
                     ""},
        TVerdictCase{"FromOffTheTable",
                     0,
                     0,
                     {"a8-a7", "b1-a2"},
                     1,
                     TVerdict::NotAnalysed,
                     "No analysis",
                     "No analysis",
                     ""},
        TVerdictCase{"HoundsFirstFoxOnG8",
                     6,
                     1,
                     {"b1-a2", "g8-f7"},
                     1,
                     TVerdict::Best,
                     "Hounds win in 42 moves",
                     "Hounds win in 41 moves",
                     ""}),
    [](const testing::TestParamInfo<TVerdictCase>& info) { return info.param.Name; });

TEST(TGameReviewTest, SummaryCountsEachSideAndNamesTheFirstMistake) {
  TGameReview review(Solver());
  const TGame thrown = Replayed(0, 0, ThrownGameAndThen({"e2-d1", "b3-c4"}));
  review.Follow(thrown);
  // Moves after the end and against the rules count for nobody.
  const TReviewSummary s = review.Summary();
  // The fox made 8 of the 15 moves up to the win and the hounds 7, and the tallies add up to just
  // that: 7 + 1 and 5 + 1 + 1. The two moves added after the win are left out.
  EXPECT_EQ(s.Fox, (TSideTally{7, 1, 0}));
  EXPECT_EQ(s.Hounds, (TSideTally{5, 1, 1}));
  // An index from 0, so the text below calls it move 4.
  EXPECT_EQ(s.FirstMistake, 3u);
  EXPECT_EQ(review.SummaryText(),
            "Fox: 7 best, 1 slower, 0 mistakes. Hounds: 5 best, 1 slower, 1 mistake. "
            "First mistake: Move 4, e2-f3: Hounds win in 41 moves \u2192 Fox wins in 9 moves");

  TGameReview clean(Solver());
  clean.Follow(Replayed(0, 0, {"a8-b7", "f1-e2", "b7-a6"}));
  EXPECT_EQ(clean.SummaryText(),
            "Fox: 2 best, 0 slower, 0 mistakes. Hounds: 1 best, 0 slower, 0 mistakes. "
            "No mistakes");
}

TEST(TGameReviewTest, PlainTextIsTheSummaryThenOneTabbedLinePerMove) {
  TGameReview review(Solver());
  review.Follow(Replayed(0, 0, {ThrownGame.begin(), ThrownGame.begin() + 4}));
  // The last column holds the better moves. It is empty for a best move, but its tab is still
  // written, so each line has the same number of fields.
  EXPECT_EQ(review.PlainText(),
            review.SummaryText() +
                "\n"
                "1\tFox\ta8-b7\tBest\tHounds win in 44 moves\tHounds win in 43 moves\t\n"
                "2\tHounds\tf1-e2\tBest\tHounds win in 43 moves\tHounds win in 42 moves\t\n"
                "3\tFox\tb7-c6\tBest\tHounds win in 42 moves\tHounds win in 41 moves\t\n"
                "4\tHounds\te2-f3\tMistake\tHounds win in 41 moves\tFox wins in 9 moves\t"
                "b1-a2, b1-c2, d1-c2, e2-d3, h1-g2\n");
  // Positions are numbered one apart from moves: 0 is the start and 4 is the position after the
  // move with index 3.
  EXPECT_EQ(review.PositionText(0), "Start: Hounds win in 44 moves");
  EXPECT_EQ(review.PositionText(4), "Move 4, e2-f3: Fox wins in 9 moves");
}

TEST(TGameReviewTest, EveryStartIsValuedAsTheSolverTablePrintsIt) {
  for (int column : {0, 2, 4, 6})
    for (int first : {0, 1}) {
      TGame game;
      game.Reset(column, first);
      TGameReview review(Solver());
      review.Follow(game);
      EXPECT_EQ(review.MoveCount(), 0u);
      EXPECT_EQ(review.PositionText(0),
                first == 0 ? "Start: Hounds win in 44 moves" : "Start: Hounds win in 43 moves")
          << column;
    }
}

TEST(TGameReviewTest, FoxOutlookRunsFromTheFoxsWinToTheHounds) {
  struct TCase {
    TAnalysis Analysis;
    TSide Turn;
    std::optional<double> Outlook;
  };
  // The analysis speaks for the side on turn, the outlook for the fox, so a hounds' loss is
  // positive. A win n moves away gives 1 - n / 64, nearer to 1 the sooner it comes: 44 moves give
  // 0.3125, negative if the hounds win. Draws and blocked positions are 0, and no analysis gives
  // no value. Dividing by 64 is exact in a double, so the values can be compared for equality.
  const TCase cases[] = {
      {{TOutcome::FoxWon, 0}, TSide::Hound, 1.0},
      {{TOutcome::HoundsWon, 0}, TSide::Fox, -1.0},
      {{TOutcome::Win, 1}, TSide::Fox, 1 - 1 / 64.0},
      {{TOutcome::Loss, 44}, TSide::Fox, -(1 - 44 / 64.0)},
      {{TOutcome::Win, 44}, TSide::Hound, -(1 - 44 / 64.0)},
      {{TOutcome::Loss, 7}, TSide::Hound, 1 - 7 / 64.0},
      {{TOutcome::Draw, 0}, TSide::Fox, 0.0},
      {{TOutcome::Blocked, 0}, TSide::Hound, 0.0},
      {{TOutcome::None, 0}, TSide::Fox, std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FoxOutlook(c.Analysis, c.Turn), c.Outlook) << AnalysisText(c.Analysis, c.Turn);
}

// Tells the review what the game changes, as the window's model does from
// the same callbacks.
class TReviewedView : public TGameView {
 public:
  TReviewedView(TGame& game, TGameReview& review) : Game(game), Review(review) {}
  void MoveListAppend(const std::string&) override {
    // Relies on the game counting the new move before it calls back: after the seventh move the
    // count is 7 and index 6 goes out. With a count of 0 the cast would wrap to a huge index.
    Review.Invalidate(static_cast<std::size_t>(Game.MoveCount() - 1));
  }
  // An undo alone passes nothing on. The move goes to the redo store, and the review covers stored
  // moves as well as played ones.
  void MoveListDeleteLast() override {}
  void MoveListClear() override { Review.Invalidate(0); }
  void PiecePlaced(int) override {}
  void ShowTurn() override {}
  void ShowWinCounts() override {}
  void AnnounceWinner(TSide, const std::string&) override {}
  // The first move on the redo store comes right after those played, so its index is the move
  // count.
  void RedoChanged() override { Review.Invalidate(static_cast<std::size_t>(Game.MoveCount())); }

 private:
  TGame& Game;
  TGameReview& Review;
};

// Followed through undos, redos, new moves over a redo store, moves against
// the rules and new games, the review reads as one made afresh each time.
TEST(TGameReviewTest, FollowingTheGameGivesWhatAFreshReviewGives) {
  std::mt19937 rng(7);
  TGame game;
  TGameReview followed(Solver());
  TReviewedView view(game, followed);
  // Set before the reset, so that the review hears of that change too.
  game.SetView(&view);
  game.Reset(0, 0);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 3000; ++step) {
    // Of 20 values, 8 play a legal move, 2 put a piece anywhere, 4 undo, 4 redo in one of two
    // ways, 1 starts a new game and 1 does nothing.
    const int what = pick(20);
    if (what < 8) {
      // A legal move of the side on turn, most of the time.
      const auto position = TSolver::PositionOf(game);
      // After an arbitrary move the solver may have no position for the board. The list is then
      // empty and the step passes without a move.
      const auto moves = position ? Solver().Moves(*position) : std::vector<TSolverMove>{};
      if (!moves.empty()) {
        const TSolverMove& m =
            moves[static_cast<std::size_t>(pick(static_cast<int>(moves.size())))];
        game.MakeMove(m.PieceNbr, m.To.X, m.To.Y);
        // MakeMove leaves the redo store as it is, so the caller empties it, as after a drop.
        game.ClearRedos();
      }
    } else if (what < 10) {
      // Any piece onto any empty square, as a loaded line may.
      const int n = pick(NbrPieces);
      const TSquare to{pick(NbrCols), pick(NbrRows)};
      if (game.Cell(to) == EmptyCell) {
        game.MakeMove(n, to.X, to.Y);
        game.ClearRedos();
      }
    } else if (what < 14) {
      // Takes back one to four moves, which may be more than were played.
      for (int i = pick(4); i >= 0; --i) game.UndoMove();
    } else if (what < 16) {
      game.RedoMove();
    } else if (what < 18) {
      game.RedoMoveUnjudged();
    } else if (what < 19) {
      game.Reset(2 * pick(4), pick(2));
    }
    if (step % 7 != 0) continue;  // changes pile up between some looks
    followed.Follow(game);
    TGameReview fresh(Solver());
    fresh.Follow(game);
    ASSERT_EQ(followed.MoveCount(), fresh.MoveCount()) << step;
    ASSERT_EQ(followed.PlainText(), fresh.PlainText()) << step;
    // The review's line is the played moves plus those waiting to be redone.
    ASSERT_EQ(followed.MoveCount(), static_cast<std::size_t>(game.MoveCount() + game.RedoCount()))
        << step;
  }
  // The view is declared after the game and so destroyed before it; the game must not keep a
  // pointer to it.
  game.SetView(nullptr);
}

TEST(TGameReviewTest, UndoAndRedoJudgeNothingAgain) {
  TGame game;
  TGameReview review(Solver());
  TReviewedView view(game, review);
  game.SetView(&view);
  game.Reset(0, 0);
  ReplayMoveLines(game, ThrownGame);
  review.Follow(game);
  const std::size_t all = ThrownGame.size();
  for (int i = 0; i < 10; ++i) game.UndoMove();
  // Five moves are left on the board and ten wait on the redo store, yet all 15 judgments are
  // still held.
  EXPECT_EQ(review.Holding(game), all);
  game.RedoMoveUnjudged();
  game.RedoMove();
  EXPECT_EQ(review.Holding(game), all);
  review.Follow(game);
  // A new move in the middle keeps the moves before it: d5-c4 for d5-e6.
  game.UndoMove();
  // Ten undos, two redos and one more undo: 15 - 10 + 2 - 1 = 6.
  ASSERT_EQ(game.MoveCount(), 6);
  game.MakeMove(0, 2, 3);
  game.ClearRedos();
  // The new move replaces the one at index 6, so the six before it stay valid and the old ones
  // from there on do not.
  EXPECT_EQ(review.Holding(game), 6u);
  review.Follow(game);
  EXPECT_EQ(review.MoveCount(), 7u);
  EXPECT_EQ(review.Verdict(6), TVerdict::Best);
  game.Reset(4, 0);
  EXPECT_EQ(review.Holding(game), 0u);
  game.SetView(nullptr);
}

TEST(TGameReviewTest, ARedoStoreThatNoLongerFitsEndsTheLine) {
  TGame game;
  game.Reset(0, 0);
  ReplayMoveLines(game, ThrownGame);
  game.UndoMove();  // d3-e2 waits on the store
  // The hound on e4 goes back up to e2, as only a hostile list could make it.
  game.MakeMove(3, 4, 1);
  // The stored move is still there, but its target e2 now holds a hound, so it can no longer be
  // played.
  ASSERT_EQ(game.RedoCount(), 1);
  TGameReview review(Solver());
  review.Follow(game);
  // The line ends with the moves played; the stored one is not counted.
  EXPECT_EQ(review.MoveCount(), static_cast<std::size_t>(game.MoveCount()));
}

// Across random games of best and other legal moves from every start, a
// move is judged best exactly when it is one of the solver's best moves.
TEST(TGameReviewTest, BestIsOneOfTheSolversBestMovesFromEveryStart) {
  std::mt19937 rng(3);
  for (int column : {0, 2, 4, 6})
    for (int first : {0, 1})
      for (int round = 0; round < 5; ++round) {
        TGame game;
        game.Reset(column, first);
        std::vector<bool> best;
        // The win counts start at 0 in a new game, so the loop ends with the first win of either
        // side.
        while (game.FoxWins() + game.HoundWins() == 0) {
          const auto position = TSolver::PositionOf(game);
          ASSERT_TRUE(position);
          const auto moves = Solver().Moves(*position);
          // A side without a move ends the game with no winner.
          if (moves.empty()) break;
          const auto bestMoves = Solver().BestMoves(*position);
          // Drawn from all legal moves, so the games hold both best and poorer ones.
          const TSolverMove& m = moves[rng() % moves.size()];
          // Asked before the move is made, while the solver's list still belongs to this position.
          // Piece and target are enough, as the piece stands on one square.
          best.push_back(std::any_of(bestMoves.begin(), bestMoves.end(), [&](const TSolverMove& b) {
            return b.PieceNbr == m.PieceNbr && b.To == m.To;
          }));
          game.MakeMove(m.PieceNbr, m.To.X, m.To.Y);
        }
        TGameReview review(Solver());
        review.Follow(game);
        ASSERT_EQ(review.MoveCount(), best.size());
        for (std::size_t i = 0; i < best.size(); ++i) {
          const TVerdict verdict = review.Verdict(i);
          EXPECT_EQ(verdict == TVerdict::Best, best[i]) << column << first << ' ' << i;
          // Since the moves are all legal, none may be left without a verdict.
          EXPECT_NE(verdict, TVerdict::NotAnalysed);
        }
      }
}

}  // namespace
}  // namespace tarnvale

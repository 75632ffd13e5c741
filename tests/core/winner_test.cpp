/*
 * Sets up positions by hand and checks who is judged to have won, what the view is told, and how
 * the tallies grow. Winner only names the winner, while CheckForWinner also raises a tally, has
 * the view show it and then announces the win. The view may run other input while it shows the
 * tallies, and one test uses that to call back into the game in the middle of a move. The last
 * test asks whether the side to move has a step at all, which is a separate question from who has
 * won.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

struct TWinnerCase {
  const char* Name;
  TSquare Fox;
  // The hound at index i becomes piece i + 1, as piece 0 is the fox.
  std::array<TSquare, 4> Hounds;
  const char* Winner;
};

TEST(CheckForWinner, JudgesTheTableOfPositions) {
  // The fox wins once its row is no higher than that of the hindmost hound: on row 3 with the
  // lowest hounds on row 3 it has won, with one on row 2 it has not. This comes before the test
  // for a box, so a fox on row 0 with both its squares taken still wins. Squares off the board
  // count as blocked, so one hound is enough in a corner and two at an edge.
  const TWinnerCase cases[] = {
      {"start position", {0, 7}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, ""},
      {"level with the hindmost hound", {4, 3}, {{{2, 3}, {6, 3}, {1, 4}, {7, 4}}}, "Fox"},
      {"hindmost one row up, a square free", {4, 3}, {{{3, 2}, {5, 4}, {1, 6}, {7, 6}}}, ""},
      {"hindmost one row up, boxed in", {4, 3}, {{{3, 2}, {5, 2}, {3, 4}, {5, 4}}}, "Hounds"},
      {"row 0 beats a box", {1, 0}, {{{0, 1}, {2, 1}, {3, 2}, {5, 2}}}, "Fox"},
      {"corner a8, one hound", {0, 7}, {{{1, 6}, {3, 0}, {5, 0}, {7, 0}}}, "Hounds"},
      {"right edge, two hounds", {7, 4}, {{{6, 3}, {6, 5}, {1, 0}, {3, 0}}}, "Hounds"},
      {"full trap", {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {4, 5}}}, "Hounds"},
      {"fourth square free", {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {7, 0}}}, ""},
      {"fourth square free, hound beside it", {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {6, 5}}}, ""},
      {"only an up square free", {3, 4}, {{{2, 3}, {2, 5}, {4, 5}, {0, 1}}}, ""},
  };
  // One game serves all the cases, so its tallies run on from case to case and are compared with
  // running counts. Winner must not count, or they would drift apart at the first win.
  TGame game;
  TRecordingView view(&game);
  game.SetView(&view);
  int foxWins = 0;
  int houndWins = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ArrangePieces(game, c.Fox, c.Hounds);
    ASSERT_TRUE(PositionIsConsistent(game));
    view.Calls.clear();
    view.Messages.clear();
    EXPECT_EQ(game.Winner(), c.Winner);
    // Starting from a leftover text shows that the string is overwritten even when nobody has won.
    std::string winner = "stale";
    const bool won = game.CheckForWinner(winner);
    EXPECT_EQ(winner, c.Winner);
    EXPECT_EQ(won, !winner.empty());
    if (winner == "Fox") ++foxWins;
    if (winner == "Hounds") ++houndWins;
    EXPECT_EQ(game.FoxWins(), foxWins);
    EXPECT_EQ(game.HoundWins(), houndWins);
    if (won) {
      EXPECT_EQ(view.Calls, (std::vector<std::string>{"wins", "announce"}));
      EXPECT_EQ(view.Messages,
                std::vector<std::string>{std::string("We have a winner!!!\rCongratulations to ") +
                                         c.Winner});
    } else {
      EXPECT_TRUE(view.Calls.empty());
    }
  }
  EXPECT_EQ(foxWins, 2);
  EXPECT_EQ(houndWins, 4);
}

TEST(CheckForWinner, MessagesReadExactly) {
  EXPECT_EQ(TGame::WinnerMessage("Hounds"), "We have a winner!!!\rCongratulations to Hounds");
  EXPECT_EQ(TGame::WinnerMessage("Fox"), "We have a winner!!!\rCongratulations to Fox");
}

TEST(CheckForWinner, TalliesShownAlreadyRaised) {
  TGame game;
  TRecordingView view(&game);
  game.SetView(&view);
  std::vector<std::pair<int, int>> shown;
  // The tallies are read inside the callback, so the pairs show that they are raised before the
  // view hears of it. Judging the same position twice counts twice, hence 1 and then 2 for the
  // fox.
  view.DuringWinCounts = [&] { shown.emplace_back(game.FoxWins(), game.HoundWins()); };
  ArrangePieces(game, {4, 3}, {{{2, 3}, {6, 3}, {1, 4}, {7, 4}}});
  std::string winner;
  game.CheckForWinner(winner);
  game.CheckForWinner(winner);
  ArrangePieces(game, {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {4, 5}}});
  game.CheckForWinner(winner);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}}));
}

// A window pumps its events while it shows the tallies, so a click on Reset
// or a U key can run inside the deciding move.
TEST(CheckForWinner, InputHandledWhileTheTalliesShowLeavesASoundGame) {
  enum class TInput { Reset, Undo, Redo };
  for (TInput input : {TInput::Reset, TInput::Undo, TInput::Redo}) {
    SCOPED_TRACE(static_cast<int>(input));
    TGame game;
    TRecordingView view(&game);
    game.SetView(&view);
    ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(game, FoxWinScript()));
    // Two undos leave ten moves, so the redo below replays move 11, a win, and reaches the
    // callback halfway through.
    game.UndoMove();
    game.UndoMove();
    bool handled = false;
    view.DuringWinCounts = [&] {
      if (handled) return;
      // The flag is set before the input runs, since a redo from here replays move 12, which also
      // wins and would enter this callback again.
      handled = true;
      if (input == TInput::Reset) game.Reset(0, 0);
      if (input == TInput::Undo) game.UndoMove();
      if (input == TInput::Redo) game.RedoMove();
    };
    game.RedoMove();
    EXPECT_TRUE(handled);
    EXPECT_FALSE(view.Messages.empty());
    EXPECT_TRUE(PositionIsConsistent(game));
    EXPECT_EQ(view.Lines.size(), static_cast<std::size_t>(game.MoveCount()));
    if (input == TInput::Reset) {
      EXPECT_EQ(Snap(game), Snap(TGame{}));
      EXPECT_EQ(game.RedoCount(), 0);
    } else {
      EXPECT_EQ(game.MoveCount() + game.RedoCount(), 12);
    }
  }
}

// Hounds stuck on the bottom rows with the fox below the hindmost: nobody
// has won and the side to move has no move; one hound a row higher has.
TEST(SideToMoveCanMove, FindsTheHoundsStuckWithNobodyWinning) {
  TGame game;
  game.Reset(0, 1);
  EXPECT_TRUE(game.SideToMoveCanMove());
  // Hounds only step to higher rows. Three stand on the top row 7, and the one on (1, 6) finds (0,
  // 7) and (2, 7) taken. Moved to (1, 5), as below, it has two free squares ahead.
  ArrangePieces(game, {6, 7}, {{{0, 7}, {2, 7}, {1, 6}, {4, 7}}});
  EXPECT_FALSE(game.SideToMoveCanMove());
  EXPECT_EQ(game.Winner(), "");
  ArrangePieces(game, {6, 7}, {{{0, 7}, {2, 7}, {1, 5}, {4, 7}}});
  EXPECT_TRUE(game.SideToMoveCanMove());
  game.Reset(0, 0);
  ArrangePieces(game, {0, 7}, {{{1, 6}, {3, 0}, {5, 0}, {7, 0}}});
  EXPECT_FALSE(game.SideToMoveCanMove()) << "the trapped fox";
}

}  // namespace
}  // namespace tarnvale

/*
 * Drives TGame::MakeMove directly and checks what a move leaves behind: cells, history record,
 * turn, win counts and the calls that reach the view. The fixture ties a game to a recording view,
 * whose ordered call log shows sequence as well as outcome. MakeMove takes a piece number, then a
 * column and a row counted from 0, so 0, 1, 6 sends the fox to b7. The long-history test runs
 * without a view.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

class MakeMoveTest : public testing::Test {
 protected:
  void SetUp() override {
    Game.SetView(&View);
    Game.Reset(0, 0);
    // Reset runs with the view attached, so its calls are dropped here; a test then compares the
    // log against its own moves alone.
    View.Calls.clear();
  }

  TGame Game;
  TRecordingView View{&Game};
};

TEST_F(MakeMoveTest, FoxThenHoundRecordListAndPassTheTurn) {
  Game.MakeMove(0, 1, 6);
  ASSERT_EQ(Game.MoveCount(), 1);
  EXPECT_EQ(Game.History()[0], (TMoveRec{0, {0, 7}, {1, 6}, 2}));
  EXPECT_EQ(View.Lines, (std::vector<std::string>{"a8-b7"}));
  EXPECT_EQ(Game.Cell(0, 7), EmptyCell);
  EXPECT_EQ(Game.Cell(1, 6), 0);
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  EXPECT_EQ(View.Calls, (std::vector<std::string>{"append a8-b7", "placed 0", "turn 1"}));

  Game.MakeMove(1, 0, 1);
  ASSERT_EQ(Game.MoveCount(), 2);
  EXPECT_EQ(Game.History()[1], (TMoveRec{1, {1, 0}, {0, 1}, 0}));
  EXPECT_EQ(View.Lines, (std::vector<std::string>{"a8-b7", "b1-a2"}));
  EXPECT_EQ(Game.Cell(1, 0), EmptyCell);
  EXPECT_EQ(Game.Cell(0, 1), 1);
  EXPECT_EQ(Game.Turn(), TSide::Fox);
  EXPECT_EQ(Game.RedoCount(), 0);
  EXPECT_TRUE(PositionIsConsistent(Game));
}

TEST_F(MakeMoveTest, DecidingMoveIsListedBeforeTheAnnouncementAndKeepsTheTurn) {
  // The fox steps level with the hindmost hounds.
  ArrangePieces(Game, {6, 3}, {{{1, 2}, {3, 2}, {5, 2}, {0, 5}}});
  View.Calls.clear();
  std::vector<std::string> linesAtAnnounce;
  // Both cells start at the opposite of what is expected, so the checks fail if the announcement
  // never runs the callback.
  int foxCellAtAnnounce = EmptyCell;
  int sourceCellAtAnnounce = 0;
  View.DuringAnnounce = [&] {
    linesAtAnnounce = View.Lines;
    foxCellAtAnnounce = Game.Cell(7, 2);
    sourceCellAtAnnounce = Game.Cell(6, 3);
  };

  Game.MakeMove(0, 7, 2);
  EXPECT_EQ(View.Calls, (std::vector<std::string>{"append g4-h3", "placed 0", "wins", "announce"}));
  EXPECT_EQ(View.Messages,
            (std::vector<std::string>{"We have a winner!!!\rCongratulations to Fox"}));
  EXPECT_EQ(linesAtAnnounce, (std::vector<std::string>{"g4-h3"}));
  EXPECT_EQ(foxCellAtAnnounce, 0);
  EXPECT_EQ(sourceCellAtAnnounce, EmptyCell);
  EXPECT_EQ(Game.Turn(), TSide::Fox);
  EXPECT_EQ(Game.MoveCount(), 1);
}

TEST_F(MakeMoveTest, FurtherMovesAfterAWinAreRecordedAndCountAgain) {
  // Hound 1 is the last hound above the fox; its step down gives the fox the
  // game on the hounds' move, and the hounds keep the turn.
  Game.Reset(0, 1);
  ArrangePieces(Game, {2, 3}, {{{1, 2}, {3, 4}, {5, 4}, {7, 4}}});
  View.Calls.clear();
  // With hound 1 at row index 3, the lowest hound is level with the fox, which counts as a fox
  // win.
  Game.MakeMove(1, 0, 3);
  EXPECT_EQ(Game.FoxWins(), 1);
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  // The fox has not moved and the lowest hound is still at row index 3, so the position is won
  // again and counted a second time.
  Game.MakeMove(3, 4, 5);
  EXPECT_EQ(Game.FoxWins(), 2);
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  EXPECT_EQ(Game.MoveCount(), 2);
  EXPECT_EQ(View.Lines, (std::vector<std::string>{"b3-a4", "f5-e6"}));
  EXPECT_EQ(View.Messages.size(), 2u);
  EXPECT_EQ(Game.HoundWins(), 0);
  // The turn label is never refreshed by a move that wins.
  for (const auto& call : View.Calls) EXPECT_NE(call.rfind("turn", 0), 0u) << call;
}

TEST_F(MakeMoveTest, TwoMovesBySameSideFlipTheTurnTwice) {
  Game.MakeMove(1, 0, 1);
  // The fox was to move, yet hound 1 is accepted. The turn flips from whatever it was; it is not
  // derived from the piece moved.
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  Game.MakeMove(2, 2, 1);
  EXPECT_EQ(Game.Turn(), TSide::Fox);
  EXPECT_EQ(Game.MoveCount(), 2);
  EXPECT_TRUE(PositionIsConsistent(Game));
}

TEST_F(MakeMoveTest, MoveAfterUndoOverwritesTheEntryAndLeavesRedosToTheCaller) {
  Game.MakeMove(0, 1, 6);
  Game.MakeMove(1, 0, 1);
  Game.UndoMove();
  Game.MakeMove(2, 4, 1);
  // Two moves less one undone leave one entry, so the new move lands at index 1, where b1-a2
  // stood.
  ASSERT_EQ(Game.MoveCount(), 2);
  EXPECT_EQ(Game.History()[1], (TMoveRec{2, {3, 0}, {4, 1}, 0}));
  EXPECT_EQ(View.Lines, (std::vector<std::string>{"a8-b7", "d1-e2"}));
  // A drop empties the redo store after its move; MakeMove itself does not.
  EXPECT_EQ(Game.RedoCount(), 1);
  View.Calls.clear();
  Game.ClearRedos();
  EXPECT_EQ(Game.RedoCount(), 0);
  EXPECT_EQ(View.Calls, (std::vector<std::string>{"redo"}));
  EXPECT_TRUE(PositionIsConsistent(Game));
}

TEST(MakeMoveHistory, GrowsFarPastAHundredEntries) {
  TGame game;
  ArrangePieces(game, {2, 1}, {{{1, 2}, {3, 2}, {5, 2}, {7, 2}}});
  constexpr int Steps = 10000;
  // The fox shuttles between c2 and d1, below all four hounds at row index 2, so every move wins
  // and the turn stays with the fox.
  for (int i = 0; i < Steps; ++i) {
    if (i % 2 == 0)
      game.MakeMove(0, 3, 0);
    else
      game.MakeMove(0, 2, 1);
  }
  EXPECT_EQ(game.MoveCount(), Steps);
  EXPECT_EQ(game.FoxWins(), Steps);
  EXPECT_EQ(game.Turn(), TSide::Fox);
  EXPECT_EQ(game.History().front(), (TMoveRec{0, {2, 1}, {3, 0}, 2}));
  EXPECT_EQ(game.History().back(), (TMoveRec{0, {3, 0}, {2, 1}, 2}));
  EXPECT_TRUE(PositionIsConsistent(game));

  for (int i = 0; i < Steps; ++i) game.UndoMove();
  EXPECT_EQ(game.MoveCount(), 0);
  EXPECT_EQ(game.RedoCount(), Steps);
  EXPECT_EQ(game.Piece(0).Square, (TSquare{2, 1}));
  for (int i = 0; i < Steps; ++i) game.RedoMove();
  EXPECT_EQ(game.MoveCount(), Steps);
  EXPECT_EQ(game.RedoCount(), 0);
  // Undoing takes no win back and redoing counts each one again: 10000 from the moves plus 10000
  // from the redos.
  EXPECT_EQ(game.FoxWins(), 2 * Steps);
  EXPECT_EQ(game.Piece(0).Square, (TSquare{2, 1}));
  EXPECT_TRUE(PositionIsConsistent(game));
}

}  // namespace
}  // namespace tarnvale

/*
 * Drives the main window through its menu actions, buttons and simulated drags, and checks the
 * analysis line, the hint frame, the drag tints and the computer opponent. Expected texts, moves
 * and colours mostly come from asking the same solver about the current position, so few values
 * are fixed by hand. Refreshes and computer replies run from the event loop, so a test acts, then
 * waits with Settle, WaitForMoves or a short qWait, and only then reads labels or grabs the board.
 * The computer's pause and the piece being dragged are static state, which has to be put back
 * before the next test or the next press.
 */
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <random>

#include "analysis_controller.h"
#include "computer_player.h"
#include "main_menu.h"
#include "piece_drag.h"
#include "solver_store.h"
#include "solver_tables.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

class TPlayMenuTest : public TWindowTest {
 protected:
  void SetUp() override {
    // Set before the window exists, so no reply is ever timed with the default pause. The value is
    // static and would outlast the test, hence the reset in TearDown once the window is down.
    TComputerPlayer::Pause = std::chrono::milliseconds(0);
    TWindowTest::SetUp();
  }
  void TearDown() override {
    TWindowTest::TearDown();
    TComputerPlayer::Pause = TComputerPlayer::PauseDefault;
  }

  TAnalysisController& A() const { return *W().Analysis; }
  const TSolver& Solver() const { return TSolverStore::Instance().Wait(); }
  // Dereferenced without a check: call it only when PositionOf has a value for the game.
  TPosition Position() const { return *TSolver::PositionOf(G()); }

  // Lets the deferred refresh, the table's arrival and a computer move run.
  void Settle() {
    // Blocks until the table is there. The short waits after it give several passes of the event
    // loop, since one deferred step may queue another.
    Solver();
    for (int i = 0; i < 5; ++i) QTest::qWait(1);
  }
  bool WaitForMoves(int count) {
    // The count must be met exactly. If the game runs past it between two looks, this times out
    // after five seconds and returns false.
    return QTest::qWaitFor([&] { return G().MoveCount() == count; }, 5000);
  }

  // The board as it is painted now, pieces included.
  QImage BoardImage() const { return W().Board->Client()->grab().toImage(); }
  // A pixel of the square that no piece covers.
  QPoint CornerOf(TSquare sq) const {
    return W().Board->CellRect(sq.X, sq.Y).topLeft() + QPoint(1, 1);
  }
  // The colour a translucent tint gives on a square of grey 128, the plain square colour these
  // tests expect. Blending with QPainter gives the same rounding as the board's own painting, so
  // the colours can be compared for equality. The temporary painter ends with its statement,
  // before the pixel is read.
  static QColor Over(const QColor& tint) {
    QImage cell(1, 1, QImage::Format_RGB32);
    cell.fill(QColor(128, 128, 128));
    QPainter(&cell).fillRect(0, 0, 1, 1, tint);
    return cell.pixelColor(0, 0);
  }

  // Plays the first legal move of the side to move by dragging it.
  bool DragFirstLegalMove() {
    for (int n = 0; n < NbrPieces; ++n) {
      if (G().Piece(n).Side != G().Turn()) continue;
      const TSquare from = G().Piece(n).Square;
      // The four diagonal steps. A target may lie off the board, such as X = -1 from the a-file;
      // CanMovePiece is left to refuse it.
      for (const TSquare step : {TSquare{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const TSquare to{from.X + step.X, from.Y + step.Y};
        if (!G().CanMovePiece(from, to)) continue;
        Drag(n, to);
        return true;
      }
    }
    return false;
  }
};

TEST_F(TPlayMenuTest, EverythingStartsSwitchedOff) {
  ASSERT_TRUE(A().PlayMenu);
  EXPECT_FALSE(A().ShowAnalysisAct->isChecked());
  EXPECT_TRUE(A().ComputerNoneAct->isChecked());
  EXPECT_FALSE(A().ComputerMovesNowAct->isEnabled());
  EXPECT_EQ(A().HintAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  EXPECT_FALSE(A().AnalysisLbl->isVisible());
  EXPECT_EQ(A().Computer().Side(), TSide::None);

  // Every piece drags, a drag paints nothing new, and nobody answers.
  Play({"a8-b7", "b1-a2"});
  QTest::qWait(1);
  const QImage idle = BoardImage();
  for (int n = 0; n < NbrPieces; ++n) {
    PressPiece(n);
    EXPECT_EQ(TPieceDrag::Dragged(), PieceCtl(n)) << n;
    // Clears the static drag, so the next press is judged by itself and not by what the last one
    // left.
    TPieceDrag::Cancel();
  }
  PressPiece(0);
  // The square {2, 5} is c6, X counting files and Y ranks from 0. The fox is only held over it;
  // the release below is on {1, 6}, its own b7, so the count stays at 2.
  MoveDragTo(0, GlobalSquareCentre({2, 5}));
  QTest::qWait(1);
  EXPECT_EQ(BoardImage(), idle);
  ReleaseDragAt(0, GlobalSquareCentre({1, 6}));
  QTest::qWait(5);
  EXPECT_EQ(G().MoveCount(), 2);
  EXPECT_EQ(BoardImage(), idle);
}

TEST_F(TPlayMenuTest, AGameFromASetUpPositionIsAnalysedAndPlayedByTheComputer) {
  QGuiApplication::clipboard()->setText("7h/h7/5h2/2h5/3F4/8/8/8 b - - 0 1");
  W().MainMenu->PastePositionAct->trigger();
  ASSERT_TRUE(G().StartsFromSetUp());
  A().ShowAnalysisAct->trigger();
  Settle();
  // Works out the text afresh at each call, so the same lambda serves before and after the
  // computer's move.
  const auto expected = [&] {
    return "Best play: " +
           QString::fromStdString(AnalysisText(Solver().Analyse(Position()), G().Turn()));
  };
  EXPECT_EQ(A().AnalysisLbl->text(), expected());
  A().ComputerHoundsAct->trigger();
  ASSERT_TRUE(WaitForMoves(1)) << "the computer plays the hounds from the set-up position";
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), expected());
}

TEST_F(TPlayMenuTest, AnalysisLineFollowsEveryChangeOfPosition) {
  A().ShowAnalysisAct->trigger();
  EXPECT_TRUE(A().AnalysisLbl->isVisible());
  // Right of the turn label, inside the free space before the move list.
  EXPECT_GT(A().AnalysisLbl->x(), W().TurnLbl->geometry().right());
  EXPECT_LE(A().AnalysisLbl->geometry().right(), W().movelist->x());
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "Best play: Hounds win in 44 moves");
  auto expected = [&] {
    return "Best play: " +
           QString::fromStdString(AnalysisText(Solver().Analyse(Position()), G().Turn()));
  };
  Play({"a8-b7"});
  Settle();
  // From the corner a8 the fox has b7 as its only diagonal step, so the opening is forced and the
  // distance drops by exactly one, 44 to 43: it counts single moves, not pairs.
  EXPECT_EQ(A().AnalysisLbl->text(), "Best play: Hounds win in 43 moves");
  Play({"b1-a2"});
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), expected());
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "Best play: Hounds win in 43 moves");
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), expected());
  W().FirstTurn->SetItemIndex(1);
  W().FirstTurnClick();
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "Best play: Hounds win in 43 moves");

  // A decided position, and a loaded one outside the table.
  W().FirstTurn->SetItemIndex(0);
  W().FirstTurnClick();
  Play(FoxWinGame);
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "Fox has won");
  QTemporaryDir dir;
  const QString path = dir.filePath("light.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The step a8-a7 is straight, not diagonal, and so takes the fox onto squares of the other
  // colour.
  file.write("b1-a2\r\na8-a7\r\n");
  // Closing flushes the buffered bytes; the load below opens the file by its path and would
  // otherwise find it empty.
  file.close();
  Fake.Answers << path;
  W().LoadbtnClick();
  ASSERT_EQ(G().MoveCount(), 2);
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "No analysis");
  Play({"a7-b6"});  // a fox on a light square never gets back to the dark ones
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "No analysis");
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(), "Best play: Hounds win in 44 moves");

  A().ShowAnalysisAct->trigger();
  EXPECT_FALSE(A().AnalysisLbl->isVisible());
}

TEST_F(TPlayMenuTest, TheWindowGoesOnWhileTheTableIsBuilt) {
  // Swaps in an empty store for this test alone. Store is declared ahead of Previous because the
  // initializer of Previous already passes its address. The destructor body runs before the
  // members go, so the old store is back while this one still exists, and before TearDown runs.
  struct TFreshTables {
    TSolverStore Store;
    TSolverStore* Previous = SetSolverTables(&Store);
    ~TFreshTables() { SetSolverTables(Previous); }
  } fresh;
  A().ShowAnalysisAct->trigger();
  A().ComputerHoundsAct->trigger();
  // The build takes milliseconds; the menu choice came back at once.
  EXPECT_EQ(A().AnalysisLbl->text(), "Analysing...");
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return A().AnalysisLbl->text() != "Analysing..."; }, 10000));
  EXPECT_TRUE(fresh.Store.Ready());
  // Once it is there the computer answers the move made meanwhile.
  ASSERT_TRUE(WaitForMoves(2));
  Settle();
  EXPECT_EQ(A().AnalysisLbl->text(),
            "Best play: " + QString::fromStdString(AnalysisText(
                                fresh.Store.Ready()->Analyse(Position()), TSide::Fox)));
}

TEST_F(TPlayMenuTest, HintFramesTheMoveTheSolverNames) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  const QImage before = BoardImage();
  QTest::keyClick(W().Memo1, Qt::Key_H, Qt::ControlModifier);  // wherever the focus is
  ASSERT_TRUE(QTest::qWaitFor([&] { return A().Hint().has_value(); }, 5000));
  const TSolverMove best = Solver().BestMoves(Position()).front();
  EXPECT_EQ(A().Hint()->first, best.From);
  EXPECT_EQ(A().Hint()->second, best.To);
  EXPECT_EQ(best.Result.Outcome, TOutcome::Win);  // the hounds' move
  QTest::qWait(1);
  const QImage framed = BoardImage();
  // Sampled two pixels in from the square's corner, one from CornerOf and one more, to land on the
  // frame.
  for (const TSquare sq : {best.From, best.To})
    EXPECT_EQ(framed.pixelColor(CornerOf(sq) + QPoint(1, 1)), HintColor) << SquareName(sq);
  // The square a8, which the fox left at the first move: an empty square outside the hint must
  // stay plain.
  EXPECT_EQ(framed.pixelColor(CornerOf({0, 7})), QColor(128, 128, 128));

  // The next change of position takes the frame away.
  Drag(G().Cell(best.From), best.To);
  ASSERT_EQ(G().MoveCount(), 4);
  QTest::qWait(1);
  EXPECT_FALSE(A().Hint());
  EXPECT_EQ(BoardImage().pixelColor(CornerOf(best.From) + QPoint(1, 1)), QColor(128, 128, 128));
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  QTest::qWait(1);
  // Equal to the image from before the hint, so undoing the move does not bring the frame back.
  EXPECT_EQ(BoardImage(), before);
}

TEST_F(TPlayMenuTest, DraggedPieceTintsItsTargetsByWhatTheyGive) {
  A().ShowAnalysisAct->trigger();
  Settle();
  // Play on until the fox, to move, has targets of different value.
  std::mt19937 rng(5);
  std::vector<TSolverMove> moves;
  // Random games from a fixed seed, so each run meets the same positions. Each game starts from a
  // reset and runs for at most 40 single moves.
  for (int i = 0; i < 200; ++i) {
    W().ResetBtnClick();
    for (int ply = 0; ply < 40; ++ply) {
      moves = Solver().Moves(Position());
      if (moves.empty()) break;
      if (G().Turn() == TSide::Fox && moves.size() > 1) {
        bool mixed = false;
        // One outcome that differs from the first is enough: win, win, loss is mixed, while three
        // losses are not.
        for (const auto& m : moves) mixed |= m.Result.Outcome != moves[0].Result.Outcome;
        if (mixed) break;
      }
      const auto& m = moves[rng() % moves.size()];
      W().Players->Person().Move(m.From, m.To);
    }
    bool mixed = false;
    for (const auto& m : moves) mixed |= m.Result.Outcome != moves[0].Result.Outcome;
    if (G().Turn() == TSide::Fox && mixed) break;
  }
  ASSERT_EQ(G().Turn(), TSide::Fox);
  Settle();
  const QImage still = BoardImage();
  PressPiece(0);
  MoveDragTo(0, GlobalSquareCentre(moves[0].To));
  QTest::qWait(1);
  const QImage tinted = BoardImage();
  for (const auto& m : moves) {
    // Outcomes are seen from the side that moves, so Win here is good for the fox.
    const QColor tint = m.Result.Outcome == TOutcome::Win    ? WinTint
                        : m.Result.Outcome == TOutcome::Loss ? LossTint
                                                             : DrawTint;
    EXPECT_EQ(tinted.pixelColor(CornerOf(m.To)), Over(tint)) << SquareName(m.To);
  }
  // Only the targets: the fox's own square stays as it was.
  EXPECT_EQ(tinted.pixelColor(CornerOf(G().Piece(0).Square)),
            still.pixelColor(CornerOf(G().Piece(0).Square)));
  ReleaseDragAt(0, GlobalSquareCentre(G().Piece(0).Square));  // refused: no move
  QTest::qWait(1);
  EXPECT_EQ(BoardImage(), still);

  // With the analysis hidden a drag paints nothing.
  A().ShowAnalysisAct->trigger();
  PressPiece(0);
  MoveDragTo(0, GlobalSquareCentre(moves[0].To));
  QTest::qWait(1);
  EXPECT_EQ(BoardImage(), still);
  ReleaseDragAt(0, GlobalSquareCentre(G().Piece(0).Square));
}

TEST_F(TPlayMenuTest, ComputerAnswersAHumanMoveAsADropWould) {
  A().ComputerHoundsAct->trigger();
  EXPECT_TRUE(A().ComputerMovesNowAct->isEnabled());
  Play({"a8-b7"});
  ASSERT_TRUE(WaitForMoves(2));
  // Index 0 is the player's a8-b7, so index 1 is the computer's reply.
  const TMoveRec reply = G().History()[1];
  EXPECT_EQ(G().Piece(reply.PieceNbr).Side, TSide::Hound);
  // In the window's game the hound has already moved, so legality is tested on a second game that
  // holds only the fox's step to b7, {1, 6}.
  TGame replay;
  replay.Reset(0, 0);
  replay.MakeMove(0, 1, 6);
  EXPECT_TRUE(replay.CanMovePiece(reply.FromSq, reply.ToSq));
  EXPECT_EQ(MoveListLines(),
            QStringList({"a8-b7", QString::fromStdString(MoveText(reply.FromSq, reply.ToSq))}));
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  EXPECT_TRUE(ControlsMatchGame());

  // Its pieces do not drag; the player's do.
  for (int n = 1; n < NbrPieces; ++n) {
    PressPiece(n);
    EXPECT_EQ(TPieceDrag::Dragged(), nullptr) << n;
  }
  PressPiece(0);
  EXPECT_EQ(TPieceDrag::Dragged(), PieceCtl(0));
  TPieceDrag::Cancel();
  QTest::qWait(5);
  EXPECT_EQ(G().MoveCount(), 2);  // it waits for the player

  // Played to the end: the win is announced and counted as any other.
  for (int i = 0; i < 60 && G().HoundWins() + G().FoxWins() == 0; ++i) {
    const int before = G().MoveCount();
    ASSERT_TRUE(DragFirstLegalMove());
    if (G().HoundWins() + G().FoxWins() > 0) break;
    ASSERT_TRUE(WaitForMoves(before + 2));
  }
  EXPECT_EQ(G().HoundWins(), 1);  // perfect hounds win every game
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 1 game");
  EXPECT_EQ(Fake.MessageTexts(), QStringList("We have a winner!!!\rCongratulations to Hounds"));
  const int moves = G().MoveCount();
  QTest::qWait(5);
  EXPECT_EQ(G().MoveCount(), moves);  // nothing more in a decided position
  // The turn does not pass on after the deciding move, so it still belongs to the hounds who made
  // it.
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(MoveListLines().size(), moves);
}

TEST_F(TPlayMenuTest, UndoTakesTheReplyBackWithTheMoveAndTheComputerWaits) {
  A().ComputerFoxAct->trigger();  // the fox opens: it moves at once
  ASSERT_TRUE(WaitForMoves(1));
  Play({"b1-a2"});
  ASSERT_TRUE(WaitForMoves(3));
  const std::vector<TMoveRec> played = G().History();

  W().Board->setFocus();
  TypeChar(W().Board, 'u');
  // One undo takes back two of the three moves, the reply and the player's b1-a2, which leaves the
  // computer's opening.
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(G().RedoCount(), 2);
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);  // the opening alone
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(G().Turn(), TSide::Fox);
  QTest::qWait(10);
  EXPECT_EQ(G().MoveCount(), 0);  // its turn, but it holds back after an undo

  // Redo goes forward one move a click, unlike the undo above: two clicks lead from 0 to 2, where
  // the fox is to move again.
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  QTest::qWait(10);
  EXPECT_EQ(G().MoveCount(), 2);  // nor after a redo
  EXPECT_EQ(G().History()[1], played[1]);
  A().ComputerMovesNowAct->trigger();
  // Read without a wait, as the action moves before it returns. One move was still left to redo,
  // and the new move drops it.
  EXPECT_EQ(G().MoveCount(), 3);
  EXPECT_EQ(G().RedoCount(), 0);

  // A rewind holds it too, until the player moves.
  Play({"d1-c2"});
  ASSERT_TRUE(WaitForMoves(5));
  ClickMoveListLine(1);
  EXPECT_EQ(G().MoveCount(), 1);
  QTest::qWait(10);
  EXPECT_EQ(G().MoveCount(), 1);
  Play({"h1-g2"});
  EXPECT_TRUE(WaitForMoves(3));
  EXPECT_TRUE(ControlsMatchGame());
}

TEST_F(TPlayMenuTest, PerfectNeverLosesAWonPositionToABeginner) {
  A().PerfectAct->trigger();
  const TSolver& solver = Solver();
  std::mt19937 rng(1000);
  int computerWins = 0;
  int wonPositions = 0;
  for (int game = 0; game < 1000; ++game) {
    // Side, fox item and first turn come from different parts of the game number, so 16 games in a
    // row cover every combination. Game 13 gives the computer the fox, item 13 / 2 % 4 = 2 and
    // first turn 13 / 8 % 2 = 1.
    const TSide computer = game % 2 ? TSide::Fox : TSide::Hound;
    (computer == TSide::Fox ? A().ComputerFoxAct : A().ComputerHoundsAct)->trigger();
    A().Computer().Seed(static_cast<unsigned>(game));
    W().Foxgrp->SetItemIndex(game / 2 % 4);
    W().FirstTurn->SetItemIndex(game / 8 % 2);
    W().ResetBtnClick();
    bool won = false;
    // The win counters run on from game to game, so a result shows only as a change from the
    // values read here.
    const int foxWins = G().FoxWins();
    const int houndWins = G().HoundWins();
    auto over = [&] { return G().FoxWins() != foxWins || G().HoundWins() != houndWins; };
    for (int ply = 0; ply < 80 && !over(); ++ply) {
      const TPosition p = Position();
      if (solver.Moves(p).empty()) break;  // blocked: nobody wins
      if (G().Turn() == computer) {
        // Judged before the computer moves and never cleared again: a single won position on its
        // turn obliges it to win the game.
        won |= solver.Analyse(p).Outcome == TOutcome::Win;
        ASSERT_TRUE(A().Computer().MoveNow()) << "game " << game;
      } else {
        const auto m = ChooseMove(solver, p, TStrength::Beginner, rng);
        ASSERT_TRUE(m) << "game " << game;
        W().Players->Person().Move(m->From, m->To);
      }
    }
    const bool foxWon = G().FoxWins() != foxWins;
    // Without over(), a game nobody won would count for the computer as hounds, since foxWon and
    // the comparison would both be false and so match.
    const bool computerWon = over() && foxWon == (computer == TSide::Fox);
    wonPositions += won;
    if (won) {
      EXPECT_TRUE(computerWon) << "game " << game;
    }
    computerWins += computerWon;
  }
  // Both sides get won positions: the fox only through the beginner's errors.
  EXPECT_GT(wonPositions, 600);
  // Each game with a won position must also be a computer win, so the wins cannot be fewer.
  EXPECT_GE(computerWins, wonPositions);
}

}  // namespace
}  // namespace tarnvale

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <tuple>

#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

// Input that arrives while a handler lets pending events run: a win being
// shown (the tallies pump events) and each step of a rewind.
class TIntrusionTest;

struct TIntruder {
  const char* Name;
  std::function<void(TIntrusionTest&)> Act;
  // Moves left when the interrupted work is done: after the twelfth move
  // of a game won on it, and after a rewind from 30 moves toward 5 that it
  // met after three steps, between two of them.
  int AfterWin;
  int AfterRewind;
  bool ClosesTheWindow = false;
};

void PrintTo(const TIntruder& c, std::ostream* os) {
  *os << c.Name;
}

// Runs one intruder from inside an event pump and checks what is left.
class TIntrusionTest : public TWindowTest {
 public:
  TForm1& Window() { return W(); }
  static void Choose(TRadioGroup* group, int index) { ChooseItem(group, index); }

  // A drag and drop of the first legal move of the side to move.
  void DragAnyLegalMove() {
    for (int n = 0; n < NbrPieces; ++n) {
      const TSquare from = G().Piece(n).Square;
      if (G().Piece(n).Side != G().Turn()) continue;
      for (const TSquare to : {TSquare{from.X - 1, from.Y + 1}, TSquare{from.X + 1, from.Y + 1},
                               TSquare{from.X - 1, from.Y - 1}, TSquare{from.X + 1, from.Y - 1}})
        if (G().CanMovePiece(from, to)) return Drag(n, to);
    }
    ADD_FAILURE() << "no legal move to drag";
  }

 protected:
  virtual const TIntruder& Intruder() const = 0;

  // Runs the intruder from inside the step-th event pump from now on.
  void IntrudeAtPump(int step) {
    QMetaObject::invokeMethod(
        &W(),
        [this, step] {
          if (step > 1) return IntrudeAtPump(step - 1);
          MovesWhenItRan = G().MoveCount();
          MessagesWhenItRan = static_cast<int>(Fake.Messages.size());
          Intruder().Act(*this);
        },
        Qt::QueuedConnection);
  }

  void ExpectTheGameGoesOn() {
    EXPECT_TRUE(WindowIsConsistent(W()));
    if (Intruder().ClosesTheWindow) return;
    QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
    const TSquare fox = G().Piece(0).Square;
    Play({G().Turn() == TSide::Fox ? MoveText(fox, {fox.X + 1, fox.Y - 1}) : "b1-a2"});
    EXPECT_TRUE(WindowIsConsistent(W()));
  }

  int MovesWhenItRan = -1;
  int MessagesWhenItRan = -1;
};

void TypeKeys(TForm1& form, const char* keys) {
  // A button holds the focus, so the letters reach no text control.
  form.UndoBtn->setFocus();
  for (const char* k = keys; *k; ++k) QTest::keyClick(form.UndoBtn, *k);
}

const std::vector<TIntruder>& Intruders() {
  static const std::vector<TIntruder> intruders = {
      {"Reset", [](TIntrusionTest& t) { QTest::mouseClick(t.Window().ResetBtn, Qt::LeftButton); },
       0, 0},
      {"FoxColumn", [](TIntrusionTest& t) { TIntrusionTest::Choose(t.Window().Foxgrp, 2); }, 0, 0},
      {"FirstMover", [](TIntrusionTest& t) { TIntrusionTest::Choose(t.Window().FirstTurn, 1); }, 0,
       0},
      {"KeyU", [](TIntrusionTest& t) { TypeKeys(t.Window(), "u"); }, 11, 26},
      {"KeysUAndR", [](TIntrusionTest& t) { TypeKeys(t.Window(), "ur"); }, 12, 27},
      {"Drag", [](TIntrusionTest& t) { t.DragAnyLegalMove(); }, 13, 28},
      {"MoveListClick",
       [](TIntrusionTest& t) {
         TMoveListMemo* list = t.Window().movelist;
         const QTextCursor line(list->document()->findBlockByNumber(1));
         list->setTextCursor(line);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                           list->cursorRect(line).center() + QPoint(4, 0));
       },
       1, 1},
      {"Close", [](TIntrusionTest& t) { t.Window().close(); }, 12, 27, true},
  };
  return intruders;
}

// The three ways a win is made: a drop, a redo and a line of a loaded file.
enum class TWinPath { Drop, Redo, Load };
using TWinCase = std::tuple<TWinPath, TIntruder>;

const char* PathName(TWinPath path) {
  return path == TWinPath::Drop ? "Drop" : path == TWinPath::Redo ? "Redo" : "Load";
}

void PrintTo(TWinPath path, std::ostream* os) {
  *os << PathName(path);
}

class TWinInputTest : public TIntrusionTest, public testing::WithParamInterface<TWinCase> {
 protected:
  const TIntruder& Intruder() const override { return std::get<1>(GetParam()); }

  // Makes the hounds' twelfth, winning move with the intruder waiting for
  // the first event pump.
  void WinWithInputPending() {
    const std::vector<std::string>& game = HoundsWinGame;
    switch (std::get<0>(GetParam())) {
      case TWinPath::Drop: {
        Play(std::vector<std::string>(game.begin(), game.end() - 1));
        const TSquare to = Sq(game.back().substr(3, 2));
        const int hound = G().Cell(Sq(game.back().substr(0, 2)));
        PressPiece(hound);
        MoveDragTo(hound, GlobalSquareCentre(to));
        IntrudeAtPump(1);
        ReleaseDragAt(hound, GlobalSquareCentre(to));
        break;
      }
      case TWinPath::Redo:
        Play(game);
        QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
        IntrudeAtPump(1);
        QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
        break;
      case TWinPath::Load: {
        QFile file(Dir.filePath("game.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& move : game) file.write((move + "\r\n").c_str());
        file.close();
        Fake.Answers << file.fileName();
        IntrudeAtPump(1);
        QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
        break;
      }
    }
  }

  QTemporaryDir Dir;
};

TEST_P(TWinInputTest, LeavesAConsistentGame) {
  const bool redoes = Intruder().Name == std::string("KeysUAndR");
  const int winsBefore = std::get<0>(GetParam()) == TWinPath::Redo ? 1 : 0;
  WinWithInputPending();
  WaitForRewind();  // the one a click on the list started
  // It ran while the tallies were shown, before the winner's message.
  EXPECT_EQ(MovesWhenItRan, static_cast<int>(HoundsWinGame.size()));
  EXPECT_EQ(MessagesWhenItRan, winsBefore);
  EXPECT_EQ(G().MoveCount(), Intruder().AfterWin);
  EXPECT_EQ(G().HoundWins(), winsBefore + (redoes ? 2 : 1));
  EXPECT_EQ(Fake.MessageTexts().count("We have a winner!!!\rCongratulations to Hounds"),
            G().HoundWins());
  ExpectTheGameGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Window, TWinInputTest,
                         testing::Combine(testing::Values(TWinPath::Drop, TWinPath::Redo,
                                                          TWinPath::Load),
                                          testing::ValuesIn(Intruders())),
                         [](const testing::TestParamInfo<TWinCase>& info) {
                           return std::string(PathName(std::get<0>(info.param))) +
                                  std::get<1>(info.param).Name;
                         });

class TRewindInputTest : public TIntrusionTest, public testing::WithParamInterface<TIntruder> {
 protected:
  const TIntruder& Intruder() const override { return GetParam(); }
};

TEST_P(TRewindInputTest, LeavesAConsistentGame) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(1);
  Play(LongGame);
  StartRewindTo(5);
  ASSERT_TRUE(QTest::qWaitFor([this] { return G().MoveCount() == 27; }, 10000));
  MovesWhenItRan = G().MoveCount();
  Intruder().Act(*this);
  WaitForRewind();
  EXPECT_EQ(G().MoveCount(), Intruder().AfterRewind);
  ExpectTheGameGoesOn();
  // A rewind that went on would take that move back now.
  const int moves = G().MoveCount();
  QTest::qWait(20);
  EXPECT_EQ(G().MoveCount(), moves);
}

INSTANTIATE_TEST_SUITE_P(Window, TRewindInputTest, testing::ValuesIn(Intruders()),
                         [](const testing::TestParamInfo<TIntruder>& info) {
                           return info.param.Name;
                         });

// Input handled inside a pump can leave taken-back moves on the redo store
// that no longer start from the position; Redo must not replay them.
class TStaleRedoTest : public TWindowTest {
 protected:
  void Later(std::function<void()> act) {
    QMetaObject::invokeMethod(&W(), std::move(act), Qt::QueuedConnection);
  }
};

TEST_F(TStaleRedoTest, RedoDuringAWinningDropMakesNoNullMove) {
  Play(HoundsWinGame);
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  // The same winning move again by hand, with R pressed right after it.
  PressPiece(1);
  MoveDragTo(1, GlobalSquareCentre(Sq("b7")));
  Later([this] { TypeKeys(W(), "r"); });
  ReleaseDragAt(1, GlobalSquareCentre(Sq("b7")));
  EXPECT_EQ(MoveListLines().last(), "a6-b7");
  EXPECT_EQ(G().MoveCount(), static_cast<int>(HoundsWinGame.size()));
  EXPECT_TRUE(WindowIsConsistent(W()));
}

TEST_F(TStaleRedoTest, AMoveTakenBackDuringALoadIsNotRedoneOntoTheLaterLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath("game.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray bytes;
  for (const std::string& move : HoundsWinGame) bytes += QByteArray::fromStdString(move) + "\r\n";
  file.write(bytes + "a8-b7\r\n");  // the fox steps where the winning hound stood
  file.close();
  // U arrives while the hounds' win is shown, before the last line.
  Later([this] { TypeKeys(W(), "u"); });
  Fake.Answers << path;
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  EXPECT_EQ(G().MoveCount(), static_cast<int>(HoundsWinGame.size()));  // one line undone
  EXPECT_EQ(MoveListLines().last(), "a8-b7");
  EXPECT_TRUE(WindowIsConsistent(W()));
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  TypeKeys(W(), "r");
  EXPECT_TRUE(WindowIsConsistent(W()));
}

}  // namespace
}  // namespace tarnvale

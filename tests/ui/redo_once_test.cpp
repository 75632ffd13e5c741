#include <QAction>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>

#include "analysis_controller.h"
#include "file_bytes.h"
#include "main_menu.h"
#include "move_list_file.h"
#include "review_model.h"
#include "review_window.h"
#include "solver_store.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

// The fox wins at its 11th, 12th and 13th moves: an undo of three leaves a
// redo store whose next move wins, with more moves behind it.
const std::vector<std::string> ThreeWinsGame = {"a8-b7", "b1-a2", "b7-a6", "d1-c2", "a6-b5",
                                                "f1-e2", "b5-a4", "h1-g2", "a4-b3", "c2-d3",
                                                "b3-c2", "c2-b1", "b1-c2"};

class TOnceTest;

struct TFocusPlace {
  const char* Name;
  std::function<QWidget*(TOnceTest&)> Focus;
};

struct TStepMaker {
  const char* Name;
  std::function<void(TOnceTest&, QWidget* focused)> Make;
};

void PrintTo(const TFocusPlace& c, std::ostream* os) {
  *os << c.Name;
}
void PrintTo(const TStepMaker& c, std::ostream* os) {
  *os << c.Name;
}

class TOnceTest : public TWindowTest,
                  public testing::WithParamInterface<std::tuple<TFocusPlace, TStepMaker>> {
 public:
  TForm1& Window() { return W(); }

  QWidget* OnBoard() {
    QTest::mouseClick(W().Board->Client(), Qt::LeftButton, {}, SquareCentre(Sq("a1")));
    return W().Board;
  }
  QWidget* InReview() {
    TSolverStore::Instance().Wait();
    W().Analysis->ReviewGameAct->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
    W().Review->Table->setFocus();
    W().Review->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == W().Review; }));
    return W().Review->Table;
  }

 protected:
  // The game with its last three moves taken back: the next redo wins.
  void SetUpGame() {
    WriteAll(Dir.filePath("game.txt"), QByteArray::fromStdString(JoinMoveLines(ThreeWinsGame)));
    Fake.Answers << Dir.filePath("game.txt");
    W().LoadbtnClick();
    ASSERT_EQ(G().MoveCount(), 13);
    for (int i = 0; i < 3; ++i) W().UndoBtnClick();
    ASSERT_EQ(G().MoveCount(), 10);
    Fake.Messages.clear();
    Fake.BoxTakesFocus = true;
  }

  // One step made, whatever the box it opened did to the focus.
  void ExpectOneStep(int moves, int foxWins, int boxes) {
    QCoreApplication::processEvents();
    EXPECT_EQ(G().MoveCount(), moves);
    EXPECT_EQ(G().FoxWins(), foxWins);
    EXPECT_EQ(Fake.Messages.size(), boxes);
    EXPECT_TRUE(WindowIsConsistent(W()));
    EXPECT_EQ(W().movelist->toPlainText(), JoinLines());
  }

  // The history's move texts, each followed by a line break.
  QString JoinLines() const {
    QString text;
    for (const TMoveRec& m : G().History())
      text += QString::fromStdString(MoveText(m.FromSq, m.ToSq)) + '\n';
    return text;
  }

  QTemporaryDir Dir;
};

const TFocusPlace Places[] = {
    {"Board", [](TOnceTest& t) { return t.OnBoard(); }},
    {"RadioItem",
     [](TOnceTest& t) {
       QWidget* item = t.Window().Foxgrp->Item(0);
       item->setFocus(Qt::TabFocusReason);
       return item;
     }},
    {"CheckBox",
     [](TOnceTest& t) {
       t.Window().ShowLabels->setFocus(Qt::TabFocusReason);
       return static_cast<QWidget*>(t.Window().ShowLabels);
     }},
    {"HelpText",
     [](TOnceTest& t) {
       t.Window().Memo1->setFocus(Qt::TabFocusReason);
       return static_cast<QWidget*>(t.Window().Memo1);
     }},
    {"MoveList",
     [](TOnceTest& t) {
       t.Window().movelist->setFocus(Qt::TabFocusReason);
       return static_cast<QWidget*>(t.Window().movelist);
     }},
    {"ReviewTable", [](TOnceTest& t) { return t.InReview(); }},
};

// Each maker makes one redo, or one undo in the second table.
const TStepMaker Redos[] = {
    {"R", [](TOnceTest&, QWidget* focused) { QTest::keyClick(focused, Qt::Key_R); }},
    {"r", [](TOnceTest&, QWidget* focused) { QTest::keyClick(focused, 'r'); }},
    {"RedoButton",
     [](TOnceTest& t, QWidget*) { QTest::mouseClick(t.Window().RedoBtn, Qt::LeftButton); }},
    {"CtrlShiftZ", [](TOnceTest& t, QWidget*) {
       // A shortcut of the main window's menu: the keys reach it there.
       t.Window().activateWindow();
       ASSERT_TRUE(QTest::qWaitFor([&t] { return QApplication::activeWindow() == &t.Window(); }));
       QTest::keySequence(&t.Window(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
     }}};

const TStepMaker Undos[] = {
    {"U", [](TOnceTest&, QWidget* focused) { QTest::keyClick(focused, Qt::Key_U); }},
    {"u", [](TOnceTest&, QWidget* focused) { QTest::keyClick(focused, 'u'); }},
    {"UndoButton",
     [](TOnceTest& t, QWidget*) { QTest::mouseClick(t.Window().UndoBtn, Qt::LeftButton); }},
    {"CtrlZ", [](TOnceTest& t, QWidget*) {
       t.Window().activateWindow();
       ASSERT_TRUE(QTest::qWaitFor([&t] { return QApplication::activeWindow() == &t.Window(); }));
       QTest::keySequence(&t.Window(), QKeySequence(Qt::CTRL | Qt::Key_Z));
     }}};

using TRedoOnceTest = TOnceTest;
using TUndoOnceTest = TOnceTest;

TEST_P(TRedoOnceTest, RedoesOneMoveAndCountsOneWin) {
  ASSERT_NO_FATAL_FAILURE(SetUpGame());
  const int wins = G().FoxWins();
  QWidget* focused = std::get<0>(GetParam()).Focus(*this);
  // The window hands keys to it, whether or not the desktop has given the
  // window back its focus after the last box.
  ASSERT_EQ(focused->window()->focusWidget(), focused);
  std::get<1>(GetParam()).Make(*this, focused);
  ExpectOneStep(11, wins + 1, 1);
}

TEST_P(TUndoOnceTest, AfterAWinningRedoTakesOneMoveBack) {
  ASSERT_NO_FATAL_FAILURE(SetUpGame());
  const int wins = G().FoxWins();
  W().RedoBtnClick();
  ASSERT_EQ(G().MoveCount(), 11);
  QWidget* focused = std::get<0>(GetParam()).Focus(*this);
  // The window hands keys to it, whether or not the desktop has given the
  // window back its focus after the last box.
  ASSERT_EQ(focused->window()->focusWidget(), focused);
  std::get<1>(GetParam()).Make(*this, focused);
  ExpectOneStep(10, wins + 1, 1);
}

template <typename T>
std::string CaseName(const testing::TestParamInfo<T>& info) {
  return std::string(std::get<0>(info.param).Name) + '_' + std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Places, TRedoOnceTest,
                         testing::Combine(testing::ValuesIn(Places), testing::ValuesIn(Redos)),
                         CaseName<TRedoOnceTest::ParamType>);
INSTANTIATE_TEST_SUITE_P(Places, TUndoOnceTest,
                         testing::Combine(testing::ValuesIn(Places), testing::ValuesIn(Undos)),
                         CaseName<TUndoOnceTest::ParamType>);

}  // namespace
}  // namespace tarnvale

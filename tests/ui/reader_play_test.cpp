// What a player who cannot see the board hears while playing: the network
// game's states and proposals, the analysis, the pieces and the lines of the
// board, and where the focus goes when the program changes what is shown.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include "analysis_controller.h"
#include "history_navigator.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "move_list_memo.h"
#include "network_play.h"
#include "network_windows.h"
#include "proposal_bar.h"
#include "reader_fixture.h"
#include "solver_store.h"

namespace tarnvale {
namespace {

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->metaObject()->className() : "nothing";
}

class TReaderPlayTest : public TScreenReaderTest {
 protected:
  void KeysOn() {
    if (!W().KeyboardPlay->Enabled()) W().MainMenu->KeyboardPlayAct->trigger();
    ASSERT_TRUE(W().Board->hasFocus());
  }
};

class TReaderNetworkTest : public TReaderPlayTest {
 protected:
  void SetUp() override {
    TReaderPlayTest::SetUp();
    Guest = JoinedGuest(W());
    ASSERT_TRUE(Guest);
  }
  void TearDown() override {
    Guest.reset();
    TReaderPlayTest::TearDown();
  }
  // Lines told in one window since the last call for it.
  QStringList Told(const QWidget* window) {
    QTest::qWait(1);
    std::size_t& seen = window == &W() ? HostSeen : GuestSeen;
    QStringList lines;
    for (std::size_t i = seen; i < Events.size(); ++i) {
      const auto* widget = qobject_cast<QWidget*>(Events[i].Object.data());
      if (widget && widget->window() == window && Events[i].Type == QAccessible::ObjectShow &&
          Events[i].Role == QAccessible::Notification)
        lines << Events[i].Name;
    }
    seen = Events.size();
    return lines;
  }
  QPushButton* BarButton(const TForm1& form, const QString& text) {
    for (QPushButton* b : form.Network->ProposalBar()->findChildren<QPushButton*>())
      if (QString(b->text()).remove('&') == text && b->isVisible()) return b;
    return nullptr;
  }

  bool SameGame() const { return Guest->Game().MoveCount() == G().MoveCount(); }

  std::unique_ptr<TForm1> Guest;
  std::size_t HostSeen = 0;
  std::size_t GuestSeen = 0;
};

TEST_F(TReaderNetworkTest, TheGamesStatesAndProposalsAreToldOnceInEachWindow) {
  // The join was told in both windows, with the side each plays.
  EXPECT_TRUE(Told(&W()).contains("Network game: you play the fox. Your move."));
  const QString guestHeard = Told(Guest.get()).join('|');
  EXPECT_TRUE(guestHeard.contains("Network game: you play the hounds. The other player's move."))
      << guestHeard.toStdString();
  EXPECT_FALSE(guestHeard.contains("join")) << guestHeard.toStdString();

  // A move is told once where it arrives, not as a state again.
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Guest->Game().MoveCount() == 1; }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(Told(Guest.get()), QStringList{"a8-b7. Hounds to move."});
  EXPECT_EQ(Told(&W()), QStringList{"a8-b7. Hounds to move."});

  // One's own proposal with the key that withdraws it; the other's with
  // the keys that answer it.
  W().UndoBtnClick();
  EXPECT_EQ(Told(&W()), QStringList{"You proposed to take back a8-b7. Waiting for the answer... "
                                    "Alt+W to withdraw it."});
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Guest->Network->Session()->IncomingProposal().has_value(); }, 10000));
  EXPECT_EQ(Told(Guest.get()),
            QStringList{"The other player proposes to take back a8-b7. Alt+A to accept, Alt+D to "
                        "decline."});
  // Declined by keys from the board: the answer is told where it was asked.
  Guest->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Guest.get()));
  Guest->Board->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Guest->Board, Qt::Key_D, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Session()->HasOwnProposal(); }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(Told(&W()), QStringList{"The other player declined your proposal."});
  EXPECT_EQ(G().MoveCount(), 1);

  // Away and back, each once.
  Guest->Network->Session()->DropLink();
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().Network->Session()->PeerAway(); }, 10000));
  QTest::qWait(20);
  const QStringList away = Told(&W());
  ASSERT_EQ(away.size(), 1);
  EXPECT_TRUE(away[0].startsWith("Waiting for the other player to come back..."))
      << away[0].toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(W()) && Playing(*Guest); }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(Told(&W()), QStringList{"The other player is back. Network game: you play the fox. "
                                    "The other player's move."});

  // Leaving is told to the one who left.
  Told(Guest.get());
  Guest->Network->LeaveAct->trigger();
  EXPECT_EQ(Told(Guest.get()), QStringList{"You left the network game."});
}

TEST_F(TReaderNetworkTest, AnAnsweredProposalGivesTheFocusBackWhereItWas) {
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Guest->Game().MoveCount() == 1; }, 10000));
  struct TCase {
    const char* What;
    bool Own;  // the host's own proposal, withdrawn; else the guest's, answered
    Qt::Key Key;
  };
  const TCase cases[] = {
      {"withdraw", true, Qt::Key_W},
      {"decline", false, Qt::Key_D},
      {"accept", false, Qt::Key_A},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    (c.Own ? W() : *Guest).UndoBtnClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return W().Network->ProposalBar()->isVisible(); }, 10000));
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    W().Board->setFocus(Qt::TabFocusReason);
    QTest::keyClick(W().Board, c.Key, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->ProposalBar()->isVisible(); }, 10000));
    EXPECT_TRUE(W().Board->hasFocus()) << FocusName();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Guest->Network->ProposalBar()->isVisible() && SameGame(); }, 10000));
  }
  EXPECT_EQ(G().MoveCount(), 0);
}

TEST_F(TReaderNetworkTest, WhereAmITellsTheNetworkGame) {
  Told(&W());
  emit W().MainMenu->StatusAsked();
  const QStringList told = Told(&W());
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("Network game: you play the fox. Your move."))
      << told[0].toStdString();
}

// "123 456" on the screen; "123, 456" to a reader: with a bare space
// between them a German or French voice reads one number in thousands.
TEST_F(TReaderPlayTest, TheHostsCodeIsShownAndReadInGroupsOfThree) {
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0));
  const QString code = W().Network->Session()->Code();
  const QString shown = code.left(3) + QChar(0x00A0) + code.mid(3);
  QLabel* text = nullptr;
  for (QLabel* label : W().findChildren<QLabel*>())
    if (label->text().contains("Code: " + shown)) text = label;
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->accessibleName().contains("Code: " + code.left(3) + ", " + code.mid(3)))
      << text->accessibleName().toStdString();
  EXPECT_NE(text->focusPolicy() & Qt::TabFocus, 0) << text->text().toStdString();
}

TEST_F(TReaderPlayTest, TheBoardsKeysTellThePiecesAndTheLines) {
  Play({"a8-b7", "b1-a2"});
  KeysOn();
  Heard();
  struct TStep {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    QString Line;
  };
  // The cursor starts on the fox, b7.
  const TStep steps[] = {
      {Qt::Key_P, {}, "Fox on b7. Hounds on a2, d1, f1, h1."},
      {Qt::Key_Left, Qt::ShiftModifier, "Rank 7: fox on b7, d7 empty, f7 empty, h7 empty."},
      {Qt::Key_Up, Qt::ShiftModifier, "File b: b1 empty, b3 empty, b5 empty, fox on b7."},
      {Qt::Key_Home, {}, "Cursor on a7."},
      {Qt::Key_End, {}, "Cursor on h7."},
      {Qt::Key_PageUp, {}, "Cursor on h1."},
      {Qt::Key_PageDown, {}, "Cursor on h8."},
      {Qt::Key_Home, Qt::ControlModifier, "Cursor on a1."},
      {Qt::Key_End, Qt::ControlModifier, "Cursor on h8."},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Line.toStdString());
    QTest::keyClick(W().Board, step.Key, step.Mods);
    if (step.Line.startsWith("Cursor"))
      EXPECT_EQ(W().Board->accessibleDescription() + ".", step.Line);
    else
      EXPECT_EQ(Heard(), QStringList{step.Line});
  }
  // P is heard with the keys off too, and the board says how to switch them on.
  W().MainMenu->KeyboardPlayAct->trigger();
  W().Board->setFocus(Qt::TabFocusReason);
  Heard();
  QTest::keyClick(W().Board, Qt::Key_P);
  EXPECT_EQ(Heard(), QStringList{"Fox on b7. Hounds on a2, d1, f1, h1."});
  EXPECT_TRUE(W().Board->accessibleDescription().contains("Keyboard play"));
}

TEST_F(TReaderPlayTest, TheAnalysisIsToldAfterAMoveWhenShownAndWhenAsked) {
  TSolverStore::Instance().Wait();
  Heard();
  // Asked for while not shown.
  W().Analysis->TellAnalysisAct->trigger();
  const QStringList asked = Heard();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith("Best play: ")) << asked[0].toStdString();
  // Not after a move while not shown.
  Play({"a8-b7"});
  EXPECT_EQ(Heard(), QStringList{"a8-b7. Hounds to move."});
  W().Analysis->ShowAnalysisAct->trigger();
  Heard();
  Play({"b1-a2"});
  const QStringList after = Heard();
  ASSERT_EQ(after.size(), 1);
  EXPECT_TRUE(after[0].startsWith("b1-a2. Fox to move. Best play: ")) << after[0].toStdString();
  // Where am I includes it.
  emit W().MainMenu->StatusAsked();
  const QStringList status = Heard();
  ASSERT_EQ(status.size(), 1);
  EXPECT_TRUE(status[0].contains("Best play: ")) << status[0].toStdString();
}

TEST_F(TReaderPlayTest, APickedUpPieceTellsWhichMovesKeepTheWin) {
  TSolverStore::Instance().Wait();
  // The fox to move wins with d3-c2.
  Play(std::vector<std::string>(FoxWinGame.begin(), FoxWinGame.end() - 1));
  KeysOn();
  Heard();
  QTest::keyClick(W().Board, Qt::Key_Space);
  const QString plain = Heard().join('|');
  EXPECT_FALSE(plain.contains("win")) << plain.toStdString();
  QTest::keyClick(W().Board, Qt::Key_Escape);
  W().Analysis->ShowAnalysisAct->trigger();
  Heard();
  QTest::keyClick(W().Board, Qt::Key_Space);
  const QString told = Heard().join('|');
  EXPECT_TRUE(told.startsWith("Fox on d3 picked up; can move to ")) << told.toStdString();
  // Each move of the fox keeps its win here: none lets the hounds close in.
  EXPECT_TRUE(told.endsWith("; the win is kept on c2, c4, e4.")) << told.toStdString();
}

TEST_F(TReaderPlayTest, WhereAmIAfterAWinSaysWhoWon) {
  Play(FoxWinGame);
  Heard();
  emit W().MainMenu->StatusAsked();
  const QStringList told = Heard();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith("Fox wins.")) << told[0].toStdString();
}

// The program never puts the focus where a key would change the game or
// the text: an option group or a text field.
TEST_F(TReaderPlayTest, SwitchingKeyboardPlayOffKeepsTheFocusOnTheBoard) {
  KeysOn();
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_TRUE(W().Board->hasFocus()) << FocusName();
  // Switched off while the focus is elsewhere, it stays there.
  KeysOn();
  W().movelist->setFocus(Qt::TabFocusReason);
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_TRUE(W().movelist->hasFocus()) << FocusName();
}

// Every action is heard with its result, or that it had nothing to do.
TEST_F(TReaderPlayTest, EachActionTellsItsResultOrThatThereWasNothingToDo) {
  struct TStep {
    const char* What;
    std::function<void()> Act;
    QStringList Lines;
  };
  const TStep steps[] = {
      {"an undo of nothing", [this] { W().UndoBtnClick(); }, {"No move to take back."}},
      {"a redo of nothing", [this] { W().RedoBtnClick(); }, {"No move to make again."}},
      {"a save",
       [this] {
         Play({"a8-b7"});
         Heard();
         Fake.Answers << Dir.filePath("saved.txt");
         W().SaveBtnClick();
       },
       {"Saved in saved.txt."}},
      {"an undo", [this] { W().UndoBtnClick(); }, {"Took back a8-b7. Fox to move."}},
  };
  Heard();
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    step.Act();
    EXPECT_EQ(Heard(), step.Lines);
  }
}

// A rewind is heard once, where it ends, or where Escape stopped it: its
// steps come faster than they could be said.
TEST_F(TReaderPlayTest, ARewindIsToldAsWhereItEnds) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(2);
  const auto restore =
      qScopeGuard([] { THistoryNavigator::RewindPause = THistoryNavigator::RewindPauseDefault; });
  Play(std::vector<std::string>(FoxWinGame.begin(), FoxWinGame.end() - 1));
  Heard();
  W().Navigator->RewindTo(1, W().movelist->LineCount());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Navigator->Rewinding(); }, 10000));
  QTest::qWait(5);
  EXPECT_EQ(Heard(), QStringList{"Board after move 1, a8-b7. Hounds to move."});

  THistoryNavigator::RewindPause = std::chrono::milliseconds(1000);
  W().RedoBtnClick();
  W().RedoBtnClick();
  W().RedoBtnClick();
  Heard();
  W().Navigator->RewindTo(1, W().movelist->LineCount());
  ASSERT_TRUE(W().Navigator->Rewinding());
  QTest::keyClick(W().Board, Qt::Key_Escape);
  EXPECT_FALSE(W().Navigator->Rewinding());
  EXPECT_EQ(Heard(), QStringList{"Rewind stopped. Board after move 3, b7-a6. Hounds to move."});
}

// With the focus in the move list a reader reads each new line there: the
// move is not told twice.
TEST_F(TReaderNetworkTest, AMoveArrivingWhileTheMoveListHasTheFocusIsHeardOnce) {
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Guest->Game().MoveCount() == 1; }, 10000));
  W().movelist->setFocus(Qt::TabFocusReason);
  Told(&W());
  Guest->Board->setFocus(Qt::TabFocusReason);
  Guest->MainMenu->KeyboardPlayAct->trigger();
  // The guest moves b1-a2 by its keys.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                      Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space})
    QTest::keyClick(Guest->Board, key);
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(Told(&W()), QStringList{"Fox to move."});
}

}  // namespace
}  // namespace tarnvale

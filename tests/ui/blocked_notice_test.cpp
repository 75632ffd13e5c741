#include <QAction>
#include <QTemporaryDir>

#include "analysis_controller.h"
#include "blocked_notice.h"
#include "computer_player.h"
#include "file_bytes.h"
#include "solver_store.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

class TBlockedNoticeTest : public TWindowTest {
 protected:
  int Notices() const { return static_cast<int>(Fake.MessageTexts().count(TBlockedNotice::Text)); }
  QByteArray File(int moves) const {
    QByteArray bytes;
    for (int i = 0; i < moves; ++i)
      bytes += QByteArray::fromStdString(HoundsStuckGame[static_cast<std::size_t>(i)]) + "\r\n";
    return bytes;
  }
  void Load(const QByteArray& bytes) {
    WriteAll(Dir.filePath("game.txt"), bytes);
    Fake.Answers << Dir.filePath("game.txt");
    QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  }
  QTemporaryDir Dir;
};

// A drop and a redo that leave the hounds stuck say so once each; undo
// never does, and the game goes on as usual.
TEST_F(TBlockedNoticeTest, AMoveThatLeavesTheHoundsStuckSaysSo) {
  Play(HoundsStuckGame);
  EXPECT_EQ(Notices(), 1);
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(G().FoxWins() + G().HoundWins(), 0);
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  EXPECT_EQ(Notices(), 1);
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  EXPECT_EQ(Notices(), 1) << "that position has moves";
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  EXPECT_EQ(Notices(), 2);
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  EXPECT_EQ(Notices(), 2);
  Play({"a8-b7"});
}

// A load says it once, at its end, and only if it ends there.
TEST_F(TBlockedNoticeTest, ALoadSaysSoOnceAtItsEnd) {
  Load(File(static_cast<int>(HoundsStuckGame.size())));
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(Fake.Messages.size(), 1);
  EXPECT_EQ(G().MoveCount(), static_cast<int>(HoundsStuckGame.size()));
  // Played on past it by a fox move that the file holds out of turn.
  Load(File(static_cast<int>(HoundsStuckGame.size())) + "g6-f5\r\n");
  EXPECT_EQ(Notices(), 1);
}

// The computer's move says so too, and the computer has nothing more to do.
TEST_F(TBlockedNoticeTest, TheComputersMoveSaysSoAndItStops) {
  TComputerPlayer::Pause = std::chrono::milliseconds(0);
  TSolverStore::Instance().Wait();
  Play(std::vector<std::string>(HoundsStuckGame.begin(), HoundsStuckGame.end() - 1));
  W().Analysis->ComputerFoxAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Notices() == 1; }, 5000));
  EXPECT_EQ(MoveListLines().last(), QString::fromStdString(HoundsStuckGame.back()));
  W().Analysis->ComputerHoundsAct->trigger();
  QTest::qWait(20);
  EXPECT_EQ(G().MoveCount(), static_cast<int>(HoundsStuckGame.size()));
  EXPECT_EQ(Notices(), 1);
  TComputerPlayer::Pause = TComputerPlayer::PauseDefault;
}

}  // namespace
}  // namespace tarnvale

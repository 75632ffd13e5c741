#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "file_bytes.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// The window with the desktop's own boxes and dialogs, each answered as
// soon as it is up, as a quick player would.
class TRealDesktopTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    FakeDesktop = SetDesktop(nullptr);
  }
  void TearDown() override {
    SetDesktop(FakeDesktop);
    TWindowTest::TearDown();
  }

  // Runs answer on the next modal window that opens (of those that which
  // takes, when given).
  void AnswerNextModal(std::function<void(QWidget*)> answer,
                       std::function<bool(QWidget*)> which = nullptr) {
    auto* poll = new QTimer(Form.get());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, which] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || (which && !which(modal))) return;
      poll->stop();
      poll->deleteLater();
      answer(modal);
    });
    poll->start();
  }

  TDesktop* FakeDesktop = nullptr;
};

TEST_F(TRealDesktopTest, WinnerBoxIsModalAndClosingItLeavesTheGame) {
  std::vector<std::string> opening(FoxWinGame.begin(), FoxWinGame.end() - 1);
  Play(opening);
  QString text;
  bool modal = false;
  AnswerNextModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    modal = box->isModal() && box->parentWidget() == Form.get();
    EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 1 game");
    box->accept();
  });
  Play({"d3-c2"});
  EXPECT_TRUE(modal);
  EXPECT_EQ(text, "We have a winner!!!\nCongratulations to Fox");
  // The window becomes active again (here no window manager does it for
  // us); its set-up does not run again.
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(G().MoveCount(), 11);
  EXPECT_EQ(G().FoxWins(), 1);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 1 game");
  EXPECT_TRUE(ControlsMatchGame());
}

TEST_F(TRealDesktopTest, SaveDialogOpensInItsStartFolderAndSavesTheChosenName) {
  QTemporaryDir dir;
  Play({"a8-b7", "b1-a2", "b7-c6"});
  QString title;
  QString folder;
  AnswerNextModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    folder = dialog->directory().absolutePath();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "txt");
    EXPECT_EQ(dialog->nameFilters().size(), 2);
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.filePath("saved"));
    static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
  });
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  EXPECT_EQ(title, "Save board moves as text file");
  EXPECT_EQ(folder + '/', DialogStartFolder());
  QFile file(dir.filePath("saved.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("a8-b7\r\nb1-a2\r\nb7-c6\r\n"));
  EXPECT_EQ(W().Files->SaveDialog1.FileName, dir.filePath("saved.txt"));

  // The next load offers the same folder; a cancel leaves the game.
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Play({"a8-b7"});
  AnswerNextModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->reject();
  });
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  EXPECT_EQ(title, "Select a saved board to reload ");
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(G().MoveCount(), 1);

  // Loading the saved file through the dialog replays it.
  AnswerNextModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(dir.filePath("saved.txt"));
    static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
  });
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "b1-a2", "b7-c6"}));
}

// Qt's own save dialog asks before it takes the name of a file that is
// there, and the program does not ask again.
TEST_F(TRealDesktopTest, TheSaveDialogAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  WriteAll(dir.filePath("old.txt"), "an older game\r\n");
  Play({"a8-b7"});
  QString question;
  int boxes = 0;
  AnswerNextModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.filePath("old.txt"));
    AnswerNextModal(
        [&](QWidget* box) {
          ++boxes;
          question = static_cast<QMessageBox*>(box)->text();
          static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        },
        [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });
    static_cast<QDialog*>(dialog)->accept();  // as its Save button does
  });
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(question.contains("old.txt")) << question.toStdString();
  EXPECT_EQ(ReadAll(dir.filePath("old.txt")), QByteArray("a8-b7\r\n"));
}

// A box and a dialog give the window back its activation and its focused
// control when they close (under Wine the window stayed inactive after a
// native file dialog, and no key reached it until it was clicked). Here no
// window manager activates it.
TEST_F(TRealDesktopTest, TheWindowHasItsFocusBackAfterABoxOrADialog) {
  const std::pair<const char*, QAbstractButton*> openers[] = {{"the empty save's box", W().SaveBtn},
                                                              {"the load dialog", W().Loadbtn}};
  for (const auto& [name, button] : openers) {
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    W().movelist->setFocus();
    AnswerNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    button->click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get())) << name;
    EXPECT_EQ(QApplication::focusWidget(), W().movelist) << name;
  }
}

// The winner's box of a load: Escape answers OK and the load goes on;
// "Skip the rest" (with S as its mnemonic) ends it after that move.
TEST_F(TRealDesktopTest, ALoadsWinnerBoxOffersToSkipTheRest) {
  QTemporaryDir dir;
  QFile file(dir.filePath("wins.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const std::string& move : FoxWinGame) file.write((move + "\r\n").c_str());
  for (int i = 0; i < 50; ++i) file.write(i % 2 ? "d1-c2\r\n" : "c2-d1\r\n");
  file.close();
  Fake.Answers << file.fileName();
  // The file dialog answered for us, the boxes real.
  TDesktop* boxes = &Desktop();
  struct TMixed : TDesktop {
    TDesktop* Files;
    TDesktop* Boxes;
    TMessageAnswer ShowMessage(QWidget* p, const QString& t, TMessageKind k,
                               TMessageButtons b) override {
      return Boxes->ShowMessage(p, t, k, b);
    }
    bool ExecuteFileDialog(QWidget* p, TFileDialog& d) override {
      return Files->ExecuteFileDialog(p, d);
    }
    void OpenUrl(const QUrl&) override {}
    bool Ask(QWidget* p, const QString& t) override { return Boxes->Ask(p, t); }
    bool ExecuteDialog(QDialog& d) override { return Boxes->ExecuteDialog(d); }
    std::unique_ptr<TProgress> StartProgress(QWidget* p, const QString& t, int n) override {
      return Boxes->StartProgress(p, t, n);
    }
  } mixed;
  mixed.Files = &Fake;
  mixed.Boxes = boxes;
  SetDesktop(&mixed);

  QStringList buttons;
  AnswerNextModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    QTest::keyClick(box, Qt::Key_Escape);
    AnswerNextModal([&](QWidget* next) {
      auto* again = qobject_cast<QMessageBox*>(next);
      ASSERT_NE(again, nullptr);
      for (QAbstractButton* button : again->buttons())
        if (button->text() == "&Skip the rest") return button->click();
      again->accept();
    });
  });
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  SetDesktop(nullptr);
  EXPECT_TRUE(buttons.contains("OK")) << buttons.join(',').toStdString();
  EXPECT_TRUE(buttons.contains("&Skip the rest")) << buttons.join(',').toStdString();
  EXPECT_EQ(G().MoveCount(), static_cast<int>(FoxWinGame.size()) + 1);
  EXPECT_EQ(G().FoxWins(), 2);
  EXPECT_EQ(MoveListLines().size(), G().MoveCount());
}

}  // namespace
}  // namespace tarnvale

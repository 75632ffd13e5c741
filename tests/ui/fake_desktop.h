#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

#include "desktop.h"

namespace tarnvale {

// Answers every dialog at once and remembers what the window showed.
class TFakeDesktop : public TDesktop {
 public:
  struct TMessage {
    QString Text;
    TMessageKind Kind;
    TMessageButtons Buttons = TMessageButtons::Ok;
    QPointer<QWidget> Parent;  // the window the box belongs to
  };

  // Counts the updates of one progress dialog and cancels where told.
  class TFakeProgress : public TProgress {
   public:
    explicit TFakeProgress(TFakeDesktop& desktop) : Desktop(desktop) { ++Desktop.OpenProgresses; }
    ~TFakeProgress() override { --Desktop.OpenProgresses; }
    bool Update(int done) override {
      Desktop.ProgressDone.push_back(done);
      return Desktop.CancelProgressAt < 0 || done < Desktop.CancelProgressAt;
    }
    void Restart() override { ++Desktop.ProgressRestarts; }

   private:
    TFakeDesktop& Desktop;
  };

  TFakeDesktop() : Previous(SetDesktop(this)) {}
  ~TFakeDesktop() override { SetDesktop(Previous); }

  TMessageAnswer ShowMessage(QWidget* parent, const QString& text, TMessageKind kind,
                             TMessageButtons buttons) override {
    Messages.push_back({text, kind, buttons, parent});
    if (BoxTakesFocus) TakeFocusAway();
    if (OnMessage) OnMessage(text);
    if (Answer) return Answer(Messages.back());
    return buttons == TMessageButtons::YesNo ? TMessageAnswer::Yes : TMessageAnswer::Ok;
  }

  bool ExecuteFileDialog(QWidget*, TFileDialog& dialog) override {
    Dialogs.push_back(dialog);
    if (Answers.isEmpty()) return false;
    dialog.FileName = Answers.takeFirst();
    dialog.AskedToReplace = dialog.Save && DialogAsksToReplace;
    return true;
  }

  void OpenUrl(const QUrl& url) override { Urls.push_back(url); }

  bool Ask(QWidget*, const QString& text) override {
    Questions.push_back(text);
    return AskAnswer;
  }

  // The dialog is shown, then handled as OnDialog says (accepted when unset).
  bool ExecuteDialog(QDialog& dialog) override {
    dialog.show();
    ++DialogsRun;
    return OnDialog ? OnDialog(dialog) : true;
  }

  std::unique_ptr<TProgress> StartProgress(QWidget*, const QString& text, int total) override {
    Progresses.push_back({text, total});
    return std::make_unique<TFakeProgress>(*this);
  }

  QStringList MessageTexts() const {
    QStringList texts;
    for (const auto& m : Messages) texts << m.Text;
    return texts;
  }

  QList<TMessage> Messages;
  QList<TFileDialog> Dialogs;  // as each dialog was when it opened
  QStringList Answers;         // file names chosen, in order; none left means cancel
  QList<QUrl> Urls;
  QStringList Questions;  // every Ask, in order
  bool AskAnswer = false;
  int DialogsRun = 0;
  std::function<bool(QDialog&)> OnDialog;
  std::function<void(const QString&)> OnMessage;          // runs while the "box" is open
  std::function<TMessageAnswer(const TMessage&)> Answer;  // none: OK, and Yes to a question
  QList<QPair<QString, int>> Progresses;                  // text and total of each progress dialog
  QList<int> ProgressDone;                                // every update of any of them
  int CancelProgressAt = -1;  // the update from which on Cancel was clicked
  int ProgressRestarts = 0;   // boxes closed while a progress was on
  int OpenProgresses = 0;     // progress dialogs not closed yet
  // Each box is a real window that takes the focus while it is open and
  // leaves the window that had it without one when it closes, as the
  // desktop's box does until the window manager gives the focus back.
  bool BoxTakesFocus = false;
  // A save dialog asks before it takes an existing file's name, as the
  // platforms' do (and the answer was Replace).
  bool DialogAsksToReplace = true;

 private:
  static void TakeFocusAway() {
    QWidget* before = QApplication::activeWindow();
    QDialog box(before);
    box.show();
    box.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    // Until the desktop activates the window again, the application counts
    // no control as focused; the window still hands keys to its own.
    QApplication::setActiveWindow(nullptr);
  }

  TDesktop* Previous;
};

}  // namespace tarnvale

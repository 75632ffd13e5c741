#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "desktop.h"

namespace tarnvale {

// Answers every dialog at once and remembers what the window showed.
class TFakeDesktop : public TDesktop {
 public:
  struct TMessage {
    QString Text;
    TMessageKind Kind;
  };

  TFakeDesktop() : Previous(SetDesktop(this)) {}
  ~TFakeDesktop() override { SetDesktop(Previous); }

  void ShowMessage(QWidget*, const QString& text, TMessageKind kind) override {
    Messages.push_back({text, kind});
    if (OnMessage) OnMessage(text);
  }

  bool ExecuteFileDialog(QWidget*, TFileDialog& dialog) override {
    Dialogs.push_back(dialog);
    if (Answers.isEmpty()) return false;
    dialog.FileName = Answers.takeFirst();
    return true;
  }

  void OpenUrl(const QUrl& url) override { Urls.push_back(url); }

  QStringList MessageTexts() const {
    QStringList texts;
    for (const auto& m : Messages) texts << m.Text;
    return texts;
  }

  QList<TMessage> Messages;
  QList<TFileDialog> Dialogs;  // as each dialog was when it opened
  QStringList Answers;         // file names chosen, in order; none left means cancel
  QList<QUrl> Urls;
  std::function<void(const QString&)> OnMessage;  // runs while the "box" is open

 private:
  TDesktop* Previous;
};

}  // namespace tarnvale

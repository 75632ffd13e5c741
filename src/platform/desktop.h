#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QDialog;
class QWidget;

namespace tarnvale {

enum class TMessageKind { Information, Error };
// The buttons of a message box: OK alone, OK and "Skip the rest", for
// a box that one of a run of many raises, or Yes and No for a question
// (No the default: a question is asked before something is lost).
enum class TMessageButtons { Ok, OkAndSkip, YesNo };
enum class TMessageAnswer { Ok, SkipTheRest, Yes, No };

// A long operation's progress, shown once it has worked half a second
// without asking the player anything.
class TProgress {
 public:
  virtual ~TProgress() = default;
  // Reports how far the work has come; false once the player cancelled.
  virtual bool Update(int done) = 0;
  // The player was just asked something: the half second counts from now.
  virtual void Restart() = 0;
};

// A file dialog's settings, kept between uses as the player left them.
struct TFileDialog {
  bool Save = false;
  QString Title;
  QString DefaultExt;
  QStringList Filters;  // shown names, each ending in its "(pattern)"
  QString InitialDir;
  QString FileName;
  int FilterIndex = 0;
  // Set by the dialog: whether it asked before taking the name of a file
  // that is there already (a save dialog of the platform does).
  bool AskedToReplace = false;

  // Asks for a file through the installed desktop; false when cancelled.
  bool Execute(QWidget* parent);
};

// Everything that leaves the window for the desktop: modal boxes, file
// dialogs and the browser. Tests install their own to answer and record.
class TDesktop {
 public:
  virtual ~TDesktop() = default;
  // Escape and closing the box answer OK, or No for a question.
  virtual TMessageAnswer ShowMessage(QWidget* parent, const QString& text, TMessageKind kind,
                                     TMessageButtons buttons = TMessageButtons::Ok) = 0;
  // Fills dialog.FileName (and FilterIndex, AskedToReplace) and returns
  // true when chosen.
  virtual bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) = 0;
  virtual void OpenUrl(const QUrl& url) = 0;
  // A question with Yes and No; Escape and closing the box answer No.
  virtual bool Ask(QWidget* parent, const QString& text) = 0;
  // Runs one of the window's own modal dialogs; true when it was accepted.
  virtual bool ExecuteDialog(QDialog& dialog) = 0;
  // A modal progress dialog with a Cancel button, shown only once the work
  // has lasted half a second; total is the count Update goes up to.
  virtual std::unique_ptr<TProgress> StartProgress(QWidget* parent, const QString& text,
                                                   int total) = 0;
};

TDesktop& Desktop();
// Installs another desktop (null for the real one); returns the previous.
TDesktop* SetDesktop(TDesktop* desktop);

}  // namespace tarnvale

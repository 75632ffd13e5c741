#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace tarnvale {

enum class TMessageKind { Information, Error };

// A file dialog's settings, kept between uses as the player left them.
struct TFileDialog {
  bool Save = false;
  QString Title;
  QString DefaultExt;
  QStringList Filters;  // shown names, each ending in its "(pattern)"
  QString InitialDir;
  QString FileName;
  int FilterIndex = 0;

  // Asks for a file through the installed desktop; false when cancelled.
  bool Execute(QWidget* parent);
};

// Everything that leaves the window for the desktop: modal boxes, file
// dialogs and the browser. Tests install their own to answer and record.
class TDesktop {
 public:
  virtual ~TDesktop() = default;
  virtual void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind) = 0;
  // Fills dialog.FileName (and FilterIndex) and returns true when chosen.
  virtual bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) = 0;
  virtual void OpenUrl(const QUrl& url) = 0;
};

TDesktop& Desktop();
// Installs another desktop (null for the real one); returns the previous.
TDesktop* SetDesktop(TDesktop* desktop);

}  // namespace tarnvale

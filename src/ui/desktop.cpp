/*
 * Routes message boxes, file dialogs and links through one replaceable object. Callers go through
 * Desktop(), which returns the installed object or the real one built on Qt. TFileDialog::Execute
 * uses the same route and then completes the file name.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tarnvale {

namespace {

class TRealDesktop : public TDesktop {
 public:
  void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind) override {
    // Carriage returns become line feeds, so text that breaks lines with "\r" still shows as
    // several lines.
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("Tarnvale"), QString(text).replace(QChar('\r'), QChar('\n')),
                    QMessageBox::Ok, parent);
    box.exec();
  }

  bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) override {
    QFileDialog box(parent, dialog.Title);
    box.setAcceptMode(dialog.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(dialog.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.DefaultExt);
    box.setNameFilters(dialog.Filters);
    if (dialog.FilterIndex >= 0 && dialog.FilterIndex < dialog.Filters.size())
      box.selectNameFilter(dialog.Filters[dialog.FilterIndex]);
    if (dialog.FileName.isEmpty()) {
      box.setDirectory(dialog.InitialDir);
    } else {
      // An earlier choice wins over InitialDir, so the dialog reopens in the folder last used.
      box.setDirectory(QFileInfo(dialog.FileName).absolutePath());
      box.selectFile(QFileInfo(dialog.FileName).fileName());
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().first();
    // A filter that is not in the list gives -1, which the range test above skips next time.
    dialog.FilterIndex = static_cast<int>(dialog.Filters.indexOf(box.selectedNameFilter()));
    return true;
  }

  void OpenUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

TRealDesktop RealDesktop;
TDesktop* Current = &RealDesktop;

}  // namespace

TDesktop& Desktop() {
  return *Current;
}

TDesktop* SetDesktop(TDesktop* desktop) {
  TDesktop* previous = Current;
  // The pointer is not owned: an installed desktop must outlive its use, and the caller puts the
  // previous one back.
  Current = desktop ? desktop : &RealDesktop;
  return previous;
}

bool TFileDialog::Execute(QWidget* parent) {
  if (!Desktop().ExecuteFileDialog(parent, *this)) return false;
  // "game" becomes "game.txt" when the default is "txt", while "game.sav" and "game." stay as
  // typed.
  if (!DefaultExt.isEmpty() && QFileInfo(FileName).suffix().isEmpty() && !FileName.endsWith('.'))
    FileName += '.' + DefaultExt;
  return true;
}

}  // namespace tarnvale

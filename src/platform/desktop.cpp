/*
 * Sends message boxes, file dialogs, URLs and progress through one replaceable TDesktop. Desktop()
 * gives the current one, which is the Qt-backed RealDesktop until SetDesktop puts another in its
 * place. TFileDialog::Execute goes the same way and then completes the chosen name with the
 * default extension. The current desktop is held by a plain pointer that owns nothing, so an
 * installed one must live until it is replaced.
 */
#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

namespace tarnvale {

namespace {

constexpr int ProgressDelayMs = 500;

// The dialog is made only when it is to be seen, so that nothing of it
// pops up over a box the work raises meanwhile.
class TRealProgress : public TProgress {
 public:
  TRealProgress(QWidget* parent, const QString& text, int total)
      : Parent(parent), Text(text), Total(total) {
    Clock.start();
  }

  bool Update(int done) override {
    if (!Dialog && Clock.elapsed() >= ProgressDelayMs) {
      Dialog = std::make_unique<QProgressDialog>(
          Text, QCoreApplication::translate("tarnvale::TDesktop", "Cancel"), 0, Total, Parent);
      Dialog->setWindowTitle(QStringLiteral("Tarnvale"));
      Dialog->setWindowModality(Qt::WindowModal);
      // The delay has been waited out by Clock already, so the dialog's own is turned off.
      Dialog->setMinimumDuration(0);
      // Otherwise the dialog would reset and hide itself as soon as the value reaches Total.
      Dialog->setAutoReset(false);
      Dialog->setAutoClose(false);
    }
    if (!Dialog) return true;
    // Modal, so setting the value also lets the dialog take the click.
    Dialog->setValue(std::min(done, Total));
    return !Dialog->wasCanceled();
  }

  void Restart() override {
    // Only a wait that is not over starts again: a restart at 400 ms puts the dialog off to 900 ms
    // at the earliest. A dialog already shown stays.
    if (!Dialog) Clock.restart();
  }

 private:
  QWidget* Parent;
  QString Text;
  int Total;
  QElapsedTimer Clock;
  std::unique_ptr<QProgressDialog> Dialog;
};

// Gives the window its activation and its focused control back once a box
// or dialog it opened has closed. Under Wine the window stays inactive after
// a native file dialog, so that no key reached it until it was clicked.
class TFocusReturn {
 public:
  explicit TFocusReturn(QWidget* parent)
      : Window(parent ? parent->window() : nullptr), Focused(QApplication::focusWidget()) {}
  ~TFocusReturn() {
    // While another modal widget is open, the input belongs to that one.
    if (!Window || !Window->isVisible() || QApplication::activeModalWidget()) return;
    if (QApplication::activeWindow() != Window) Window->activateWindow();
    if (Focused && Focused->window() == Window && Window->focusWidget() != Focused)
      Focused->setFocus(Qt::ActiveWindowFocusReason);
  }
  TFocusReturn(const TFocusReturn&) = delete;
  TFocusReturn& operator=(const TFocusReturn&) = delete;

 private:
  // These turn null if the widget is deleted while the box runs its event loop, and the destructor
  // then leaves it alone.
  QPointer<QWidget> Window;
  QPointer<QWidget> Focused;
};

class TRealDesktop : public TDesktop {
 public:
  TMessageAnswer ShowMessage(QWidget* parent, const QString& text, TMessageKind kind,
                             TMessageButtons buttons) override {
    // Declared before the box and so destroyed after it: the focus goes back once the box is gone.
    const TFocusReturn focus(parent);
    const bool question = buttons == TMessageButtons::YesNo;
    // Carriage returns count as line breaks in the text: "a\rb" is shown on two lines.
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical
                    : question                  ? QMessageBox::Question
                                                : QMessageBox::NoIcon,
                    QStringLiteral("Tarnvale"), QString(text).replace(QChar('\r'), QChar('\n')),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (question) {
      box.setDefaultButton(QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      return box.exec() == QMessageBox::Yes ? TMessageAnswer::Yes : TMessageAnswer::No;
    }
    QPushButton* skip = nullptr;
    if (buttons == TMessageButtons::OkAndSkip)
      skip = box.addButton(QCoreApplication::translate("tarnvale::TDesktop", "&Skip the rest"),
                           QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Set by hand, since the Skip button has the reject role and Escape would press it otherwise.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // The added button has no standard value for exec to return, so the button itself is compared.
    return skip && box.clickedButton() == skip ? TMessageAnswer::SkipTheRest : TMessageAnswer::Ok;
  }

  bool ExecuteFileDialog(QWidget* parent, TFileDialog& dialog) override {
    const TFocusReturn focus(parent);
    QFileDialog box(parent, dialog.Title);
    box.setAcceptMode(dialog.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(dialog.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's own dialog and the platforms' ask before a save replaces a file.
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.DefaultExt);
    box.setNameFilters(dialog.Filters);
    if (dialog.FilterIndex >= 0 && dialog.FilterIndex < dialog.Filters.size())
      box.selectNameFilter(dialog.Filters[dialog.FilterIndex]);
    // A name left from the last use wins over InitialDir: "/a/b.txt" opens /a with b.txt selected.
    if (dialog.FileName.isEmpty()) {
      box.setDirectory(dialog.InitialDir);
    } else {
      box.setDirectory(QFileInfo(dialog.FileName).absolutePath());
      box.selectFile(QFileInfo(dialog.FileName).fileName());
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().first();
    // This is -1 when the filter is not in the list; the range check above then skips the
    // selection at the next use.
    dialog.FilterIndex = static_cast<int>(dialog.Filters.indexOf(box.selectedNameFilter()));
    dialog.AskedToReplace = dialog.Save;
    return true;
  }

  void OpenUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

  bool Ask(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tarnvale"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Unlike the question in ShowMessage, Enter answers Yes here.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }

  bool ExecuteDialog(QDialog& dialog) override { return dialog.exec() == QDialog::Accepted; }

  std::unique_ptr<TProgress> StartProgress(QWidget* parent, const QString& text,
                                           int total) override {
    return std::make_unique<TRealProgress>(parent, text, total);
  }
};

TRealDesktop RealDesktop;
TDesktop* Current = &RealDesktop;

}  // namespace

TDesktop& Desktop() {
  return *Current;
}

TDesktop* SetDesktop(TDesktop* desktop) {
  TDesktop* previous = Current;
  Current = desktop ? desktop : &RealDesktop;
  // Never null, so handing it back to SetDesktop restores what was installed before.
  return previous;
}

bool TFileDialog::Execute(QWidget* parent) {
  AskedToReplace = false;
  if (!Desktop().ExecuteFileDialog(parent, *this)) return false;
  // A name completed here is one the dialog did not ask about.
  if (!DefaultExt.isEmpty() && QFileInfo(FileName).suffix().isEmpty() && !FileName.endsWith('.')) {
    // With the extension "gif", "game" becomes "game.gif", while "game.txt" and "game." stay as
    // they are.
    FileName += '.' + DefaultExt;
    AskedToReplace = false;
  }
  return true;
}

}  // namespace tarnvale

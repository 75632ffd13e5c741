/*
 * Builds the How to play and About windows and finds a place for the first. Each Show function
 * first asks Reuse for a dialog of its name under the parent; only when there is none does
 * NewDialog make the frame with its Close button, and Insert puts the body above it. The name
 * given to NewDialog must therefore be the one Reuse looks for.
 */
#include "info_dialogs.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop.h"
#include "how_to_play_text.h"

namespace tarnvale {

const char* const VersionText = TARNVALE_VERSION;
const char* const LicenceName = "MIT";
const char* const HomePageUrl = "https://tarnvale.example.org/";

QUrl LicencesFolderUrl() {
  return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/licenses"));
}

namespace {

// Closing a dialog here only hides it, since it is not set to be deleted on close; the parent
// still holds it, so it is found and shown again with its contents.
QDialog* Reuse(QWidget* parent, const QString& name) {
  if (auto* open = parent->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly)) {
    open->show();
    open->raise();
    open->activateWindow();
    return open;
  }
  return nullptr;
}

QDialog* NewDialog(QWidget* parent, const QString& name, const QString& title) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  auto* layout = new QVBoxLayout(dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // A Close button has the reject role, so its click arrives as rejected.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  return dialog;
}

void Insert(QDialog* dialog, QWidget* body) {
  // The cast relies on NewDialog having set a QVBoxLayout; index 0 is above the buttons.
  static_cast<QVBoxLayout*>(dialog->layout())->insertWidget(0, body);
}

}  // namespace

QPoint PlaceBeside(const QRect& window, const QRect& board, const QSize& size,
                   const QRect& screen) {
  // Level with the window's top, but moved up if the bottom would leave the screen: with rows 0 to
  // 1079, a window top of 700 and a height of 500, top is 580. The outer max comes last, so a
  // dialog taller than the screen keeps its title in sight.
  const int top =
      std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - size.height()));
  // QRect's right() is the last column inside, hence the + 1: a window at 100, 800 wide, has
  // right() 899 and the dialog starts at 900.
  if (window.right() + 1 + size.width() <= screen.right() + 1) return {window.right() + 1, top};
  if (window.left() - size.width() >= screen.left()) return {window.left() - size.width(), top};
  // The area of the board hidden by a dialog at this left edge, 0 when they do not meet.
  const auto covered = [&](int left) {
    const QRect r = QRect(QPoint(left, top), size) & board;
    return r.isEmpty() ? 0 : r.width() * r.height();
  };
  const int atLeft = screen.left();
  const int atRight = screen.right() + 1 - size.width();
  // A tie goes to the right. On a screen 1280 wide, a dialog of 400 goes to 880 or 0; a board over
  // columns 300 to 899 loses 20 columns at the right and 100 at the left, so 880 is taken.
  return {covered(atRight) <= covered(atLeft) ? atRight : atLeft, top};
}

QDialog* ShowHowToPlay(QWidget* parent, const QRect& board) {
  // A dialog found again stays where it was; only a new one is placed.
  if (QDialog* open = Reuse(parent, QStringLiteral("HowToPlayDialog"))) return open;
  QDialog* dialog = NewDialog(parent, QStringLiteral("HowToPlayDialog"),
                              QCoreApplication::translate("tarnvale::TInfoDialogs", "How to play"));
  auto* text = new QPlainTextEdit(HowToPlayText(), dialog);
  text->setReadOnly(true);
  // A reader reads a text line by line as its caret moves; read-only text
  // has none, so Down would be silent. Only then is the caret drawn, and
  // the text, not the Close button, takes the focus.
  const bool reader = QAccessible::isActive();
  if (reader)
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text->setAccessibleName(QCoreApplication::translate("tarnvale::TInfoDialogs", "How to play"));
  text->setMinimumSize(360, 480);
  Insert(dialog, text);
  // Gives the dialog its layout's size before it is shown, as PlaceBeside needs the size.
  dialog->adjustSize();
  if (const QScreen* screen = parent->screen())
    dialog->move(
        PlaceBeside(parent->frameGeometry(), board, dialog->size(), screen->availableGeometry()));
  dialog->show();
  if (reader) text->setFocus(Qt::OtherFocusReason);
  return dialog;
}

QDialog* ShowAbout(QWidget* parent) {
  if (QDialog* open = Reuse(parent, QStringLiteral("AboutDialog"))) return open;
  QDialog* dialog =
      NewDialog(parent, QStringLiteral("AboutDialog"),
                QCoreApplication::translate("tarnvale::TInfoDialogs", "About Tarnvale"));
  const QString url = QString::fromLatin1(HomePageUrl);
  // The three values go in by one call of arg, so a % inside one is not taken for a marker; %3
  // serves as both the link and its text.
  QString about =
      QCoreApplication::translate("tarnvale::TInfoDialogs",
                                  "<h3>Tarnvale %1</h3>"
                                  "<p>The fox and the hounds, for two players at one mouse.</p>"
                                  "<p>Released under the %2 licence.</p>"
                                  "<p>Home page: <a href=\"%3\">%3</a></p>")
          .arg(QString::fromLatin1(VersionText), QString::fromLatin1(LicenceName), url);
#ifdef Q_OS_WIN
  // The Windows program carries Qt and the MinGW runtime beside it, and
  // their licences with them (on Linux the packages of the system do).
  about += QCoreApplication::translate("tarnvale::TInfoDialogs",
                                       "<p>It comes with Qt and other free software, each under "
                                       "its own licence: see the <a href=\"%1\">licenses</a> "
                                       "folder beside the program.</p>")
               .arg(LicencesFolderUrl().toString());
#endif
  auto* text = new QLabel(about, dialog);
  text->setTextFormat(Qt::RichText);
  text->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // QLabel opens no link by itself unless told to, so the home page and the licences folder both
  // go through this handler.
  QObject::connect(text, &QLabel::linkActivated, dialog,
                   [](const QString& link) { Desktop().OpenUrl(QUrl(link)); });
  Insert(dialog, text);
  dialog->show();
  return dialog;
}

}  // namespace tarnvale

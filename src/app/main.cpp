#include <QApplication>

#include "form1.h"
#include "reader_watch.h"
#include "translations.h"

int main(int argc, char* argv[]) {
  tarnvale::LetLaterReadersIn();
  QApplication app(argc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarnvale"));
  const tarnvale::TTranslations translations;
  tarnvale::TForm1 Form1;
  // A game record opened from the desktop (the entry's %f).
  if (app.arguments().size() > 1) Form1.OpenAtStart(app.arguments().at(1));
  Form1.show();
  // A tarnvale: link the desktop started the program on.
  for (const QString& arg : QApplication::arguments().mid(1))
    if (arg.startsWith(QStringLiteral("tarnvale:"), Qt::CaseInsensitive)) Form1.InvitationOpen(arg);
  return app.exec();
}

/*
 * Tells assistive technology what the window's controls are called and how they behave.
 * NameControls installs a factory that gives some of the program's own widgets a special
 * interface, then sets names and descriptions on the controls from fixed words or their captions.
 * Names set there are copies, whereas the alert line and PieceName are worked out whenever they
 * are asked for.
 */
#include "accessible_names.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "board.h"
#include "board_accessible.h"
#include "footer.h"
#include "move_list_memo.h"
#include "piece.h"
#include "radio_group.h"
#include "status_alert.h"
#include "window_controls.h"

namespace tarnvale {

namespace {

// The footer is a link: a screen reader offers to follow it.
class TFooterAccessible : public QAccessibleWidget {
 public:
  explicit TFooterAccessible(TFooter* footer) : QAccessibleWidget(footer, QAccessible::Link) {}
  QStringList actionNames() const override { return {pressAction()}; }
  // Pressing the link emits the footer's own signal, so a screen reader reaches whatever is
  // connected to Clicked.
  void doAction(const QString& name) override {
    if (name == pressAction()) emit static_cast<TFooter*>(widget())->Clicked();
  }
};

// The alert line is named by what it says now.
class TStatusAlertAccessible : public QAccessibleWidget {
 public:
  explicit TStatusAlertAccessible(TStatusAlert* alert)
      : QAccessibleWidget(alert, QAccessible::AlertMessage) {}
  // The name is read from the widget at each query, so it cannot lag behind the message; other
  // kinds of text come from the base class.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TStatusAlert*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks with the name of the object's class and then of its base classes. The names include the
// namespace and must match the meta-object exactly, which is also what makes the casts valid. A
// null result leaves the object to Qt's other factories.
QAccessibleInterface* ControlAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("tarnvale::TFooter"))
    return new TFooterAccessible(static_cast<TFooter*>(object));
  if (className == QLatin1String("tarnvale::TPiece"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  if (className == QLatin1String("tarnvale::TBoard"))
    return new TBoardAccessible(static_cast<TBoard*>(object));
  if (className == QLatin1String("tarnvale::TStatusAlert"))
    return new TStatusAlertAccessible(static_cast<TStatusAlert*>(object));
  return nullptr;
}

}  // namespace

void NameControls(const TWindowControls& form) {
  // The static is initialised on the first call only, so later calls do not install the factory
  // again.
  static const bool installed = (QAccessible::installFactory(ControlAccessible), true);
  (void)installed;
  // Captions must be set before this runs: a caption changed afterwards does not change the name
  // copied from it.
  form.Memo1->setAccessibleName(QStringLiteral("Help text"));
  form.StaticText1->setAccessibleName(QStringLiteral("Home page"));
  form.StaticText1->setAccessibleDescription(form.StaticText1->text());
  form.movelist->setAccessibleName(QStringLiteral("Move list"));
  form.movelist->setAccessibleDescription(form.Label1->text());
  for (QPushButton* button :
       {form.ResetBtn, form.UndoBtn, form.RedoBtn, form.SaveBtn, form.Loadbtn})
    button->setAccessibleName(button->text());
  form.ShowLabels->setAccessibleName(form.ShowLabels->text());
  for (TRadioGroup* group : {form.Foxgrp, form.FirstTurn}) group->setAccessibleName(group->title());
}

// The square is checked before it is named: a piece off the board reads "Fox on ?".
QString PieceName(const TPiece& piece) {
  const TSquare sq = piece.Square();
  const QString where = OnBoard(sq) ? QString::fromStdString(SquareName(sq)) : QStringLiteral("?");
  return QStringLiteral("%1 on %2").arg(QString::fromLatin1(SideNames(piece.Side())), where);
}

}  // namespace tarnvale

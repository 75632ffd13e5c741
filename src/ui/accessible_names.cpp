#include "accessible_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "board.h"
#include "footer.h"
#include "form1.h"
#include "move_list_memo.h"
#include "piece.h"
#include "radio_group.h"

namespace tarnvale {

void NameControls(TForm1& form) {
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

QString PieceName(const TPiece& piece) {
  const TSquare sq = piece.Square();
  const QString where = OnBoard(sq) ? QString::fromStdString(SquareName(sq)) : QStringLiteral("?");
  return QStringLiteral("%1 on %2").arg(QString::fromLatin1(SideNames(piece.Side())), where);
}

}  // namespace tarnvale

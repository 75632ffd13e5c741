/*
 * A captioned box of option buttons whose group ids are their places in the item list, so that
 * index, id and button agree. Changes by the player and by SetItemIndex both come through the
 * group's toggle signal.
 */
#include "radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tarnvale {

TRadioGroup::TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                         int columns)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this)), Columns(std::max(1, columns)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    Group->addButton(button, i);
    Buttons << button;
  }
  connect(Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    // A switch toggles two buttons; passing on only the checked one gives one Clicked, and
    // clearing the choice gives none.
    if (checked) emit Clicked();
  });
}

int TRadioGroup::ItemIndex() const {
  return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Buttons.size()) {
    Buttons[index]->setChecked(true);
  } else if (QAbstractButton* checked = Group->checkedButton()) {
    // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted for
    // that moment.
    Group->setExclusive(false);
    checked->setChecked(false);
    Group->setExclusive(true);
  }
}

void TRadioGroup::ShowItemIndex(int index) {
  const QSignalBlocker quiet(this);
  SetItemIndex(index);
}

QString TRadioGroup::ItemText(int index) const {
  return index >= 0 && index < Buttons.size() ? Buttons[index]->text() : QString();
}

QRadioButton* TRadioGroup::Item(int index) const {
  return Buttons.value(index);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // Rounded up, and filled column by column: five items in two columns make three rows, and item 4
  // lands in column 1, row 1.
  const int rows = (static_cast<int>(Buttons.size()) + Columns - 1) / Columns;
  const int top = 16;
  const int rowHeight = rows ? (height() - top - 4) / rows : 0;
  const int colWidth = (width() - 16) / Columns;
  for (int i = 0; i < Buttons.size(); ++i) {
    const int col = i / rows;
    const int row = i % rows;
    Buttons[i]->setGeometry(8 + col * colWidth, top + row * rowHeight, colWidth, rowHeight);
  }
}

}  // namespace tarnvale

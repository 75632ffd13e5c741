#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace tarnvale {

// A captioned group of radio items laid out in columns. Clicked is raised
// only when the player picks an item that was not selected.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns);

  int ItemIndex() const;
  void SetItemIndex(int index);
  // The same, shown as the program's own choice: raises no Clicked.
  void ShowItemIndex(int index);
  QString ItemText(int index) const;
  QRadioButton* Item(int index) const;
  int Count() const { return static_cast<int>(Buttons.size()); }

 signals:
  void Clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QButtonGroup* Group;
  QList<QRadioButton*> Buttons;
  int Columns;
};

}  // namespace tarnvale

#pragma once

#include <QKeyCombination>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace tarnvale {

// The window's menu bar. The window connects every item to the handler of
// the control it stands for, so a menu choice and a click do exactly the
// same. Game modes add their own menus with AddMenu; they go before Help.
class TMainMenu : public QObject {
  Q_OBJECT
 public:
  explicit TMainMenu(QMainWindow& window);
  ~TMainMenu() override;

  QMenuBar* Bar() const { return MenuBar; }
  // The height the bar adds above the content area (0 for a menu bar that
  // the desktop shows outside the window).
  int Height() const;
  QMenu* AddMenu(const QString& title);

  QMenu* GameMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QMenu* HelpMenu = nullptr;

  QAction* NewGameAct = nullptr;
  QAction* LoadAct = nullptr;
  QAction* SaveAct = nullptr;
  QAction* SetUpAct = nullptr;
  QAction* ImportGameAct = nullptr;
  QAction* ExportGameAct = nullptr;
  QAction* ExportPictureAct = nullptr;
  QAction* QuitAct = nullptr;
  QAction* UndoAct = nullptr;
  QAction* RedoAct = nullptr;
  QAction* CopyPositionAct = nullptr;
  QAction* PastePositionAct = nullptr;
  QAction* CopyPictureAct = nullptr;
  QAction* ShowLabelsAct = nullptr;
  QAction* KeyboardPlayAct = nullptr;
  QAction* MarkLastMoveAct = nullptr;
  QAction* CoachAct = nullptr;
  QAction* HowToPlayAct = nullptr;
  QAction* WhereAmIAct = nullptr;
  QAction* AboutAct = nullptr;

  // Ctrl+I anywhere in the window (Help > Where am I): a screen reader's
  // user asks what the window shows of the game (the turn, the tallies).
  static constexpr QKeyCombination StatusKey{Qt::ControlModifier, Qt::Key_I};

 signals:
  void StatusAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenFirstMenu();
  QAction* Item(QMenu* menu, const QString& text, const QKeySequence& keys);

  QMainWindow& Window;
  QMenuBar* MenuBar;
};

}  // namespace tarnvale

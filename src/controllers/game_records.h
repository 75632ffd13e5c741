#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <vector>

#include "desktop.h"

class QWidget;

namespace tarnvale {

class TGameModel;
class TPlayers;

// Positions and games as other programs read them, and the board as a
// picture: the clipboard, the dialogs and the files.
class TGameRecords : public QObject {
  Q_OBJECT
 public:
  // board gives the board's control once there is one.
  TGameRecords(TGameModel& model, TPlayers& players, QWidget* window,
               std::function<QWidget*()> board);

  // Game › Set up a position: the editor, and a new game from what it gives.
  void SetUpPosition();
  void CopyPosition();
  void PastePosition();
  void ExportGame();
  void ImportGame();
  // The same for a file the desktop named: the dialog lists its games.
  void ImportFile(const QString& path);
  void CopyPicture();
  void ExportPicture();

  // The animated game: a frame for the start and one after each move.
  std::vector<QImage> GameFrames() const;
  static constexpr int FrameMs = 700;

  TFileDialog ExportDialog;
  TFileDialog ImportDialog;
  TFileDialog PictureDialog;

 private:
  void ShowError(const QString& text);

  TGameModel& Model;
  TPlayers& Players;
  QWidget* Window;
  std::function<QWidget*()> Board;
};

}  // namespace tarnvale

#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "desktop.h"

class QWidget;

namespace tarnvale {

class TGameModel;
class TPlayers;

// Saving the move list to a file and replaying a saved one: the two
// dialogs, the bytes and the boxes that report what went wrong.
class TFileService : public QObject {
  Q_OBJECT
 public:
  // newGame starts the game a load replays onto, with the window's options.
  // A file read and found fit is replayed, unless the players hand the
  // load on (a network game proposes it).
  TFileService(TGameModel& model, TPlayers& players, QWidget* window,
               std::function<void()> newGame);

  // Both dialogs open in this folder until the player picks a file.
  void SetInitialDir(const QString& folder);
  // Where the dialogs start: the program's folder when the player may write
  // there, else (an installed program) the documents folder, else home.
  static QString StartFolder(const QString& programFolder);
  void Save(const QStringList& lines);
  void Load();

  // Offered when the game began in a set-up position, which a move list
  // cannot hold: it writes the game as a record instead.
  std::function<void()> OfferRecord;

  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;

 private:
  void ShowError(const QString& text);

  TGameModel& Model;
  TPlayers& Players;
  QWidget* Window;
  std::function<void()> NewGame;
};

}  // namespace tarnvale

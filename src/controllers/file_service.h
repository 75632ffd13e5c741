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

  // Both dialogs open in this folder until the player picks a file; then
  // both open in the folder of the file picked last.
  void SetInitialDir(const QString& folder);
  // Where the dialogs start: on Linux the program's folder when the player
  // may write there, else (an installed program) the documents folder, else
  // home. On Windows never the program's folder: a per-user install or an
  // unpacked zip may always be written, and is no place for saved games.
  static QString StartFolder(const QString& programFolder,
                             bool programFolderFirst = ProgramFolderFirst);
#ifdef Q_OS_WIN
  static constexpr bool ProgramFolderFirst = false;
#else
  static constexpr bool ProgramFolderFirst = true;
#endif
  void Save(const QStringList& lines);
  void Load();

  // Offered when the game began in a set-up position, which a move list
  // cannot hold: it writes the game as a record instead.
  std::function<void()> OfferRecord;

  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;

 signals:
  // What a screen reader is to hear of a save that worked; a failure is a box.
  void Told(const QString& text);

 private:
  void ShowError(const QString& text);
  void Follow(const QString& pickedFile);

  TGameModel& Model;
  TPlayers& Players;
  QWidget* Window;
  std::function<void()> NewGame;
};

}  // namespace tarnvale

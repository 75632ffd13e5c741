#include "file_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWidget>

#include "file_checks.h"
#include "game_model.h"
#include "move_list_file.h"
#include "players.h"
#include "translations.h"

namespace tarnvale {

namespace {

// A line from a file, shown safely in a message.
QString Printable(const std::string& line) {
  QString text = QString::fromUtf8(line.substr(0, 40));
  for (QChar& ch : text)
    if (!ch.isPrint()) ch = QChar('?');
  return line.size() > 40 ? text + QStringLiteral("...") : text;
}

// Replays report their progress every so many lines: a modal progress
// dialog runs the event loop at each report.
constexpr std::size_t ProgressEvery = 1024;

}  // namespace

TFileService::TFileService(TGameModel& model, TPlayers& players, QWidget* window,
                           std::function<void()> newGame)
    : QObject(window), Model(model), Players(players), Window(window), NewGame(std::move(newGame)) {
  const QStringList filters = {tr("Text files (*,txt) (*.txt)"), tr("All files (*,*) (*)")};
  OpenDialog1 = {
      false, tr("Select a saved board to reload "), QStringLiteral("txt"), filters, {}, {}, 0};
  SaveDialog1 = {true, tr("Save board moves as text file"), QStringLiteral("txt"), filters, {}, {},
                 0};
}

QString TFileService::StartFolder(const QString& programFolder, bool programFolderFirst) {
  if (programFolderFirst && IsWritableFolder(programFolder)) return programFolder + '/';
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents + '/';
  return QDir::homePath() + '/';
}

void TFileService::SetInitialDir(const QString& folder) {
  OpenDialog1.InitialDir = folder;
  SaveDialog1.InitialDir = folder;
}

void TFileService::Follow(const QString& pickedFile) {
  const QString folder = QFileInfo(pickedFile).absolutePath() + '/';
  for (TFileDialog* dialog : {&OpenDialog1, &SaveDialog1}) {
    dialog->InitialDir = folder;
    // A dialog opens where its last name was: one from another folder would
    // take it back there.
    if (!dialog->FileName.isEmpty() && QFileInfo(dialog->FileName).absolutePath() + '/' != folder)
      dialog->FileName.clear();
  }
}

void TFileService::Save(const QStringList& lines) {
  if (lines.size() < 1) {
    Desktop().ShowMessage(Window, tr("No moves to save"), TMessageKind::Information);
    return;
  }
  if (Model.Game().StartsFromSetUp()) {
    if (Desktop().Ask(Window, tr("This game began in a set-up position, which a plain move list "
                                 "cannot hold. Export it as a PGN game instead?")) &&
        OfferRecord)
      OfferRecord();
    return;
  }
  if (!SaveDialog1.Execute(Window)) return;
  Follow(SaveDialog1.FileName);
  const QString shown = QDir::toNativeSeparators(SaveDialog1.FileName);
  if (IsSpecialFile(SaveDialog1.FileName)) {
    ShowError(tr("Cannot save to %1: it is not a regular file.").arg(shown));
    return;
  }
  if (!SaveDialog1.AskedToReplace && QFileInfo::exists(SaveDialog1.FileName) &&
      Desktop().ShowMessage(
          Window, tr("The file %1 already exists. Do you want to replace it?").arg(shown),
          TMessageKind::Information, TMessageButtons::YesNo) != TMessageAnswer::Yes)
    return;
  std::vector<std::string> text;
  // Moves are ASCII, so their bytes are the same; words the player typed
  // keep every letter.
  for (const QString& line : lines) text.push_back(line.toUtf8().toStdString());
  const std::string bytes = JoinMoveLines(text);
  // Written aside and renamed over the old file only when complete.
  QSaveFile file(SaveDialog1.FileName);
  if (!file.open(QIODevice::WriteOnly)) {
    ShowError(tr("Cannot create file %1").arg(shown));
    return;
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.flush() ||  // commit() would put a short file in place of the old one
      !file.commit()) {
    file.cancelWriting();
    ShowError(tr("Cannot write file %1").arg(shown));
    return;
  }
  emit Told(tr("Saved in %1").arg(QFileInfo(SaveDialog1.FileName).fileName()));
}

void TFileService::Load() {
  if (!OpenDialog1.Execute(Window)) return;
  Follow(OpenDialog1.FileName);
  const QString path = OpenDialog1.FileName;
  const QString shown = QDir::toNativeSeparators(path);
  if (IsSpecialFile(path)) {
    ShowError(tr("The file %1 is not a regular file and cannot be a saved move list. "
                 "The game was left as it was.")
                  .arg(shown));
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowError(tr("Cannot open file %1").arg(shown));
    return;
  }
  QByteArray bytes = file.read(static_cast<qint64>(MaxMoveListBytes) + 1);
  if (file.error() != QFile::NoError) {
    ShowError(tr("Cannot open file %1").arg(shown));
    return;
  }
  if (static_cast<std::size_t>(bytes.size()) > MaxMoveListBytes) {
    ShowError(tr("The file %1 is larger than 1 MiB and cannot be a saved move list. "
                 "The game was left as it was.")
                  .arg(shown));
    return;
  }
  file.close();
  if (Players.HandsChangesOn()) {
    Players.HandOn(TGameChange::Load(std::move(bytes)));
    return;
  }
  Model.BeginLoad();
  const auto loaded = qScopeGuard([this] { Model.EndLoad(); });
  NewGame();
  std::unique_ptr<TProgress> progress;
  int total = 0;
  // Connected after the window's announcement, so this runs once its box
  // is closed.
  const auto asked = connect(&Model, &TGameModel::WinnerFound, this, [&] {
    if (progress) progress->Restart();
  });
  // Cancel ends the replay after the moves made so far, as a file that
  // ended there would.
  const TReplayResult result =
      Model.ReplayFile(std::move(bytes), [&](std::size_t line, std::size_t lines) {
        // Filling the list takes no Cancel: the dialog closes before it.
        if (line == lines) {
          if (progress) progress->Update(total);
          progress.reset();
          return true;
        }
        if (!progress) {
          total = static_cast<int>(lines);
          progress = Desktop().StartProgress(Window, tr("Loading the moves..."), total);
        }
        return line % ProgressEvery != 0 || progress->Update(static_cast<int>(line));
      });
  disconnect(asked);
  // An undo typed while a replayed win was shown took back a move that the
  // later lines have built on; nothing of it can be redone.
  Model.ClearRedos();
  if (!result.Complete)
    ShowError(tr("The file %1 stops being a move list at line %2, \"%3\": %4. "
                 "The moves before that line were replayed.")
                  // In one pass: a "%1" in the path or the line stays as it is.
                  .arg(shown, QString::number(result.LineNumber), Printable(result.LineText),
                       MoveListReason(result.Error)));
}

void TFileService::ShowError(const QString& text) {
  Desktop().ShowMessage(Window, text, TMessageKind::Error);
}

}  // namespace tarnvale

/*
 * Carries positions, games and board pictures between the game's model and the clipboard or files
 * the player picks. What comes in takes one path: it is read whole into a value of its own,
 * offered to the players through HandOn, and put into the model only when they do not take it
 * over. So a read that fails or a dialog that is cancelled leaves the game untouched. What goes
 * out is built from the model or the board's control at that moment, and a file that cannot be
 * written ends in an error box.
 */
#include "game_records.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#ifdef TARNVALE_HAVE_SVG
#include <QSvgGenerator>
#else
#include "svg_paint_device.h"
#endif

#include "file_checks.h"
#include "game_model.h"
#include "gif_writer.h"
#include "import_dialog.h"
#include "pgn.h"
#include "players.h"
#include "position_editor.h"
#include "position_picture.h"
#include "record_texts.h"
#include "solver.h"
#include "solver_tables.h"
#include "translations.h"

namespace tarnvale {

namespace {

// A free function has no tr of its own; going through the class keeps these texts in its
// translation context.
QString SideName(TSide side) {
  return side == TSide::Fox ? TGameRecords::tr("fox") : TGameRecords::tr("hounds");
}

QString Title(const TPgnGame& game, int index) {
  const QString event = QString::fromUtf8(game.Record.Tag("Event"));
  // tr fills in %n, and the three-argument arg then replaces %1 to %3 in a single pass, so an
  // event name that itself contains "%3" is shown as it is. Index 0 is listed as game 1.
  QString title =
      TGameRecords::tr("%1. %2 (line %3, %n moves)", nullptr,
                       static_cast<int>(game.Record.Moves.size()))
          .arg(QString::number(index + 1), event.isEmpty() ? TGameRecords::tr("untitled") : event,
               QString::number(game.FirstLine));
  if (game.Error != TPgnError::None) title += TGameRecords::tr(", stops early");
  return title;
}

QString Details(const TPgnGame& game) {
  QString text;
  for (const TPgnTag& tag : game.Record.Tags)
    text += QString::fromUtf8(tag.Name) + ": " + QString::fromUtf8(tag.Value) + '\n';
  text += TGameRecords::tr("Start: %1, %2 to move")
              .arg(QString::fromStdString(WriteFen(game.Record.Start)),
                   SideName(game.Record.Start.Turn)) +
          '\n';
  // Each move's text is worked out from the position it is played in, so p may advance only after
  // the text is added. The other way round, every move would be described from the position it
  // leads to.
  QString moves;
  TPosition p = game.Record.Start;
  for (const TVariantMove& m : game.Record.Moves) {
    moves += QString::fromStdString(ShortMoveText(p, m)) + ' ';
    p = After(p, m);
  }
  text += TGameRecords::tr("Moves read: %1").arg(moves.isEmpty() ? "-" : moves.trimmed()) + '\n';
  if (game.Error != TPgnError::None)
    text += '\n' + PgnFault(game) + '\n' +
            TGameRecords::tr("Playing this game takes the moves before that line.") + '\n';
  return text;
}

// Qt SVG's generator where the build has it; else our own device, which
// draws what the board draws (the Windows build has no Qt SVG).
bool WriteSvg(QWidget& board, const QString& path) {
  const QString title = QStringLiteral("Tarnvale");
#ifdef TARNVALE_HAVE_SVG
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(board.size());
  svg.setViewBox(board.rect());
  svg.setTitle(title);
  board.render(&svg);
  return QFileInfo(path).size() > 0;
#else
  TSvgPaintDevice svg(board.size(), title, board.logicalDpiY());
  board.render(&svg);
  const QByteArray document = svg.Document();
  // QSaveFile writes to a temporary file and puts it in place on commit, so a short write or a
  // failed commit leaves an earlier picture at this path as it was.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.commit())
    return true;
  file.cancelWriting();
  return false;
#endif
}

}  // namespace

TGameRecords::TGameRecords(TGameModel& model, TPlayers& players, QWidget* window,
                           std::function<QWidget*()> board)
    : QObject(window), Model(model), Players(players), Window(window), Board(std::move(board)) {
  const QStringList games = {tr("Portable game notation (*.pgn)"), tr("All files (*)")};
  ExportDialog = {true, tr("Export game (PGN)"), QStringLiteral("pgn"), games, {}, {}, 0};
  ImportDialog = {false, tr("Import game (PGN)"), QStringLiteral("pgn"), games, {}, {}, 0};
  QStringList pictures{tr("PNG image (*.png)"), tr("SVG drawing (*.svg)")};
  // The GIF filter is offered only where the build can write one. ExportPicture goes by the file
  // name's ending, not by the filter picked.
  if (CanWriteGif()) pictures << tr("The whole game as an animated GIF (*.gif)");
  PictureDialog = {true, tr("Export picture"), QStringLiteral("png"), pictures, {}, {}, 0};
}

void TGameRecords::ShowError(const QString& text) {
  Desktop().ShowMessage(Window, text, TMessageKind::Error);
}

void TGameRecords::SetUpPosition() {
  const TGame& game = Model.Game();
  // A game that itself began in a set-up position gives the editor the variant's own start
  // instead. The same value stands in as the position shown when the current game yields none.
  const TPosition start = game.StartsFromSetUp() ? VariantStart() : game.StartPosition();
  const TPosition shown = TSolver::PositionOf(game).value_or(start);
  TPositionEditor editor(Window, shown, start, [](const TPosition& p) {
    // The table takes a moment to build once; after that every look-up is at once.
    return AnalysisSentence(SolverTables().Wait().Analyse(p), p.Turn);
  });
  if (!Desktop().ExecuteDialog(editor)) return;
  const auto position = editor.Position();
  // HandOn answering true means the players have taken the change over, so the model must not be
  // changed here as well. PastePosition and ImportFile keep the same rule.
  if (!position || Players.HandOn(TGameChange::SetUp(*position))) return;
  Model.SetUp(*position);
}

void TGameRecords::CopyPosition() {
  const auto position = TSolver::PositionOf(Model.Game());
  // With no position to write, the clipboard keeps what it held.
  if (!position) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(WriteFen(*position, 1 + Model.Game().MoveCount() / 2)));
}

void TGameRecords::PastePosition() {
  const QString text = QGuiApplication::clipboard()->text();
  // The clipboard may hold text of any length; only its first 256 characters are converted and
  // read.
  const TFenRead read = ReadFen(text.left(256).toStdString());
  if (!read.Position) {
    // Two kinds of failure share one box: text that read as a position the game does not accept
    // takes its reason from PositionError, all else from the read error itself.
    const QString reason = read.Error == TFenError::Position ? PositionReason(read.PositionError)
                                                             : FenReason(read.Error);
    ShowError(tr("The clipboard holds no position Tarnvale can play (character %1: %2). "
                 "The game was left as it was.")
                  .arg(QString::number(read.Column), reason));
    return;
  }
  if (Players.HandOn(TGameChange::SetUp(*read.Position))) return;
  Model.SetUp(*read.Position);
}

void TGameRecords::ExportGame() {
  if (!ExportDialog.Execute(Window)) return;
  const QString path = ExportDialog.FileName;
  if (IsSpecialFile(path)) {
    ShowError(tr("Cannot save to %1: it is not a regular file.").arg(path));
    return;
  }
  const TPgnRecord record =
      RecordOf(Model.Game(), QDate::currentDate().toString("yyyy.MM.dd").toStdString());
  const std::string bytes = WritePgn(record);
  QSaveFile file(path);
  // The chain stops at the first step that fails. write returns the number of bytes taken, or -1,
  // so comparing it with the full size catches a partial write too.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.flush() || !file.commit()) {
    file.cancelWriting();
    ShowError(tr("Cannot write file %1").arg(path));
    return;
  }
  if (record.LeftOut > 0)
    Desktop().ShowMessage(Window,
                          tr("The game was written up to the move that decided it; the %n "
                             "moves after it are not in the file.",
                             nullptr, static_cast<int>(record.LeftOut)),
                          TMessageKind::Information);
}

void TGameRecords::ImportGame() {
  if (ImportDialog.Execute(Window)) ImportFile(ImportDialog.FileName);
}

void TGameRecords::ImportFile(const QString& path) {
  QFile file(path);
  // The special-file test comes first, so such a path is never opened; opening a pipe, for one,
  // could block the window.
  if (IsSpecialFile(path) || !file.open(QIODevice::ReadOnly)) {
    ShowError(tr("Cannot open file %1").arg(path));
    return;
  }
  // One byte past the limit is enough to tell a file that is too large from one exactly at it, and
  // a huge file is never loaded whole. The view passed to ReadPgn borrows these bytes, so they
  // must outlive the call.
  const QByteArray bytes = file.read(static_cast<qint64>(MaxPgnBytes) + 1);
  const TPgnFile read = ReadPgn(std::string_view(bytes.constData(), bytes.size()));
  if (read.Error == TPgnError::TooLarge) {
    ShowError(tr("The file %1 is larger than 16 MiB. The game was left as it was.").arg(path));
    return;
  }
  if (read.Games.empty()) {
    ShowError(tr("The file %1 holds no game. The game was left as it was.").arg(path));
    return;
  }
  QStringList titles;
  QStringList details;
  // Titles and details are filled in step: row i in both lists is read.Games[i], which the choice
  // below relies on.
  for (std::size_t i = 0; i < read.Games.size(); ++i) {
    titles << Title(read.Games[i], static_cast<int>(i));
    details << Details(read.Games[i]);
  }
  // This notice is a row with no game and no details behind it. Were the limit 3, rows 0 to 2
  // would be games and row 3 the notice; the range check after the dialog turns row 3 away.
  if (read.Truncated)
    titles << tr("(the file holds more games; the first %1 are listed)")
                  .arg(QString::number(MaxPgnGames));
  TImportDialog dialog(Window, titles, details);
  if (!Desktop().ExecuteDialog(dialog)) return;
  const int chosen = dialog.Chosen();
  if (chosen < 0 || chosen >= static_cast<int>(read.Games.size())) return;
  const TPgnRecord& record = read.Games[chosen].Record;
  const auto lines = MoveLinesOf(record);
  if (Players.HandOn(TGameChange::Import(record.Start, lines))) return;
  // BeginLoad and EndLoad bracket the change, so no return may come between them.
  Model.BeginLoad();
  Model.SetGame(record.Start, lines, static_cast<int>(lines.size()));
  Model.EndLoad();
}

void TGameRecords::CopyPicture() {
  QWidget* board = Board();
  if (!board) return;
  QGuiApplication::clipboard()->setImage(board->grab().toImage());
}

void TGameRecords::ExportPicture() {
  QWidget* board = Board();
  // The board is asked for first, so that no dialog opens when there is nothing to draw.
  if (!board || !PictureDialog.Execute(Window)) return;
  const QString path = PictureDialog.FileName;
  // Lower case makes "Game.SVG" count as svg. An ending other than gif or svg, or none at all,
  // gets PNG data.
  const QString kind = QFileInfo(path).suffix().toLower();
  bool written = false;
  if (IsSpecialFile(path)) {
    written = false;
  } else if (kind == QLatin1String("gif")) {
    written = WriteAnimatedGif(path, GameFrames(), FrameMs);
  } else if (kind == QLatin1String("svg")) {
    written = WriteSvg(*board, path);
  } else {
    written = board->grab().toImage().save(path, "PNG");
  }
  if (!written) ShowError(tr("Cannot write file %1").arg(path));
}

// Replays the game on a copy of its start position, so the model and the board on screen do not
// move. A game of 3 moves gives 4 frames.
std::vector<QImage> TGameRecords::GameFrames() const {
  const TGame& game = Model.Game();
  TPosition p = game.StartPosition();
  std::vector<QImage> frames{PositionPicture(p)};
  for (const TMoveRec& m : game.History()) {
    // PieceSquareOf gives a reference into p, so the assignment itself moves the piece for this
    // frame and all later ones.
    PieceSquareOf(p, m.PieceNbr) = m.ToSq;
    frames.push_back(PositionPicture(p));
  }
  return frames;
}

}  // namespace tarnvale

/*
 * Drives the window's menu actions for game records, pasted positions, pictures and the position
 * editor, while a fake desktop answers the dialogs. A test first queues file names in Fake.Answers
 * or sets Fake.OnDialog, then triggers an action; the dialogs are answered inside that trigger, so
 * the outcome can be checked straight after it. Outcomes are read back from the game, the
 * clipboard or files in a temporary folder. Where an action is refused or cancelled, a snapshot
 * taken beforehand is compared with one taken afterwards.
 */
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "file_bytes.h"
#include "game_records.h"
#include "gif_writer.h"
#ifdef TARNVALE_HAVE_GIF
#include "gif_frames.h"
#endif
#include "import_dialog.h"
#include "look.h"
#include "main_menu.h"
#include "position_editor.h"
#include "set_up_board.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Just inside the top left corner of a piece's box: the fox's rounded
// square covers it, a hound's circle leaves the square's colour.
bool CornerIsFoxColoured(const QImage& image, QRect box) {
  const TRgb fox = SideColors(TSide::Fox);
  // The offset of two pixels counts from the box, not from the square, so callers must pass a box
  // already inset to where the piece is drawn.
  return image.pixelColor(box.topLeft() + QPoint(2, 2)) == QColor(fox.R, fox.G, fox.B);
}

class TGameRecordsTest : public TWindowTest {
 protected:
  void Trigger(QAction* action) { action->trigger(); }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }
  // The name must be queued before the trigger, because the file dialog takes the first queued
  // answer as it opens and counts as cancelled when there is none.
  void Export(const QString& path) {
    Fake.Answers << path;
    Trigger(W().MainMenu->ExportGameAct);
  }
  // Two dialogs may follow: the file dialog takes the queued name, then the import dialog goes to
  // Fake.OnDialog, or is accepted as it stands when that is unset.
  void Import(const QString& path) {
    Fake.Answers << path;
    Trigger(W().MainMenu->ImportGameAct);
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Trigger(W().MainMenu->PastePositionAct);
  }

  QTemporaryDir Dir;
};

TEST_F(TGameRecordsTest, AGameExportedAndImportedAgainIsTheSameGame) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  const TGameSnapshot played = Snapshot();
  Export(PathOf("game.pgn"));
  const QByteArray text = ReadAll(PathOf("game.pgn"));
  EXPECT_TRUE(text.contains("[Variant \"fox-and-hounds\"]"));
  EXPECT_TRUE(text.contains("[FEN \"1h1h1h1h/8/8/8/8/8/8/F7 w - - 0 1\"]"));
  // The record counts rows from the bottom and the move list from the top, so a row here is 9
  // minus the list's row: a8-b7 becomes Fb2, b1-a2 becomes Ha7 and b7-c6 becomes Fc3.
  EXPECT_TRUE(text.contains("1. Fb2 Ha7 2. Fc3 *"));
  EXPECT_TRUE(Fake.Messages.isEmpty());

  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Import(PathOf("game.pgn"));
  EXPECT_EQ(Fake.DialogsRun, 1);
  EXPECT_EQ(Snapshot(), played);
  // The exported text carries a FEN tag even for an ordinary game, so the tag alone must not mark
  // the imported game as set up.
  EXPECT_FALSE(G().StartsFromSetUp()) << "the options' start stays an options game";
}

TEST_F(TGameRecordsTest, ImportListsTheGamesShowsAFaultsLineAndPlaysOnlyTheChosenOne) {
  WriteAll(PathOf("two.pgn"),
           "[Event \"First\"]\r\n\r\n1. Fd2 *\r\n\r\n"
           "[Event \"Second\"]\r\n[FEN \"1h1h1h1h/8/8/8/8/8/8/F7 w\"]\r\n\r\n"
           "1. Fb2 Ha7\r\n2. Fb4 *\r\n");
  QString shown;
  Fake.OnDialog = [&](QDialog& dialog) {
    // The cast to a reference throws if another kind of dialog opens, so a wrong dialog cannot
    // pass unnoticed.
    auto& import = dynamic_cast<TImportDialog&>(dialog);
    EXPECT_EQ(import.Games->count(), 2);
    import.Choose(1);
    // The text is copied out here because the dialog is only known to exist while this handler
    // runs.
    shown = import.Details->toPlainText();
    return true;
  };
  Import(PathOf("two.pgn"));
  EXPECT_TRUE(shown.contains("Line 9, \"Fb4\": the move is not legal there"))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains("Moves read: Fb2 Ha7")) << shown.toStdString();
  // A game with a fault can still be accepted; the moves before the fault are played, here Fb2 and
  // Ha7.
  EXPECT_EQ(G().MoveCount(), 2);
  EXPECT_EQ(W().movelist->Lines(), QStringList({"a8-b7", "b1-a2"}));
}

TEST_F(TGameRecordsTest, NothingChangesUntilTheImportIsAccepted) {
  // With a move already made, an unwanted reset to a fresh game would show as a difference in the
  // snapshot.
  Play({"a8-b7"});
  const TGameSnapshot before = Snapshot();
  WriteAll(PathOf("one.pgn"), "1. Fd2 Ha7 *");
  Fake.OnDialog = [](QDialog&) { return false; };
  Import(PathOf("one.pgn"));
  EXPECT_EQ(Snapshot(), before);
  WriteAll(PathOf("empty.pgn"), "% nothing here\n");
  Import(PathOf("empty.pgn"));
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_TRUE(Fake.Messages[0].Text.contains("holds no game"));
}

TEST_F(TGameRecordsTest, APastedPositionStartsAGameAndABadOneIsRefusedWithItsReason) {
  const TGameSnapshot before = Snapshot();
  // Pieces belong on squares whose column and row, counted from 0 at the top left, add up to an
  // odd number. The hounds at (1,0) to (7,0) fit, but the fox at (3,7) adds up to 10.
  Paste("1h1h1h1h/8/8/8/8/8/8/3F4 w");
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_TRUE(Fake.Messages[0].Text.contains("a piece stands on a light square"));
  EXPECT_EQ(Snapshot(), before);

  Paste("7h/h7/5h2/2h5/3F4/8/8/8 b - - 0 1");
  EXPECT_TRUE(G().StartsFromSetUp());
  EXPECT_EQ(G().Turn(), TSide::Hound);
  // The fox is piece 0. The fifth row, 3F4, has three empty squares before it, which gives column
  // 3 and row 4.
  EXPECT_EQ(G().Piece(0).Square, (TSquare{3, 4}));
  Trigger(W().MainMenu->CopyPositionAct);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "7h/h7/5h2/2h5/3F4/8/8/8 b - - 0 1");
  // Undo comes back to the set-up position, not to the options' start.
  Play({"a2-b3"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  // Hounds are numbered in the order the text lists them, top row first: piece 1 is at (7,0) and
  // piece 2 at (0,1), the a2 that the move left.
  EXPECT_EQ(G().Piece(2).Square, (TSquare{0, 1}));
}

TEST_F(TGameRecordsTest, SaveOfASetUpGameOffersTheRecordInsteadOfAMoveList) {
  Paste("7h/h7/5h2/2h5/3F4/8/8/8 b - - 0 1");
  Play({"a2-b3"});
  Fake.AskAnswer = false;
  Fake.Answers << PathOf("moves.txt");
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  ASSERT_EQ(Fake.Questions.size(), 1);
  EXPECT_TRUE(Fake.Questions[0].contains("set-up position"));
  EXPECT_TRUE(Fake.Dialogs.isEmpty());
  EXPECT_FALSE(QFile::exists(PathOf("moves.txt")));

  Fake.AskAnswer = true;
  // Declining the question opened no file dialog, so moves.txt is still queued and would be taken
  // ahead of game.pgn.
  Fake.Answers.clear();
  Fake.Answers << PathOf("game.pgn");
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  ASSERT_EQ(Fake.Dialogs.size(), 1);
  EXPECT_EQ(Fake.Dialogs[0].DefaultExt, "pgn");
  EXPECT_TRUE(ReadAll(PathOf("game.pgn")).contains("[FEN \"7h/h7/5h2/2h5/3F4/8/8/8 b - - 0 1\"]"));
}

TEST_F(TGameRecordsTest, TheBoardsPictureIsTheBoardAsShown) {
  Play({"a8-b7"});
  Trigger(W().MainMenu->CopyPictureAct);
  const QImage copied = QGuiApplication::clipboard()->image();
  const QImage shown = W().Board->grab().toImage();
  ASSERT_FALSE(copied.isNull());
  // QImage compares unequal when the formats differ, even if the pixels look the same, so both
  // sides are brought to one format first.
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  Fake.Answers << PathOf("board.png");
  Trigger(W().MainMenu->ExportPictureAct);
  // PNG loses nothing, so the file can be held to the same exact comparison as the clipboard.
  const QImage saved(PathOf("board.png"));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TGameRecordsTest, TheWholeGameGoesToAnAnimatedGifOfAFramePerMove) {
  if (!CanWriteGif()) GTEST_SKIP() << "this build has no giflib";
  Play({"a8-b7", "b1-a2", "b7-c6"});
  // A folder named outside any one code page, as a Windows user's may be.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QString::fromUtf8("Ходы 棋")));
  const QString path = PathOf(QString::fromUtf8("Ходы 棋/game.gif"));
  // The action is the one that writes the PNG and the SVG; in these tests only the ending of the
  // chosen name differs.
  Fake.Answers << path;
  Trigger(W().MainMenu->ExportPictureAct);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  const auto frames = W().Records->GameFrames();
  ASSERT_EQ(frames.size(), 4u) << "the start and a frame after each move";
  // The size check leaves only this lambda when it fails, which keeps the loop from indexing past
  // the shorter list. A GIF image has a palette of at most 256 colours, so exact equality also
  // requires that writing a frame drops none.
  const auto expectFrames = [&](const std::vector<QImage>& read) {
    ASSERT_EQ(read.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(read[i].convertToFormat(QImage::Format_RGB32),
                frames[i].convertToFormat(QImage::Format_RGB32));
    }
  };
#ifdef TARNVALE_HAVE_GIF
  {
    SCOPED_TRACE("giflib's decoder");
    // giflib opens by an 8-bit name: a copy under a plain one.
    ASSERT_TRUE(QFile::copy(path, PathOf("plain.gif")));
    expectFrames(GifFrames(PathOf("plain.gif")));
  }
#endif
  // Qt reads GIF through a plugin that may not be installed, so this second check runs only where
  // it is.
  if (QImageReader::supportedImageFormats().contains("gif")) {
    SCOPED_TRACE("Qt's reader");
    QImageReader reader(path);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    std::vector<QImage> read;
    // Each read moves on to the next frame, so the images arrive in playing order.
    for (int i = 0; i < reader.imageCount(); ++i) read.push_back(reader.read());
    expectFrames(read);
  }
}

TEST_F(TGameRecordsTest, APictureDrawsTheFoxAndTheHoundsInTheBoardsShapes) {
  const QImage frame = W().Records->GameFrames().front();
  // Squares are measured from the frame's top left corner with no border, and the margin is a
  // sixth of a square: a square of 48 pixels gives a margin of 8 and a box of 32.
  const int cell = frame.width() / NbrCols, margin = cell / 6;
  const auto box = [&](TSquare sq) {
    return QRect(sq.X * cell + margin, sq.Y * cell + margin, cell - 2 * margin, cell - 2 * margin);
  };
  EXPECT_TRUE(CornerIsFoxColoured(frame, box(G().Piece(0).Square)));
  EXPECT_FALSE(CornerIsFoxColoured(frame, box(G().Piece(1).Square)));
}

// Qt SVG's generator writes it where the build has Qt SVG, our own device
// where it has not (Windows); either way a document a reader takes.
TEST_F(TGameRecordsTest, TheBoardGoesToAnSvgDrawing) {
  EXPECT_TRUE(W().Records->PictureDialog.Filters.join(' ').contains("*.svg"));
  // The coordinates searched for below are drawn as text only with the labels on.
  W().ShowLabels->setChecked(true);
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QString::fromUtf8("Доска 棋")));
  const QString path = PathOf(QString::fromUtf8("Доска 棋/board.svg"));
  Fake.Answers << path;
  Trigger(W().MainMenu->ExportPictureAct);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  QXmlStreamReader xml(ReadAll(path));
  QStringList texts;
  // The loop also ends on a parse error, which the check after it reports. A file that cannot be
  // read gives the marker from ReadAll, an element never closed, and so fails there too.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      texts << xml.readElementText().trimmed();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(texts.contains("a1") && texts.contains("h8")) << texts.join(' ').toStdString();
}

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

class TPositionEditorTest : public TWindowTest {
 protected:
  // Opens the editor, lets act work on it, and answers it as act says.
  void Edit(const std::function<bool(TPositionEditor&)>& act) {
    // The handler refers to act, which need not outlive this call, so a later opening of the
    // editor needs a handler of its own.
    Fake.OnDialog = [&](QDialog& dialog) { return act(dynamic_cast<TPositionEditor&>(dialog)); };
    W().MainMenu->SetUpAct->trigger();
  }
  static void Click(TSetUpBoard& board, TSquare sq, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&board, button, {}, board.CellRect(sq).center());
  }
  // The target is a point in the board's own coordinates rather than a square, so that a drag can
  // also end outside the board.
  static void Drag(TSetUpBoard& board, TSquare from, QPoint to) {
    QTest::mousePress(&board, Qt::LeftButton, {}, board.CellRect(from).center());
    QTest::mouseMove(&board, to);
    QTest::mouseRelease(&board, Qt::LeftButton, {}, to);
  }
};

TEST_F(TPositionEditorTest, APositionSetUpByTheMouseIsJudgedLiveAndStartsTheGame) {
  Edit([](TPositionEditor& editor) {
    TSetUpBoard& board = *editor.Board;
    EXPECT_TRUE(editor.OkBtn->isEnabled()) << "it opens on the game's position";
    const QString opened = editor.ValueLbl->text();
    QTest::mouseClick(editor.ClearBtn, Qt::LeftButton);
    EXPECT_FALSE(editor.OkBtn->isEnabled());
    EXPECT_TRUE(editor.ValueLbl->text().contains("one fox and four hounds"));
    // A left click places a hound and a right click the fox, so these five clicks complete the set
    // the label asks for.
    for (const TSquare sq : {TSquare{1, 0}, TSquare{3, 0}, TSquare{5, 0}, TSquare{7, 0}})
      Click(board, sq);
    Click(board, {4, 7}, Qt::RightButton);
    EXPECT_TRUE(editor.OkBtn->isEnabled());
    // The fox dragged to a light square, then on past the hounds.
    Drag(board, {4, 7}, board.CellRect({4, 6}).center());
    EXPECT_FALSE(editor.OkBtn->isEnabled());
    EXPECT_TRUE(editor.ValueLbl->text().contains("light square"));
    // Each drag starts where the previous one left the piece. The fox ends on row 1 with the
    // hounds all brought to row 2, so none is ahead of it any more and the position counts as won.
    Drag(board, {4, 6}, board.CellRect({6, 1}).center());
    Drag(board, {7, 0}, board.CellRect({7, 2}).center());
    Drag(board, {5, 0}, board.CellRect({5, 2}).center());
    Drag(board, {3, 0}, board.CellRect({3, 2}).center());
    Drag(board, {1, 0}, board.CellRect({1, 2}).center());
    EXPECT_FALSE(editor.OkBtn->isEnabled());
    EXPECT_TRUE(editor.ValueLbl->text().contains("already won"));
    // Dragged off the board, a hound is gone; the keys put it back.
    Drag(board, {1, 2}, QPoint(-20, -20));
    EXPECT_EQ(board.Pieces().size(), 4u);
    QTest::mouseClick(editor.StartBtn, Qt::LeftButton);
    // The label returns to its opening text, so nothing of the edits in between lingers in the
    // judgement.
    EXPECT_EQ(editor.ValueLbl->text(), opened);
    Drag(board, {0, 7}, board.CellRect({1, 6}).center());
    editor.HoundsToMove->click();
    EXPECT_TRUE(editor.OkBtn->isEnabled());
    EXPECT_FALSE(editor.ValueLbl->text().isEmpty());
    return true;
  });
  EXPECT_TRUE(G().StartsFromSetUp());
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(G().Piece(0).Square, (TSquare{1, 6}));
}

TEST_F(TPositionEditorTest, ItsPiecesHaveTheBoardsShapes) {
  Edit([this](TPositionEditor& editor) {
    TSetUpBoard& board = *editor.Board;
    const QImage shown = board.grab().toImage();
    // The inset is a fixed 6 pixels here, unlike the picture's, which grows with the square.
    const auto box = [&](TSquare sq) { return board.CellRect(sq).adjusted(6, 6, -6, -6); };
    EXPECT_TRUE(CornerIsFoxColoured(shown, box(G().Piece(0).Square)));
    EXPECT_FALSE(CornerIsFoxColoured(shown, box(G().Piece(1).Square)));
    return false;
  });
}

TEST_F(TPositionEditorTest, TheKeysPlacePiecesAndACancelledEditorChangesNothing) {
  const TGameSnapshot before = Snapshot();
  Edit([](TPositionEditor& editor) {
    TSetUpBoard& board = *editor.Board;
    QTest::mouseClick(editor.ClearBtn, Qt::LeftButton);
    board.setFocus();
    // The board's cursor starts on a1 after clearing, so one step right leads to b1, where the
    // next keys act.
    QTest::keyClick(&board, Qt::Key_Right);
    QTest::keyClick(&board, Qt::Key_H);
    EXPECT_EQ(board.Pieces().size(), 1u);
    EXPECT_TRUE(board.accessibleDescription().contains("hounds on: b1"));
    QTest::keyClick(&board, Qt::Key_F);
    EXPECT_TRUE(board.accessibleDescription().contains("fox on b1"));
    QTest::keyClick(&board, Qt::Key_Delete);
    // One Delete empties the board, which shows that F replaced the hound on b1 instead of adding
    // a second piece there.
    EXPECT_TRUE(board.Pieces().empty());
    return false;
  });
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace tarnvale

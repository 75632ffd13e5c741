/*
 * Pins down how the main window is laid out, painted and set up, in exact pixels, colours and
 * texts. Tests take the fixture's window, already shown and set up, while those that need another
 * size or the state before set-up make it themselves. Set-up runs once, on the first activation:
 * it builds the board, sizes its squares for the window as it is then and replaces the layout's
 * label texts. The pixel tests grab the window into an image and read its colours through board
 * coordinates.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QScreen>

#include "analysis_controller.h"
#include "file_bytes.h"
#include "footer.h"
#include "help_text.h"
#include "main_menu.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// The window's Windows faces: themselves on Windows (MS Sans Serif in its
// TrueType form), their metric-compatible stand-ins elsewhere.
#ifdef _WIN32
constexpr const char* ArialFace = "Arial";
constexpr const char* MsSansSerifFace = "Microsoft Sans Serif";
#else
constexpr const char* ArialFace = "Liberation Sans";
constexpr const char* MsSansSerifFace = "Liberation Sans";
#endif

// Buttons, group boxes and labels keep their caption in different properties, so the type decides
// which is read. A failed cast gives null and passes on to the next; other widgets end with an
// empty text.
QString Caption(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  return {};
}

QStringList Items(TRadioGroup* group) {
  QStringList items;
  for (int i = 0; i < group->Count(); ++i) items << group->ItemText(i);
  return items;
}

QColor TextColour(QWidget* w) {
  return w->palette().color(w->foregroundRole());
}

TEST_F(TWindowTest, EveryControlHasItsPlaceSizeAndCaption) {
  EXPECT_EQ(W().windowTitle(), "Tarnvale V" TARNVALE_VERSION);
  EXPECT_EQ(W().Content->size(), QSize(954, 536));
  // A width of 0 in Geometry marks a label that sizes itself, so its size is compared with its
  // size hint. A null Caption skips the text check.
  struct TCase {
    const char* Name;
    QWidget* Control;
    QRect Geometry;
    const char* Caption;
  };
  const TCase cases[] = {
      {"Memo1", W().Memo1, {16, 16, 305, 313}, ""},
      {"StaticText1", W().StaticText1, {0, 516, 954, 20}, nullptr},
      {"ResetBtn", W().ResetBtn, {432, 480, 75, 25}, "Reset"},
      {"Foxgrp", W().Foxgrp, {32, 344, 113, 105}, "Initial Fox column"},
      {"UndoBtn", W().UndoBtn, {592, 480, 75, 25}, "Undo"},
      {"ShowLabels", W().ShowLabels, {176, 352, 145, 17}, "Show board labels"},
      {"movelist", W().movelist, {816, 80, 105, 417}, ""},
      {"RedoBtn", W().RedoBtn, {696, 480, 75, 25}, "Redo"},
      {"SaveBtn", W().SaveBtn, {176, 384, 121, 25}, "Save current board"},
      {"Loadbtn", W().Loadbtn, {176, 416, 121, 25}, "Load saved board"},
      {"FirstTurn", W().FirstTurn, {176, 464, 161, 41}, "First Move"},
      {"Label1",
       W().Label1,
       {816, 8, 125, 65},
       "Moves listed below. Click an entry to restore board to before that move"},
      // The labels size themselves to what the set-up wrote into them.
      {"FoxWinLbl", W().FoxWinLbl, {32, 464, 0, 0}, "Fox won 0 games"},
      {"HoundsWinLbl", W().HoundsWinLbl, {32, 488, 0, 0}, "Hound won 0 games"},
      {"TurnLbl", W().TurnLbl, {432, 16, 0, 0}, "Fox moves"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_NE(c.Control, nullptr);
    EXPECT_EQ(c.Control->parentWidget(), W().Content);
    EXPECT_EQ(c.Control->pos(), c.Geometry.topLeft());
    if (c.Geometry.width() > 0)
      EXPECT_EQ(c.Control->size(), c.Geometry.size());
    else
      EXPECT_EQ(c.Control->size(), c.Control->sizeHint());
    if (c.Caption) {
      EXPECT_EQ(Caption(c.Control), c.Caption);
    }
    EXPECT_EQ(c.Control->isVisible(), c.Control != W().RedoBtn);
    if (c.Control != W().StaticText1) {
      // QFont::family returns the face asked for, not the one found on the machine, so this checks
      // the request. pixelSize would be -1 had the size been set in points.
      EXPECT_EQ(c.Control->font().family(), ArialFace);
      EXPECT_EQ(c.Control->font().pixelSize(), 13);
    }
  }
  EXPECT_TRUE(W().Label1->wordWrap());
  EXPECT_GT(W().Label1->heightForWidth(125), W().Label1->fontMetrics().height() * 2)
      << "the caption takes several lines";
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // QRect::center works in whole pixels, so both centres may be off by rounding; a combined
    // distance of 2 allows for that.
    const QPoint offset = W().frameGeometry().center() - screen->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << "the window opens centred";
  }
  EXPECT_EQ(Items(W().Foxgrp), QStringList({"0", "2", "4", "6"}));
  EXPECT_EQ(W().Foxgrp->ItemIndex(), 0);
  EXPECT_EQ(Items(W().FirstTurn), QStringList({"Fox", "Hounds"}));
  EXPECT_EQ(W().FirstTurn->ItemIndex(), 0);
  // "Fox" and "Hounds" stand side by side, the fox column items one below another.
  EXPECT_EQ(W().FirstTurn->Item(0)->y(), W().FirstTurn->Item(1)->y());
  EXPECT_LT(W().FirstTurn->Item(0)->x(), W().FirstTurn->Item(1)->x());
  for (int i = 1; i < 4; ++i) EXPECT_GT(W().Foxgrp->Item(i)->y(), W().Foxgrp->Item(i - 1)->y());
  EXPECT_FALSE(W().ShowLabels->isChecked());
  EXPECT_FALSE(W().Memo1->isReadOnly());
  EXPECT_FALSE(W().movelist->isReadOnly());
  EXPECT_EQ(W().Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_EQ(W().Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(W().movelist->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(TWindowTest, StartsWithTheHelpTextFocusedAndAnEmptyMoveList) {
  EXPECT_EQ(QApplication::focusWidget(), W().Memo1);
  EXPECT_EQ(W().Memo1->toPlainText(), HelpText());
  const QString help = W().Memo1->toPlainText();
  // The comparison with HelpText() would also hold if both were empty; the line count and the
  // phrase show that there is a real text.
  EXPECT_GE(help.count('\n'), 35);
  EXPECT_TRUE(help.contains("drag and drop"));
  EXPECT_TRUE(W().movelist->toPlainText().isEmpty());
  EXPECT_EQ(TextColour(W().TurnLbl), QColor(255, 0, 0));
  EXPECT_EQ(W().Files->OpenDialog1.InitialDir, DialogStartFolder());
  EXPECT_EQ(W().Files->SaveDialog1.InitialDir, DialogStartFolder());
}

TEST_F(TWindowTest, TabVisitsTheControlsInLayoutOrder) {
  W().Memo1->setFocus();
  // RedoBtn is hidden at start and so skipped; the board comes last.
  const std::vector<QWidget*> expected = {
      W().ResetBtn, W().Foxgrp->Item(0),    W().UndoBtn, W().ShowLabels, W().movelist, W().SaveBtn,
      W().Loadbtn,  W().FirstTurn->Item(0), W().Board,   W().Memo1};
  // The key goes to whatever has the focus at that moment. A wrong stop ends the test, because the
  // ones after it would be shifted too.
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next)
        << "focus went to " << QApplication::focusWidget()->metaObject()->className();
  }
  // Once there is a move to redo, its button takes its place after the move list.
  Play({"a8-b7"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  W().movelist->setFocus();
  QTest::keyClick(W().movelist, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), W().RedoBtn);
  QTest::keyClick(W().RedoBtn, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), W().SaveBtn);
  // Tabbing through the text controls types nothing into them.
  EXPECT_EQ(W().Memo1->toPlainText(), HelpText());
  EXPECT_TRUE(W().movelist->toPlainText().isEmpty());
  // A radio group is one stop, at its selected item.
  ChooseItem(W().Foxgrp, 2);
  W().ResetBtn->setFocus();
  QTest::keyClick(W().ResetBtn, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), W().Foxgrp->Item(2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), W().UndoBtn);
  // Shift+Tab reaches a widget as Key_Backtab. Going back also has to land on the selected item,
  // not on the group's first or last.
  QTest::keyClick(W().UndoBtn, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), W().Foxgrp->Item(2));
}

TEST_F(TWindowTest, FooterIsACentredBlueLinkAlongTheBottomEdge) {
  TFooter* footer = W().StaticText1;
  EXPECT_EQ(footer->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(footer->font().underline());
  EXPECT_EQ(footer->font().family(), MsSansSerifFace);
  EXPECT_EQ(footer->font().pixelSize(), 13);
  EXPECT_EQ(TextColour(footer), QColor(0, 0, 255));
  EXPECT_EQ(footer->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(footer->text().isEmpty());

  Play({"a8-b7"});
  const TGameSnapshot before = Snapshot();
  QTest::mouseClick(footer, Qt::LeftButton);
  ASSERT_EQ(Fake.Urls.size(), 1);
  EXPECT_EQ(Fake.Urls[0], QUrl(QString::fromLatin1(HomePageUrl)));
  EXPECT_TRUE(Fake.Urls[0].isValid());
  EXPECT_TRUE(Fake.Urls[0].scheme().startsWith("http"));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Fake.Messages.isEmpty());
}

TEST_F(TWindowTest, ResizingMovesNothingButTheFooter) {
  Play({"a8-b7"});
  std::vector<std::pair<QWidget*, QRect>> placed;
  // findChildren goes down the whole tree, so the board, the pieces and the radio items are
  // covered too. The footer and anything inside it are left out, as the footer does move.
  for (QWidget* w : W().Content->findChildren<QWidget*>())
    if (w != W().StaticText1 && !W().StaticText1->isAncestorOf(w))
      placed.push_back({w, w->geometry()});
  // The window may be taller than its content area; adding the difference makes the content area
  // exactly the size asked for.
  const int extra = W().height() - W().Content->height();
  // Grows first and then returns to the laid-out size. At 1200 by 800 the footer has to be at y
  // 780 and 1200 wide.
  for (QSize size : {QSize(1200, 800), QSize(ClientWidth, ClientHeight)}) {
    W().resize(size.width(), size.height() + extra);
    QCoreApplication::processEvents();
    ASSERT_EQ(W().Content->size(), size);
    EXPECT_EQ(W().StaticText1->geometry(), QRect(0, size.height() - 20, size.width(), 20));
    for (const auto& [w, geometry] : placed)
      EXPECT_EQ(w->geometry(), geometry) << w->metaObject()->className();
  }
  W().showMaximized();
  QCoreApplication::processEvents();
  const QSize maximised = W().Content->size();
  EXPECT_EQ(W().StaticText1->geometry(), QRect(0, maximised.height() - 20, maximised.width(), 20));
  for (const auto& [w, geometry] : placed)
    EXPECT_EQ(w->geometry(), geometry) << w->metaObject()->className();
  // The squares are sized once, at set-up; a larger window must leave them at 51.
  EXPECT_EQ(W().CellSize(), 51);
  EXPECT_TRUE(ControlsMatchGame());
  // The game plays on as before.
  Play({"b1-a2"});
  EXPECT_TRUE(ControlsMatchGame());
}

// A second set-up would bring another board and more pieces, or a fresh game. Hence a finished
// game with a tally of 1 is put in the window first.
TEST_F(TWindowTest, LaterActivationsRepeatNoSetUp) {
  Play(FoxWinGame);
  const TGameSnapshot before = Snapshot();
  TBoard* board = W().Board;
  // Without a parent this is a window of its own. It takes the activation from the main window, so
  // that activateWindow below brings about a real second one.
  QWidget other;
  other.resize(200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.hide();
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  EXPECT_EQ(W().Board, board);
  EXPECT_EQ(W().Content->findChildren<TBoard*>().size(), 1);
  EXPECT_EQ(W().Board->Client()->findChildren<TPiece*>().size(), NbrPieces);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().FoxWins(), 1);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 1 game");
}

TEST_F(TWindowTest, KeyPreviewSeesTheCharacterBeforeTheHelpText) {
  Play({"a8-b7"});
  W().Memo1->setFocus();
  W().Memo1->moveCursor(QTextCursor::Start);
  QStringList order;
  // The undo changes the move list and the letter changes Memo1, so the order of these signals
  // tells which came first. Just the ends of the record are compared, since one change may signal
  // more than once.
  QObject::connect(W().movelist, &QPlainTextEdit::textChanged, [&] { order << "movelist"; });
  QObject::connect(W().Memo1, &QPlainTextEdit::textChanged, [&] { order << "Memo1"; });
  TypeChar(W().Memo1, 'u');
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(W().Memo1->toPlainText(), "u" + HelpText());
  ASSERT_FALSE(order.isEmpty());
  EXPECT_EQ(order.front(), "movelist");
  EXPECT_EQ(order.back(), "Memo1");
  // Any other character only reaches the control.
  const TGameSnapshot before = Snapshot();
  TypeChar(W().Memo1, 'x');
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(W().Memo1->toPlainText(), "ux" + HelpText());
}

// A square takes 51 pixels, 50 for the cell and 1 for the grid line. There is no line after the
// last cell, so the client is 8 * 51 - 1 = 407 wide; a frame of 2 on both sides makes 411. The
// board begins at 372, one square to the right of 321, where Memo1 ends.
TEST_F(TWindowTest, BoardGeometryOfTheLaidOutWindow) {
  EXPECT_EQ(W().CellSize(), 51);
  EXPECT_EQ(W().Board->geometry(), QRect(372, 51, 411, 411));
  EXPECT_EQ(W().ColW(), 50);
  EXPECT_EQ(W().RowH(), 50);
  EXPECT_EQ(W().Board->DefaultColWidth(), 50);
  EXPECT_EQ(W().Board->DefaultRowHeight(), 50);
  EXPECT_EQ(W().Board->Client()->geometry(), QRect(2, 2, 407, 407));
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r)
      ASSERT_EQ(W().Board->CellRect(c, r), QRect(51 * c, 51 * r, 50, 50)) << c << "," << r;
  // The fox on a8 is in row 7: 7 * 51 + 8 = 365, and 50 - 8 - 4 = 38 pixels remain for it. A hound
  // on b1 starts at 51 + 3 = 54 and gets 50 - 3 - 3 = 44.
  EXPECT_EQ(PieceCtl(0)->geometry(), QRect(8, 365, 38, 38));
  EXPECT_EQ(PieceCtl(1)->geometry(), QRect(54, 3, 44, 44));
  for (int n = 2; n < NbrPieces; ++n) EXPECT_EQ(PieceCtl(n)->size(), QSize(44, 44));
  for (int n = 0; n < NbrPieces; ++n) EXPECT_EQ(PieceCtl(n)->parentWidget(), W().Board->Client());
  // Points beyond the last cell belong to none.
  EXPECT_EQ(W().Board->MouseToCell({51, 10}), (TSquare{1, 0}));
  // Column 7 covers 357 to 406, so 406 is the last pixel inside and 407 is beyond the board.
  EXPECT_EQ(W().Board->MouseToCell({406, 406}), (TSquare{7, 7}));
  EXPECT_EQ(W().Board->MouseToCell({407, 10}), (TSquare{-1, -1}));
  EXPECT_EQ(W().Board->MouseToCell({-1, 10}), (TSquare{-1, -1}));
}

class TSizedWindowTest : public TWindowTest {
 protected:
  // The fixture's SetUp reads this flag, and GoogleTest runs the constructor before SetUp, so no
  // window is opened yet.
  TSizedWindowTest() { OpenAtStart = false; }
};

// Making the form is not enough: the board and the real label texts come with the first
// activation. Until then the layout's own texts show, and a reset has to do nothing, as there is
// no board to work on.
TEST_F(TSizedWindowTest, BeforeItsFirstActivationTheWindowShowsItsLayout) {
  Form = std::make_unique<TForm1>();
  EXPECT_EQ(W().Board, nullptr);
  EXPECT_FALSE(W().SetUpDone());
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox wins");
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound Wins");
  EXPECT_EQ(W().TurnLbl->text(), "TurnLbl");
  EXPECT_EQ(W().movelist->toPlainText(), "\n");
  W().ResetBtnClick();  // nothing to reset yet
  EXPECT_EQ(W().TurnLbl->text(), "TurnLbl");
  W().show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_TRUE(W().SetUpDone());
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 0 games");
  EXPECT_TRUE(W().movelist->toPlainText().isEmpty());
  EXPECT_TRUE(ControlsMatchGame());
}

// The window keeps at least its laid-out size, so asked for a smaller one
// it lays the board out as at its own size, and cannot be shrunk later.
TEST_F(TSizedWindowTest, AWindowAskedSmallerKeepsItsLaidOutSize) {
  // Asks for 12 pixels less than the laid-out 536. The footer at 516 shows that the full height
  // was kept.
  Open(QSize(954, 524));
  EXPECT_EQ(W().Content->size(), QSize(ClientWidth, ClientHeight));
  EXPECT_EQ(W().StaticText1->y(), 516);
  EXPECT_EQ(W().CellSize(), 51);
  EXPECT_EQ(W().minimumSize(), QSize(ClientWidth, W().height()));
  const QSize laidOut = W().size();
  W().resize(600, 300);
  EXPECT_EQ(W().size(), laidOut);
  EXPECT_TRUE(ControlsMatchGame());
}

// The laid-out width, 962 with the frame, allows squares of 64 pixels.
TEST_F(TSizedWindowTest, WidthLimitsTheSquaresOnlyFromAFooterAt650) {
  struct TCase {
    int FooterTop;
    int CellSize;
  };
  // The expected size is a tenth of the footer's top, rounded down: 635 gives 63, 645 and 649 give
  // 64. From 650 on the height would allow 65 and more, but the width holds it at 64.
  for (TCase c : {TCase{635, 63}, TCase{645, 64}, TCase{649, 64}, TCase{650, 64}, TCase{700, 64}}) {
    SCOPED_TRACE(c.FooterTop);
    Open(QSize(954, c.FooterTop + 20));
    ASSERT_EQ(W().StaticText1->y(), c.FooterTop);
    EXPECT_EQ(W().CellSize(), c.CellSize);
    EXPECT_EQ(W().Board->geometry(),
              QRect(321 + c.CellSize, c.CellSize, 8 * c.CellSize + 3, 8 * c.CellSize + 3));
    EXPECT_EQ(W().ColW(), c.CellSize - 1);
    EXPECT_TRUE(ControlsMatchGame());
    // This window has to go before the next Open, which would otherwise build the new form while
    // the old one still exists.
    Form.reset();
  }
}

// The window as a player sees it.
class TPixelTest : public TWindowTest {
 protected:
  // At reads the stored image, not the screen, so a test has to grab again after anything that
  // changes the picture.
  void Grab() { Image = W().grab().toImage(); }
  QColor At(TSquare sq, QPoint inCell) const {
    // Cell coordinates become window coordinates, because the image is of the whole window. Values
    // outside 0 to 49 reach the grid lines next to the cell.
    const QPoint p =
        W().Board->Client()->mapTo(&W(), W().Board->CellRect(sq.X, sq.Y).topLeft() + inCell);
    return Image.pixelColor(p);
  }
  // Pixels of the top-left corner of a square that differ from the square.
  int MarkedPixels(TSquare sq) const {
    // Sampled outside the 20 by 16 corner scanned below, so on an empty square this is its bare
    // colour with or without a label.
    const QColor square = At(sq, {25, 25});
    int marked = 0;
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 16; ++y)
        if (At(sq, {x, y}) != square) ++marked;
    return marked;
  }
  QImage Image;
};

TEST_F(TPixelTest, SquaresAndPiecesHaveTheirColours) {
  Grab();
  const QColor silver(192, 192, 192), grey(128, 128, 128);
  // A square is grey where column plus row, both from 0, is odd: a1 is 0 + 0, silver; a2 is 0 + 1,
  // grey; h8 is 7 + 7, silver.
  EXPECT_EQ(At(Sq("a1"), {25, 25}), silver);
  EXPECT_EQ(At(Sq("a2"), {25, 25}), grey);
  EXPECT_EQ(At(Sq("c3"), {1, 1}), silver);
  EXPECT_EQ(At(Sq("h8"), {49, 49}), silver);
  // The fox's other starting squares are grey.
  for (const char* name : {"c8", "e8", "g8"}) EXPECT_EQ(At(Sq(name), {25, 25}), grey) << name;
  // A piece is filled with its side's colour, and its square shows around it.
  EXPECT_EQ(At(Sq("a8"), {27, 27}), QColor(255, 0, 0));
  for (const char* name : {"b1", "d1", "f1", "h1"}) {
    EXPECT_EQ(At(Sq(name), {25, 25}), QColor(0, 0, 0)) << name;
    EXPECT_EQ(At(Sq(name), {1, 1}), grey) << name;
    EXPECT_EQ(At(Sq(name), {4, 4}), grey) << name << ": a circle leaves its corners free";
  }
  EXPECT_EQ(At(Sq("a8"), {5, 5}), grey);
  // The fox is a rounded square: well inside its corner is already red.
  EXPECT_EQ(At(Sq("a8"), {12, 12}), QColor(255, 0, 0));
  // Across and down the middle of each piece: square, black outline, fill,
  // outline, square. The fox keeps 8 pixels left and above, 4 right and below;
  // a hound 3 on every side.
  struct TEdge {
    const char* Square;
    int Before, First, Last, After;  // cell coordinates along the middle line
    QColor Fill;
  };
  const QColor black(0, 0, 0);
  // First and Last follow from inset and size: the fox covers 8 to 8 + 38 - 1 = 45, a hound 3 to 3
  // + 44 - 1 = 46. Outline and fill are both black for the hound, so there the test shows where
  // the black begins and ends.
  for (const TEdge& e :
       {TEdge{"a8", 7, 8, 45, 46, QColor(255, 0, 0)}, TEdge{"d1", 2, 3, 46, 47, black}}) {
    SCOPED_TRACE(e.Square);
    const TSquare sq = Sq(e.Square);
    const int mid = (e.First + e.Last) / 2;
    for (bool across : {true, false}) {
      auto at = [&](int v) { return At(sq, across ? QPoint(v, mid) : QPoint(mid, v)); };
      EXPECT_EQ(at(e.Before), grey);
      EXPECT_EQ(at(e.First), black);
      EXPECT_EQ(at(e.First + 2), e.Fill);
      EXPECT_EQ(at(e.Last - 2), e.Fill);
      EXPECT_EQ(at(e.Last), black);
      EXPECT_EQ(at(e.After), grey);
    }
  }
  // Grid lines between the squares.
  EXPECT_EQ(At(Sq("a1"), {50, 10}), silver);
  // Minus 1 is the pixel left of the cell, x 50 on the board, which is the line between columns a
  // and b.
  EXPECT_EQ(At(Sq("b2"), {-1, 10}), silver);
  EXPECT_EQ(MarkedPixels(Sq("a1")), 0);
}

TEST_F(TPixelTest, GridLinesAreSilverAndNoWhiteBoardShows) {
  Grab();
  QWidget* client = W().Board->Client();
  ASSERT_EQ(client->size(), QSize(407, 407));
  const QPoint origin = client->mapTo(&W(), QPoint(0, 0));
  int white = 0, offGrid = 0;
  for (int x = 0; x < 407; ++x)
    for (int y = 0; y < 407; ++y) {
      const QColor colour = Image.pixelColor(origin + QPoint(x, y));
      if (colour == QColor(255, 255, 255)) ++white;
      // Cells begin at multiples of 51 and are 50 wide, so a remainder of 50 is a grid line: 50,
      // 101 and so on to 356.
      if ((x % 51 == 50 || y % 51 == 50) && colour != QColor(192, 192, 192)) ++offGrid;
    }
  EXPECT_EQ(white, 0);
  EXPECT_EQ(offGrid, 0) << "grid line pixels that are not silver";
  // The window's background is the button face.
  EXPECT_EQ(Image.pixelColor(W().Content->mapTo(&W(), QPoint(600, 20))),
            W().Content->palette().color(QPalette::Button));
}

TEST_F(TPixelTest, ShowLabelsPutsTheNamesOnAllSquaresAndTakesThemOff) {
  const QPoint box(W().ShowLabels->height() / 2, W().ShowLabels->height() / 2);
  std::vector<TSquare> empty;
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r)
      if (G().Cell(c, r) == EmptyCell) empty.push_back({c, r});
  ASSERT_EQ(empty.size(), 59u);

  QTest::mouseClick(W().ShowLabels, Qt::LeftButton, {}, box);
  ASSERT_TRUE(W().ShowLabels->isChecked());
  Grab();
  // Where the text is: pixels well darker than the square, in its corner.
  auto ink = [&](TSquare sq, int width) {
    // The limit depends on the square: on grey, 128, a pixel counts as ink below 80, on silver,
    // 192, below 144.
    const int square = At(sq, {30, 30}).lightness();
    std::vector<bool> mask;
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < 16; ++y) mask.push_back(At(sq, {x, y}).lightness() < square - 48);
    return mask;
  };
  for (TSquare sq : empty) {
    EXPECT_GT(MarkedPixels(sq), 5) << SquareName(sq);
    EXPECT_EQ(At(sq, {30, 30}), (sq.X + sq.Y) % 2 ? QColor(128, 128, 128) : QColor(192, 192, 192))
        << "the label has no box of its own";
  }
  // Every square has its own name, and squares of one column share the
  // letter at the left, so columns and rows are not swapped.
  std::vector<std::vector<bool>> names, letters;
  for (TSquare sq : empty) {
    names.push_back(ink(sq, 20));
    letters.push_back(ink(sq, 3));
  }
  for (std::size_t i = 0; i < empty.size(); ++i)
    for (std::size_t j = i + 1; j < empty.size(); ++j) {
      const TSquare a = empty[i], b = empty[j];
      EXPECT_NE(names[i], names[j]) << SquareName(a) << " and " << SquareName(b) << " look alike";
      // Rows an even number apart in one column have the same square colour. Between grey and
      // silver the blended edges of the text would differ, and so could the masks.
      if (a.X == b.X && (a.Y - b.Y) % 2 == 0) {  // same column, same square colour
        EXPECT_EQ(letters[i], letters[j]) << SquareName(a) << " and " << SquareName(b);
      }
    }
  // The pieces cover the labels under them; the fox leaves its square's corner free.
  EXPECT_GT(MarkedPixels(Sq("a8")), 5);

  QTest::mouseClick(W().ShowLabels, Qt::LeftButton, {}, box);
  ASSERT_FALSE(W().ShowLabels->isChecked());
  Grab();
  for (TSquare sq : empty) EXPECT_EQ(MarkedPixels(sq), 0) << SquareName(sq);
}

TEST_F(TPixelTest, ClickingAnEmptySquareOrFocusingTheBoardChangesNothingOnScreen) {
  QWidget* client = W().Board->Client();
  const QImage before = W().Board->grab().toImage();
  // One silver and one grey square, both empty at the start. Neither a selection nor a focus mark
  // may appear.
  QTest::mouseClick(client, Qt::LeftButton, {}, SquareCentre(Sq("c3")));
  QTest::mouseClick(client, Qt::LeftButton, {}, SquareCentre(Sq("b2")));
  W().Board->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), W().Board);
  EXPECT_TRUE(W().Board->grab().toImage() == before);
  EXPECT_EQ(G().MoveCount(), 0);
}

TEST_F(TWindowTest, ChoosingAFoxColumnOrFirstMoverStartsAFreshGame) {
  Play({"a8-b7", "b1-c2"});
  // Index 2 is the item 4, that is column e. Moves were made first so that the fresh game can be
  // told from the old one.
  ChooseItem(W().Foxgrp, 2);
  ASSERT_EQ(W().Foxgrp->ItemIndex(), 2);
  EXPECT_EQ(G().Piece(0).Square, Sq("e8"));
  EXPECT_EQ(G().MoveCount(), 0);
  ChooseItem(W().FirstTurn, 1);
  ASSERT_EQ(W().FirstTurn->ItemIndex(), 1);
  EXPECT_EQ(G().Piece(0).Square, Sq("e8"));
  EXPECT_EQ(G().Cell(Sq("e8")), 0);
  const char* hounds[] = {"b1", "d1", "f1", "h1"};
  for (int n = 1; n < NbrPieces; ++n) {
    EXPECT_EQ(G().Piece(n).Square, Sq(hounds[n - 1]));
    EXPECT_EQ(G().Cell(Sq(hounds[n - 1])), n);
  }
  EXPECT_TRUE(ControlsMatchGame());  // and so "-1" in the other 59 cells
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(TextColour(W().TurnLbl), QColor(0, 0, 0));
  EXPECT_TRUE(MoveListLines().isEmpty());
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  EXPECT_EQ(PieceCtl(0)->Shape(), TShapeType::RoundSquare);
  for (int n = 1; n < NbrPieces; ++n) EXPECT_EQ(PieceCtl(n)->Shape(), TShapeType::Circle);
}

// Both items are already selected, so a click changes no choice and must not start a new game; the
// two moves would be lost otherwise.
TEST_F(TWindowTest, ChoosingTheSelectedItemChangesNothing) {
  Play({"a8-b7", "b1-c2"});
  const TGameSnapshot before = Snapshot();
  ChooseItem(W().Foxgrp, 0);
  ChooseItem(W().FirstTurn, 0);
  EXPECT_EQ(Snapshot(), before);
  // The Reset button does start again, and keeps the tallies.
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 0 games");
}

TEST_F(TWindowTest, TurnLabelNamesTheSideToMoveInItsColour) {
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");
  EXPECT_EQ(TextColour(W().TurnLbl), QColor(255, 0, 0));
  Play({"a8-b7"});
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(TextColour(W().TurnLbl), QColor(0, 0, 0));
  EXPECT_EQ(W().TurnLbl->size(), W().TurnLbl->sizeHint());
  Play({"b1-a2"});
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");
  EXPECT_EQ(TextColour(W().TurnLbl), QColor(255, 0, 0));
  // The colour reaches the screen.
  const QImage label = W().TurnLbl->grab().toImage();
  // One pure red pixel is enough, as the smoothed edges of letters are blends. The palette check
  // alone would pass even if the colour were not painted.
  bool red = false;
  for (int x = 0; x < label.width() && !red; ++x)
    for (int y = 0; y < label.height() && !red; ++y)
      red = label.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST_F(TWindowTest, TallyLabelsCountGameAndGames) {
  Play(FoxWinGame);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 1 game");
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 0 games");
  EXPECT_EQ(W().FoxWinLbl->size(), W().FoxWinLbl->sizeHint());
  // Undo leaves the tally, and redoing the winning move counts it again, so one game gives 2 here.
  // The reset below keeps that number.
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 2 games");
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Play(HoundsWinGame);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 2 games");
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 1 game");
  EXPECT_EQ(W().HoundsWinLbl->size(), W().HoundsWinLbl->sizeHint());
}

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

// A screen reader can pick a menu item before the window's first
// activation has made the board: nothing that needs the board may crash.
TEST(TWindowBeforeItsBoard, MenuItemsThatNeedTheBoardWaitForIt) {
  // Not shown, so no activation comes and Board stays null while the actions are triggered.
  TForm1 form;
  ASSERT_EQ(form.Board, nullptr);
  for (QAction* action : {form.MainMenu->ShowLabelsAct, form.Analysis->ReviewGameAct,
                          form.Analysis->PuzzlesAct, form.MainMenu->HowToPlayAct})
    action->trigger();
  EXPECT_EQ(form.Board, nullptr);
  // An action may have opened a window of its own; it is closed here so that it does not stay open
  // for later tests.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &form && w->isVisible()) w->close();
}

}  // namespace
}  // namespace tarnvale

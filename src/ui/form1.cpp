/*
 * Builds the main window and joins its controls to the game state. The constructor lays out the
 * fixed controls, while board and pieces wait for the first activation, when FormActivate creates
 * them and starts a game. Buttons, keys and drops change GameState, which calls back through the
 * view methods at the end to update move list, pieces and labels. The analysis controller is told
 * of placements, drops and history steps, so the computer can answer or hold back. Some handlers
 * run the event loop midway, so others can be entered before they return.
 */
#include "form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "accessible_names.h"
#include "analysis_controller.h"
#include "app_icon.h"
#include "app_style.h"
#include "board.h"
#include "footer.h"
#include "help_text.h"
#include "main_menu.h"
#include "move_list_file.h"
#include "move_list_memo.h"
#include "piece.h"
#include "piece_drag.h"
#include "radio_group.h"
#include "windows_faces.h"

namespace tarnvale {

std::chrono::milliseconds TForm1::RewindPause = TForm1::RewindPauseDefault;
const char* const TForm1::HomePageUrl = "https://tarnvale.example.org/";

namespace {

const QColor LightColor(192, 192, 192);
const QColor DarkColor(128, 128, 128);

QLabel* AutoSizeLabel(QWidget* parent, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QPushButton* Button(QWidget* parent, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  return button;
}

// A line from a file, shown safely in a message.
QString Printable(const std::string& line) {
  // Latin-1 gives one character per byte, so cutting at 40 bytes cannot split a character.
  QString text = QString::fromLatin1(line.substr(0, 40));
  for (QChar& ch : text)
    if (!ch.isPrint()) ch = QChar('?');
  // The length of the original line decides: 40 bytes appear in full, while 41 lose the last one
  // and gain the dots.
  return line.size() > 40 ? text + QStringLiteral("...") : text;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  // The style goes in before any control is made, so they are all built under it.
  TAppStyle::Install();
  // A steady caret: a blinking one would wake the program twice a second
  // for as long as it sits idle with the help text focused.
  QApplication::setCursorFlashTime(0);
  setWindowTitle(QStringLiteral("Tarnvale V2.3"));
  setWindowIcon(AppIcon());
  const QFont face = WindowsFace(QStringLiteral("Arial"), 13);
  setFont(face);
  // Dialogs and menus in the window's face too: one face for the whole
  // program, and only one to load at start.
  QApplication::setFont(face);
  LabelFace = WindowsFace(QStringLiteral("MS Sans Serif"), 11);
  CreateControls();
  NameControls(*this);
  MainMenu = new TMainMenu(*this);
  // The controller is handed the menu, so the menu has to exist first.
  Analysis = new TAnalysisController(*this, *MainMenu);
  // The bar sits above the content area, which keeps its laid-out size.
  const int height = ClientHeight + MainMenu->Height();
  resize(ClientWidth, height);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(ClientWidth / 2, height / 2));
  // The filter sits on the application because key presses go to the focused control, and the
  // window has to see them before that.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  // The game state must not call back into a window whose controls are being destroyed.
  GameState.SetView(nullptr);
}

void TForm1::CreateControls() {
  Content = new QWidget(this);
  Content->setAutoFillBackground(true);
  QPalette face = Content->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  Content->setPalette(face);
  setCentralWidget(Content);
  // Resizes of the content area reach eventFilter this way, which keeps the footer at the bottom.
  Content->installEventFilter(this);

  Memo1 = new QPlainTextEdit(Content);
  Memo1->setGeometry(16, 16, 305, 313);
  Memo1->setPlainText(HelpText());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);  // Tab walks the tab order, as in every form
  QPalette paper = Memo1->palette();
  paper.setColor(QPalette::Base, QColor(255, 255, 221));
  Memo1->setPalette(paper);

  StaticText1 = new TFooter(
      QStringLiteral("Tarnvale 2.3, the game of the fox and the hounds: visit our home page"),
      Content);
  StaticText1->setGeometry(0, 516, 954, 20);
  connect(StaticText1, &TFooter::Clicked, this, &TForm1::StaticText1Click);

  ResetBtn = Button(Content, QStringLiteral("Reset"), {432, 480, 75, 25});
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);

  // ResetBtnClick reads the chosen text back as a number, so the items must stay numeric: index 2
  // is "4" and gives column 4.
  Foxgrp = new TRadioGroup(Content, QStringLiteral("Initial Fox column"), {"0", "2", "4", "6"}, 1);
  Foxgrp->setGeometry(32, 344, 113, 105);
  // The first choice is made before the signal is connected, so it cannot start a reset here.
  Foxgrp->SetItemIndex(0);
  connect(Foxgrp, &TRadioGroup::Clicked, this, &TForm1::ResetBtnClick);

  UndoBtn = Button(Content, QStringLiteral("Undo"), {592, 480, 75, 25});
  connect(UndoBtn, &QPushButton::clicked, this, &TForm1::UndoBtnClick);

  ShowLabels = new QCheckBox(QStringLiteral("Show board labels"), Content);
  ShowLabels->setGeometry(176, 352, 145, 17);
  connect(ShowLabels, &QCheckBox::clicked, this, &TForm1::ShowLabelsClick);

  movelist = new TMoveListMemo(Content);
  movelist->setGeometry(816, 80, 105, 417);
  movelist->setPlainText(QStringLiteral("\n"));
  connect(movelist, &TMoveListMemo::Clicked, this, &TForm1::movelistClick);

  RedoBtn = Button(Content, QStringLiteral("Redo"), {696, 480, 75, 25});
  connect(RedoBtn, &QPushButton::clicked, this, &TForm1::RedoBtnClick);

  SaveBtn = Button(Content, QStringLiteral("Save current board"), {176, 384, 121, 25});
  connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);

  Loadbtn = Button(Content, QStringLiteral("Load saved board"), {176, 416, 121, 25});
  connect(Loadbtn, &QPushButton::clicked, this, &TForm1::LoadbtnClick);

  FirstTurn = new TRadioGroup(Content, QStringLiteral("First Move"), {"Fox", "Hounds"}, 2);
  FirstTurn->setGeometry(176, 464, 161, 41);
  FirstTurn->SetItemIndex(0);
  connect(FirstTurn, &TRadioGroup::Clicked, this, &TForm1::FirstTurnClick);

  FoxWinLbl = AutoSizeLabel(Content, QStringLiteral("Fox wins"), 32, 464);
  HoundsWinLbl = AutoSizeLabel(Content, QStringLiteral("Hound Wins"), 32, 488);
  TurnLbl = AutoSizeLabel(Content, QStringLiteral("TurnLbl"), 432, 16);
  Label1 = new QLabel(
      QStringLiteral("Moves listed below. Click an entry to restore board to before that move"),
      Content);
  Label1->setGeometry(816, 8, 125, 65);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  StaticText1->setFocusPolicy(Qt::NoFocus);
  // Each entry is linked to the one before it. The board does not exist yet and is put after
  // FirstTurn in CreateBoard.
  QWidget* order[] = {Memo1,    ResetBtn, Foxgrp,  UndoBtn, ShowLabels,
                      movelist, RedoBtn,  SaveBtn, Loadbtn, FirstTurn};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Memo1->setFocus();

  const QStringList filters = {QStringLiteral("Text files (*,txt) (*.txt)"),
                               QStringLiteral("All files (*,*) (*)")};
  // The start folder stays empty until FormActivate fills it in. The last value, 0, selects the
  // text filter.
  OpenDialog1 = {false,
                 QStringLiteral("Select a saved board to reload "),
                 QStringLiteral("txt"),
                 filters,
                 {},
                 {},
                 0};
  SaveDialog1 = {
      true, QStringLiteral("Save board moves as text file"), QStringLiteral("txt"), filters, {}, {},
      0};
}

bool TForm1::event(QEvent* event) {
  // SetUp limits this to the first activation; coming back to the window later leaves the game
  // alone.
  if (event->type() == QEvent::WindowActivate && !SetUp) FormActivate();
  // Without a window manager nothing activates a new window; ask for it.
  if (event->type() == QEvent::Show && !SetUp)
    QTimer::singleShot(0, this, [this] { activateWindow(); });
  return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Content && event->type() == QEvent::Resize) {
    // The footer is the one control anchored to the bottom edge.
    StaticText1->setGeometry(0, Content->height() - StaticText1->height(), Content->width(),
                             StaticText1->height());
  } else if (event->type() == QEvent::KeyPress) {
    // Key preview: the window sees a typed character once, before the
    // focused control, and the control still gets it.
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    // Shortcuts such as Ctrl+U belong to the controls and menus and must not count as a typed U.
    const bool chord =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QWidget* target = focus ? focus : this;
    // An unhandled key is offered to parent widgets in turn and would pass this filter again, so
    // it counts only where it is first delivered. The ancestor test leaves out keys typed in
    // dialogs, which are windows of their own. Keys without text, such as the arrows, fail the
    // length test.
    if (watched == target && (target == this || isAncestorOf(target)) && key->text().size() == 1 &&
        !chord) {
      QChar ch = key->text().front();
      FormKeyPress(ch);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A rewind that is running in movelistClick looks at this flag after every step and stops.
  Closing = true;
  TPieceDrag::Cancel();
  QMainWindow::closeEvent(event);
}

void TForm1::FormActivate() {
  // This is set before the work starts because ShowWinCounts processes events, and another
  // activation arriving there would build a second board.
  SetUp = true;
  CreateBoard();
  CreatePieces();
  // Shown once, pieces and all: each control shown on its own in an active
  // window asks the display server where the pointer is, and waits.
  Board->show();
  GameState.ClearWinCounts();
  ShowWinCounts();
  movelist->clear();
  // Both dialogs start in the program's folder until a file has been chosen.
  const QString folder = QCoreApplication::applicationDirPath() + '/';
  OpenDialog1.InitialDir = folder;
  SaveDialog1.InitialDir = folder;
}

void TForm1::CreateBoard() {
  Board = new TBoard(Content);
  // The layout's outer width (962) counts a 4-pixel frame each side; where
  // the platform draws a thinner frame or none, the laid-out width holds.
  const int outerWidth = std::max(frameGeometry().width(), width() + 8);
  // A cell is a tenth of the room right of the help text or above the footer, whichever is less.
  // With an outer width of 962 and the help ending at 321, a is 641 / 10 = 64; with the footer at
  // 516, b is 51, so cells are 51 pixels.
  const int a = (outerWidth - (Memo1->x() + Memo1->width())) / 10;
  const int b = StaticText1->y() / 10;
  CellSizePx = b < a ? b : a;
  Board->setGeometry(Memo1->x() + Memo1->width() + CellSizePx, CellSizePx, NbrCols * CellSizePx + 3,
                     NbrRows * CellSizePx + 3);
  // Integer division drops the 3 spare pixels if there are more than three columns, so a cell size
  // of 51 gives a width of 50.
  ColWPx = Board->width() / NbrCols - 1;
  RowHPx = Board->height() / NbrRows - 1;
  Board->SetDefaultCellSize(ColWPx, RowHPx);
  Board->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
    DrawCell(p, c, r, rect);
  };
  Board->OnDragOver = [this](TPiece* s, int x, int y, bool& accept) {
    BoardDragOver(s, x, y, accept);
  };
  Board->OnDragDrop = [this](TPiece* s, int x, int y) { BoardDragDrop(s, x, y); };
  // This completes the tab order, which CreateControls could take only as far as FirstTurn.
  setTabOrder(FirstTurn, Board);
}

void TForm1::CreatePieces() {
  // The fox is made smaller than the hounds, 12 pixels under the cell size against 6. PiecePlaced
  // has insets of its own for the two, so sizes and insets must be changed together.
  PieceControls[0] = new TPiece(Board->Client(), GameState, 0, QSize(ColWPx - 12, RowHPx - 12));
  for (int i = 1; i < NbrPieces; ++i)
    PieceControls[static_cast<std::size_t>(i)] =
        new TPiece(Board->Client(), GameState, i, QSize(ColWPx - 6, RowHPx - 6));
  // The view is attached once the pieces exist and before the reset, so that the first placements
  // reach PiecePlaced and find their controls.
  GameState.SetView(this);
  ResetBtnClick();
}

void TForm1::ResetBtnClick() {
  if (!PieceControls[0]) return;  // no board before the set-up
  // A drag begun in the old game must not end as a move in the new one.
  TPieceDrag::Cancel();
  // The fox column comes from the item's text, the side that begins from the item's index: 0 is
  // Fox and 1 is Hounds.
  GameState.Reset(Foxgrp->ItemText(Foxgrp->ItemIndex()).toInt(), FirstTurn->ItemIndex());
  for (TPiece* piece : PieceControls) {
    piece->SetShape(piece->Number() == 0 ? TShapeType::RoundSquare : TShapeType::Circle);
    piece->show();
  }
  // This comes last, so a computer that has the first move sees the finished starting position.
  if (Analysis) Analysis->PlayerMoved();  // a new game
}

void TForm1::FirstTurnClick() {
  ResetBtnClick();
}

void TForm1::FormKeyPress(QChar& key) {
  // Only ASCII is folded to upper case; other characters are compared as typed.
  const QChar upper = key.unicode() < 128 ? key.toUpper() : key;
  if (upper == QChar('U'))
    UndoBtnClick();
  else if (upper == QChar('R'))
    RedoBtnClick();
}

void TForm1::StaticText1Click() {
  Desktop().OpenUrl(QUrl(QString::fromLatin1(HomePageUrl)));
}

void TForm1::UndoBtnClick() {
  // The count is fetched once, before the first undo changes the position it depends on. One undo
  // can take back more than one move when the computer plays.
  const int steps = Analysis ? Analysis->UndoSteps() : 1;
  for (int i = 0; i < steps; ++i) GameState.UndoMove();
}

void TForm1::RedoBtnClick() {
  // The computer is told to hold back before the position changes, so it does not answer a
  // position that was merely stepped to.
  if (Analysis) Analysis->HistoryStepped();
  GameState.RedoMove();
}

void TForm1::movelistClick() {
  const int y = movelist->CaretLine();
  // Lines count from 0, so the last one with a move is MoveCount() - 1. A click below it, or on an
  // empty list, does nothing.
  if (y > GameState.MoveCount() - 1) return;
  if (Analysis) Analysis->HistoryStepped();
  // The count is taken before the loop because every undo shortens the list.
  const int n = movelist->LineCount();
  if (y <= n - 1) {
    for (int step = 0; step < n - y; ++step) {
      GameState.UndoMove();
      // The sleep makes the steps visible one by one. It blocks the thread, so the events handled
      // next are what repaint the board; input is handled there too.
      QThread::msleep(static_cast<unsigned long>(RewindPause.count()));
      QCoreApplication::processEvents();
      if (Closing) return;  // the window went away between two steps
    }
  }
  ShowTurn();
}

void TForm1::ShowLabelsClick() {
  // DrawCell reads the check box itself, so a repaint is enough.
  Board->Invalidate();
}

void TForm1::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  painter.fillRect(rect, (col + row) % 2 ? DarkColor : LightColor);
  // The tint covers the square's colour, and the label is drawn over both.
  if (Analysis) Analysis->DrawCell(painter, col, row, rect);
  if (!ShowLabels->isChecked()) return;
  painter.setFont(LabelFace);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(SquareName({col, row})));
}

void TForm1::BoardDragOver(TPiece* source, int x, int y, bool& accept) {
  // Refusal is the starting point, so the early return needs no answer of its own.
  accept = false;
  if (!source || source->Side() != GameState.Turn()) return;
  accept = GameState.CanMovePiece(source->Square(), Board->MouseToCell({x, y}));
}

void TForm1::BoardDragDrop(TPiece* source, int x, int y) {
  if (!source) return;
  PlayMove(source->Square(), Board->MouseToCell({x, y}));
  // The computer is told after the move is complete, since it chooses from the position it then
  // finds.
  if (Analysis) Analysis->PlayerMoved();
}

// A drop and the computer's move both come through here. PlayerMoved is left to the drop handler,
// so the computer's own move is not reported as the player's.
void TForm1::PlayMove(TSquare from, TSquare to) {
  GameState.MakeMove(GameState.Cell(from), to.X, to.Y);
  // A new move starts another line of play, to which the moves taken back earlier no longer
  // belong.
  GameState.ClearRedos();
}

void TForm1::SaveBtnClick() {
  const QStringList lines = movelist->Lines();
  if (lines.size() < 1) {
    Desktop().ShowMessage(this, QStringLiteral("No moves to save"), TMessageKind::Information);
    return;
  }
  if (!SaveDialog1.Execute(this)) return;
  std::vector<std::string> text;
  // The list is written as Latin-1, one byte per character, and Printable decodes lines in the
  // same way.
  for (const QString& line : lines) text.push_back(line.toLatin1().toStdString());
  const std::string bytes = JoinMoveLines(text);
  // Written aside and renamed over the old file only when complete.
  QSaveFile file(SaveDialog1.FileName);
  if (!file.open(QIODevice::WriteOnly)) {
    ShowError(QStringLiteral("Cannot create file %1").arg(SaveDialog1.FileName));
    return;
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.flush() ||  // commit() would put a short file in place of the old one
      !file.commit()) {
    // The partly written copy is dropped, and a file already under that name keeps its contents.
    file.cancelWriting();
    ShowError(QStringLiteral("Cannot write file %1").arg(SaveDialog1.FileName));
  }
}

void TForm1::LoadbtnClick() {
  if (!OpenDialog1.Execute(this)) return;
  const QString path = OpenDialog1.FileName;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowError(QStringLiteral("Cannot open file %1").arg(path));
    return;
  }
  // One byte beyond the limit is asked for: a file of exactly the limit passes, and a larger one
  // is recognised without being read whole.
  const QByteArray bytes = file.read(static_cast<qint64>(MaxMoveListBytes) + 1);
  if (file.error() != QFile::NoError) {
    ShowError(QStringLiteral("Cannot open file %1").arg(path));
    return;
  }
  if (static_cast<std::size_t>(bytes.size()) > MaxMoveListBytes) {
    ShowError(QStringLiteral("The file %1 is larger than 1 MiB and cannot be a saved move list. "
                             "The game was left as it was.")
                  .arg(path));
    return;
  }
  const auto lines = SplitMoveLines(std::string_view(bytes.constData(), bytes.size()));
  // The game is reset only after the file has been read and its size accepted, so the failures
  // above leave it untouched.
  ResetBtnClick();
  const TReplayResult result = ReplayMoveLines(GameState, lines);
  // An undo typed while a replayed win was shown took back a move that the
  // later lines have built on; nothing of it can be redone.
  GameState.ClearRedos();
  if (!result.Complete)
    ShowError(QStringLiteral("The file %1 stops being a move list at line %2, \"%3\": %4. "
                             "The moves before that line were replayed.")
                  // In one pass: a "%1" in the path or the line stays as it is.
                  .arg(path, QString::number(result.LineNumber), Printable(result.LineText),
                       QString::fromStdString(result.Reason)));
}

void TForm1::ShowError(const QString& text) {
  Desktop().ShowMessage(this, text, TMessageKind::Error);
}

void TForm1::MoveListAppend(const std::string& text) {
  movelist->AppendLine(QString::fromStdString(text));
}

void TForm1::MoveListDeleteLast() {
  movelist->DeleteLastLine();
}

void TForm1::MoveListClear() {
  movelist->clear();
}

void TForm1::PiecePlaced(int n) {
  TPiece* piece = PieceControls[static_cast<std::size_t>(n)];
  // A placement can arrive for a piece that has no control yet.
  if (!piece) return;
  const TSquare sq = GameState.Piece(n).Square;
  const QRect cell = Board->CellRect(sq.X, sq.Y);
  // A hound is 6 pixels smaller than the default cell, so 3 pixels leave it an even margin.
  const int inset = n == 0 ? 8 : 3;
  piece->move(cell.left() + inset, cell.top() + inset);
  piece->setAccessibleName(PieceName(*piece));
  if (Analysis) Analysis->PositionChanged();
}

void TForm1::ShowTurn() {
  const TRgb rgb = SideColors(GameState.Turn());
  QPalette colours = TurnLbl->palette();
  colours.setColor(QPalette::WindowText, QColor(rgb.R, rgb.G, rgb.B));
  TurnLbl->setPalette(colours);
  TurnLbl->setText(QString::fromLatin1(SideNames(GameState.Turn())) + QStringLiteral(" moves"));
  // The text differs in length between the sides, so the label is fitted again each time.
  TurnLbl->adjustSize();
}

void TForm1::ShowWinCounts() {
  // Only exactly 1 takes the singular; 0 gives "0 games".
  auto word = [](int wins) { return wins == 1 ? QStringLiteral("game") : QStringLiteral("games"); };
  FoxWinLbl->setText(
      QStringLiteral("Fox won %1 %2").arg(GameState.FoxWins()).arg(word(GameState.FoxWins())));
  FoxWinLbl->adjustSize();
  HoundsWinLbl->setText(QStringLiteral("Hound won %1 %2")
                            .arg(GameState.HoundWins())
                            .arg(word(GameState.HoundWins())));
  HoundsWinLbl->adjustSize();
  // The new counts are painted at once instead of when the caller is done. Other waiting events
  // run here as well, so callers must be in a state that allows it.
  QCoreApplication::processEvents();
}

void TForm1::AnnounceWinner(const std::string& message) {
  // The real message box runs its own event loop until it is closed, so keys and clicks can reach
  // this window's handlers while the game state is still waiting for this call to return.
  Desktop().ShowMessage(this, QString::fromStdString(message), TMessageKind::Information);
}

void TForm1::RedoChanged() {
  // The button is shown only while there is a move to redo.
  RedoBtn->setVisible(GameState.RedoCount() > 0);
}

}  // namespace tarnvale

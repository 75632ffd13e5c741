/*
 * Turns key presses on the board into cursor steps, pick-ups and moves, and puts the results into
 * words for a screen reader. An event filter on the board takes the keys; the same filter on the
 * pieces notices when a held one moves. Space works in two steps, first holding a piece, then
 * handing the move to the person's player, with the players' own rules deciding what is legal.
 * Changes of cursor, held piece or switch end in ShowMarks, which brings the two frames and the
 * board's description up to date. Nothing is attached until the board exists.
 */
#include "keyboard_play.h"

#include <QKeyEvent>
#include <QPainter>

#include "board.h"
#include "board_view.h"
#include "dark_squares.h"
#include "game_model.h"
#include "look.h"
#include "piece.h"
#include "players.h"
#include "translations.h"

namespace tarnvale {

// A frame around one cell, drawn above the pieces; the mouse goes through.
class TKeyboardPlay::TMark : public QWidget {
 public:
  TMark(QWidget* parent, QColor colour, Qt::PenStyle style)
      : QWidget(parent), Colour(colour), Style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

  void Frame(const QRect& cell) {
    setGeometry(cell);
    // Raised at every call, so the mark framed last lies on top when both share a cell.
    raise();
    show();
  }

  void SetColour(QColor colour) {
    Colour = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(Colour, MarkPenWidth, Style);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Half of a stroke falls outside its path. Drawing 1.5 pixels in keeps a pen up to 3 wide
    // inside the widget, which would clip the rest.
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }

 private:
  QColor Colour;
  Qt::PenStyle Style;
};

TKeyboardPlay::TKeyboardPlay(const TGameModel& model, TBoardView& view, TPlayers& players,
                             QObject* parent)
    : QObject(parent), Model(model), View(view), Players(players) {
  // Attached while off too: P and the board's description serve either way.
  connect(&View, &TBoardView::PiecesCreated, this, [this] {
    // Applies the setting again, as a switch made before the board existed could only be
    // remembered in On.
    if (!Attached) SetEnabled(On);
  });
  FlashEnd.setSingleShot(true);
  FlashEnd.setInterval(RefusalFlash);
  connect(&FlashEnd, &QTimer::timeout, this, [this] {
    if (CursorMark) CursorMark->SetColour(KeyCursorColor);
  });
}

// Before the set-up this just records the wish. Later, switching either way drops a held piece,
// and switching on takes the focus and starts the cursor at the fox.
void TKeyboardPlay::SetEnabled(bool enabled) {
  On = enabled;
  if (View.Attached() && !Attached) Attach();
  if (!Attached) return;
  LetGo();
  if (On) {
    const TSquare fox = Model.Game().Piece(0).Square;
    // With a negative column the fox has no square to point at, and the cursor stays where it was.
    if (fox.X >= 0) CursorSquare = fox;
    BoardCtl->setFocus(Qt::OtherFocusReason);
  }
  ShowMarks();
}

void TKeyboardPlay::Attach() {
  Attached = true;
  BoardCtl = View.Board();
  // The marks are children of the same widget as the pieces, so that raise() can lift them above.
  QWidget* client = BoardCtl->Client();
  CursorMark = new TMark(client, KeyCursorColor, Qt::SolidLine);
  HeldMark = new TMark(client, HeldPieceColor, Qt::DashLine);
  BoardCtl->installEventFilter(this);
  for (int n = 0; n < NbrPieces; ++n) View.Piece(n)->installEventFilter(this);
}

bool TKeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  // A held piece that moves by any other way (undo, a new game, the mouse)
  // is no longer held.
  if (event->type() == QEvent::Move && watched == HeldPiece.data()) {
    LetGo();
    ShowMarks();
  }
  // The board is compared through our own pointer: while the window is
  // being destroyed its children still send events here.
  if (event->type() != QEvent::KeyPress || watched != BoardCtl.data())
    return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Arrows on the numeric keypad carry this modifier and would otherwise not count as plain keys.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  // Where the pieces are, whether the keys play or not.
  if (key->key() == Qt::Key_P && mods == Qt::NoModifier) {
    emit Told(PieceList());
    return true;
  }
  // False passes the key on to the board, which handles it as if there were no filter.
  if (!On) return false;
  if (mods == Qt::ShiftModifier) {
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
        emit Told(Line(false));
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        emit Told(Line(true));
        return true;
      default:
        return false;
    }
  }
  if (mods == Qt::ControlModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
    // MoveCursor takes steps, not squares, so the distance to the corner is passed: from {2, 5},
    // Ctrl+Home gives -2 and -5 and lands on {0, 0}.
    const int edge = key->key() == Qt::Key_Home ? 0 : NbrCols - 1;
    MoveCursor(edge - CursorSquare.X,
               (key->key() == Qt::Key_Home ? 0 : NbrRows - 1) - CursorSquare.Y);
    return true;
  }
  if (mods != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Home:
      MoveCursor(-CursorSquare.X, 0);
      return true;
    case Qt::Key_End:
      MoveCursor(NbrCols - 1 - CursorSquare.X, 0);
      return true;
    case Qt::Key_PageUp:
      MoveCursor(0, -CursorSquare.Y);
      return true;
    case Qt::Key_PageDown:
      MoveCursor(0, NbrRows - 1 - CursorSquare.Y);
      return true;
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      return true;
    case Qt::Key_Right:
      MoveCursor(1, 0);
      return true;
    case Qt::Key_Up:
      MoveCursor(0, -1);
      return true;
    case Qt::Key_Down:
      MoveCursor(0, 1);
      return true;
    case Qt::Key_Space:
      Space();
      return true;
    case Qt::Key_Escape:
      // With nothing held, ShowMarks still puts the cursor's square back into the description, in
      // place of an earlier refusal.
      if (!PutBack()) ShowMarks();
      return true;
    default:
      return false;
  }
}

void TKeyboardPlay::MoveCursor(int dc, int dr) {
  // Steps over the edge stop there: Left in column 0 asks for -1 and stays at 0. The description
  // is renewed all the same.
  CursorSquare.X = std::clamp(CursorSquare.X + dc, 0, NbrCols - 1);
  CursorSquare.Y = std::clamp(CursorSquare.Y + dr, 0, NbrRows - 1);
  ShowMarks();
}

void TKeyboardPlay::Space() {
  if (!HeldPiece) {
    const int n = Model.Game().Cell(CursorSquare);
    // Asked before the general test, so that a remote player's piece gets its own reason.
    if (n != EmptyCell && Players.Seat(Model.Game().Piece(n).Side).IsRemote())
      return Refuse(tr("The other player moves that piece"));
    if (n == EmptyCell || !View.Piece(n)->IsDraggable() ||
        Model.Game().Piece(n).Side != Model.Game().Turn())
      return Refuse(tr("No fox or hound of the side to move here"));
    HeldPiece = View.Piece(n);
    ShowMarks();
    emit Told(tr("%1 picked up; %2").arg(HeldPiece->accessibleName(), Targets(n)));
    return;
  }
  if (!HeldPiece->IsDraggable()) {  // the computer took this side meanwhile
    LetGo();
    ShowMarks();
    return;
  }
  // The board's own answer to a drag onto the cursor's square.
  if (!Players.Accepts(HeldPiece->Number(), CursorSquare)) return Refuse(tr("Not a legal move"));
  const TSquare from = HeldPiece->Square();
  // Let go before the move is made: the piece's own Move event would otherwise look to eventFilter
  // like a held piece moved by other means. The source square has been read by then.
  HeldPiece = nullptr;
  ShowMarks();
  Players.Person().Move(from, CursorSquare);
  // Told as the move list shows it.
  if (BoardCtl)
    BoardCtl->setAccessibleDescription(QString::fromStdString(MoveText(from, CursorSquare)));
}

void TKeyboardPlay::Refuse(const QString& why) {
  // The key was taken: the cursor flashes red, and the reason is told.
  CursorMark->SetColour(RefusedColor);
  // Starting a running timer restarts it, so a second refusal keeps the cursor red for the full
  // time again.
  FlashEnd.start();
  BoardCtl->setAccessibleDescription(why);
  emit Told(why);
}

QString TKeyboardPlay::PieceList() const {
  const TGame& game = Model.Game();
  QStringList hounds;
  for (int n = 1; n < NbrPieces; ++n)
    hounds << QString::fromStdString(SquareName(game.Piece(n).Square));
  // Sorted by name, so the order heard does not depend on the hounds' piece numbers.
  hounds.sort();
  return tr("Fox on %1. Hounds on %2.")
      .arg(QString::fromStdString(SquareName(game.Piece(0).Square)), ListOf(hounds));
}

QString TKeyboardPlay::Line(bool file) const {
  // The dark squares only: no piece ever stands on a light one.
  const TGame& game = Model.Game();
  QStringList squares;
  // A file varies the row and a rank the column, counting from index 0, with the cursor supplying
  // the other coordinate.
  for (int i = 0; i < (file ? NbrRows : NbrCols); ++i) {
    const TSquare sq = file ? TSquare{CursorSquare.X, i} : TSquare{i, CursorSquare.Y};
    if (!IsDark(sq)) continue;
    const int n = game.Cell(sq);
    const QString name = QString::fromStdString(SquareName(sq));
    squares << (n == EmptyCell                     ? tr("%1 empty").arg(name)
                : game.Piece(n).Side == TSide::Fox ? tr("fox on %1").arg(name)
                                                   : tr("hound on %1").arg(name));
  }
  const QString where =
      QString(file ? QChar(ColLetters[CursorSquare.X]) : QChar(RowDigits[CursorSquare.Y]));
  return (file ? tr("File %1: %2.") : tr("Rank %1: %2.")).arg(where, ListOf(squares));
}

// Tries every square with the same Accepts that Space asks later, so the squares told are those a
// put-down would pass at that moment.
QString TKeyboardPlay::Targets(int pieceNbr) const {
  QStringList squares;
  for (int r = 0; r < NbrRows; ++r)
    for (int c = 0; c < NbrCols; ++c)
      if (Players.Accepts(pieceNbr, {c, r})) squares << QString::fromStdString(SquareName({c, r}));
  if (squares.isEmpty()) return tr("no legal move");
  const QString targets = tr("can move to %1").arg(ListOf(squares));
  const QString note = TargetsNote ? TargetsNote(pieceNbr) : QString();
  return note.isEmpty() ? targets : tr("%1; %2").arg(targets, note);
}

// The control never left its square while held, so forgetting it is enough. The result tells
// Escape whether there was anything to put back.
bool TKeyboardPlay::PutBack() {
  if (!HeldPiece) return false;
  LetGo();
  ShowMarks();
  emit Told(tr("Put back"));
  return true;
}

void TKeyboardPlay::LetGo() {
  HeldPiece = nullptr;
}

void TKeyboardPlay::ShowMarks() {
  if (!Attached || !BoardCtl) return;
  const auto cell = [this](TSquare sq) { return BoardCtl->CellRect(sq.X, sq.Y); };
  // The held frame comes first, so the cursor's frame is raised above it when both are on one
  // cell.
  if (On && HeldPiece)
    HeldMark->Frame(cell(HeldPiece->Square()));
  else
    HeldMark->hide();
  if (On)
    CursorMark->Frame(cell(CursorSquare));
  else
    CursorMark->hide();
  // While the keys are off the board is given {-1, -1}, which is no square.
  BoardCtl->SetCursor(On ? CursorSquare : TSquare{-1, -1});
  // What a screen reader says of the board follows the cursor.
  QString where =
      tr("Keyboard play is off: View, Keyboard play switches it on. P tells where the "
         "pieces are.");
  if (On) {
    where = tr("Cursor on %1").arg(QString::fromStdString(SquareName(CursorSquare)));
    if (HeldPiece) where = tr("%1 picked up; %2").arg(HeldPiece->accessibleName(), where);
  }
  BoardCtl->setAccessibleDescription(where);
}

}  // namespace tarnvale

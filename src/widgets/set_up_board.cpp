#include "set_up_board.h"

#include "translations.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "look.h"
#include "piece_shape.h"
#include "types.h"

namespace tarnvale {

TSetUpBoard::TSetUpBoard(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
  setAccessibleName(tr("Set-up board"));
}

QSize TSetUpBoard::sizeHint() const {
  return {NbrCols * CellSize, NbrRows * CellSize};
}

QRect TSetUpBoard::CellRect(TSquare sq) const {
  return {sq.X * CellSize, sq.Y * CellSize, CellSize, CellSize};
}

std::optional<TSquare> TSetUpBoard::SquareAt(QPoint p) const {
  const TSquare sq{p.x() / CellSize, p.y() / CellSize};
  if (p.x() < 0 || p.y() < 0 || !OnBoard(sq)) return std::nullopt;
  return sq;
}

int TSetUpBoard::IndexAt(TSquare sq) const {
  for (std::size_t i = 0; i < Placed.size(); ++i)
    if (Placed[i].Square == sq) return static_cast<int>(i);
  return -1;
}

void TSetUpBoard::SetPieces(std::vector<TPiece> pieces) {
  Placed = std::move(pieces);
  Tell();
}

void TSetUpBoard::Put(TSide side, TSquare sq) {
  if (!OnBoard(sq)) return;
  Remove(sq);
  if (side == TSide::Fox)
    for (std::size_t i = 0; i < Placed.size(); ++i)
      if (Placed[i].Side == TSide::Fox) Placed.erase(Placed.begin() + static_cast<long>(i--));
  Placed.push_back({side, sq});
  Tell();
}

void TSetUpBoard::Remove(TSquare sq) {
  const int i = IndexAt(sq);
  if (i < 0) return;
  Placed.erase(Placed.begin() + i);
  Tell();
}

void TSetUpBoard::Move(TSquare from, TSquare to) {
  const int i = IndexAt(from);
  // A piece is never put on another: the drop onto one is refused.
  if (i < 0 || from == to || IndexAt(to) >= 0) return;
  if (!OnBoard(to)) {
    Remove(from);
    return;
  }
  Placed[i].Square = to;
  Tell();
}

QString TSetUpBoard::CellName(TSquare sq) const {
  const bool dark = (sq.X + sq.Y) % 2 != 0;
  QString what = dark ? tr("empty") : tr("light square");
  // A piece may stand on a light square here, which the editor refuses:
  // the reader hears it where it stands.
  if (const int i = IndexAt(sq); i >= 0) {
    const bool fox = Placed[static_cast<std::size_t>(i)].Side == TSide::Fox;
    if (dark)
      what = fox ? tr("fox") : tr("hound");
    else
      what = fox ? tr("fox on a light square") : tr("hound on a light square");
  }
  return tr("%1, %2").arg(QString::fromStdString(SquareName(sq)), what);
}

void TSetUpBoard::TellCells() {
  // Nobody listens unless a reader runs; then the table compares the names.
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
  event.setFirstRow(0);
  event.setFirstColumn(0);
  event.setLastRow(NbrRows - 1);
  event.setLastColumn(NbrCols - 1);
  QAccessible::updateAccessibility(&event);
}

void TSetUpBoard::TellCursorFocus() {
  if (!QAccessible::isActive() || !hasFocus()) return;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
  if (!table) return;
  QAccessibleEvent event(table->cellAt(CursorSq.Y, CursorSq.X), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TSetUpBoard::TellCursorSoon() {
  if (!QAccessible::isActive() || std::exchange(CursorTellPending, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        CursorTellPending = false;
        TellCursorFocus();
      },
      Qt::QueuedConnection);
}

void TSetUpBoard::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The board's own focus is told after this event; the cell's must follow it.
  TellCursorSoon();
}

void TSetUpBoard::Tell() {
  QStringList hounds;
  QString fox = tr("no fox");
  for (const TPiece& p : Placed) {
    const QString name = QString::fromStdString(SquareName(p.Square));
    if (p.Side == TSide::Fox)
      fox = tr("fox on %1").arg(name);
    else
      hounds << name;
  }
  hounds.sort();
  setAccessibleDescription(tr("%1; hounds on: %2; cursor on %3")
                               .arg(fox, hounds.isEmpty() ? tr("none") : ListOf(hounds),
                                    QString::fromStdString(SquareName(CursorSq))));
  update();
  TellCells();
  emit Changed();
}

void TSetUpBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int x = 0; x < NbrCols; ++x)
    for (int y = 0; y < NbrRows; ++y)
      painter.fillRect(CellRect({x, y}), (x + y) % 2 ? DarkSquareColor : LightSquareColor);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TPiece& p : Placed) {
    QRect r = CellRect(p.Square).adjusted(6, 6, -6, -6);
    if (DragFrom && *DragFrom == p.Square) r.moveCenter(DragAt);
    const TRgb c = SideColors(p.Side);
    PaintPieceShape(painter, r, ShapeOfSide(p.Side), QColor(c.R, c.G, c.B));
  }
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(KeyCursorColor, MarkPenWidth));
    painter.drawRect(CellRect(CursorSq).adjusted(1, 1, -2, -2));
  }
}

void TSetUpBoard::mousePressEvent(QMouseEvent* event) {
  const auto sq = SquareAt(event->position().toPoint());
  if (!sq) return;
  CursorSq = *sq;
  // The square clicked is told as an arrow key tells it, with what stands
  // there once the click has put it; a click that also brings the focus in
  // is told once.
  TellCursorSoon();
  if (IndexAt(*sq) >= 0) {
    DragFrom = sq;
    DragAt = event->position().toPoint();
    update();
    return;
  }
  const bool fox = event->button() == Qt::RightButton || event->modifiers() & Qt::ShiftModifier;
  Put(fox ? TSide::Fox : TSide::Hound, *sq);
}

void TSetUpBoard::mouseMoveEvent(QMouseEvent* event) {
  if (!DragFrom) return;
  DragAt = event->position().toPoint();
  update();
}

void TSetUpBoard::mouseReleaseEvent(QMouseEvent* event) {
  if (!DragFrom) return;
  const TSquare from = *std::exchange(DragFrom, std::nullopt);
  const auto to = SquareAt(event->position().toPoint());
  if (!to)
    Remove(from);
  else
    Move(from, *to);
  update();
  if (to && *to == from) return;
  // The cursor goes with the piece and tells where it stands now: where it
  // was dropped, or where it stayed when the drop was refused, or the
  // square it left the board from.
  if (to && IndexAt(from) < 0) CursorSq = *to;
  TellCursorSoon();
}

void TSetUpBoard::keyPressEvent(QKeyEvent* event) {
  TSquare sq = CursorSq;
  switch (event->key()) {
    case Qt::Key_Left:
      --sq.X;
      break;
    case Qt::Key_Right:
      ++sq.X;
      break;
    case Qt::Key_Up:
      --sq.Y;
      break;
    case Qt::Key_Down:
      ++sq.Y;
      break;
    case Qt::Key_H:
      Put(TSide::Hound, CursorSq);
      return;
    case Qt::Key_F:
      Put(TSide::Fox, CursorSq);
      return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      Remove(CursorSq);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  if (!OnBoard(sq)) return;
  CursorSq = sq;
  Tell();
  TellCursorFocus();
}

}  // namespace tarnvale

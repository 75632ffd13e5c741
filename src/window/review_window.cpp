#include "review_window.h"

#include <QAccessible>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "history_navigator.h"
#include "look.h"
#include "review_model.h"
#include "review_plot.h"
#include "review_texts.h"
#include "row_table.h"
#include "status_alert.h"
#include "translations.h"
#include "window_placement.h"

namespace tarnvale {

TReviewWindow::TReviewWindow(const TGameModel& game, THistoryNavigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window), Navigator(navigator) {
  setObjectName(QStringLiteral("ReviewWindow"));
  setWindowTitle(tr("Game review"));
  setAccessibleName(tr("Game review"));
  Rows = new TReviewModel(game, this);

  SummaryLbl = new QLabel(tr("Analysing..."), this);
  SummaryLbl->setWordWrap(true);
  SummaryLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SummaryLbl->setAccessibleName(tr("Review summary"));

  Plot = new TReviewPlot(
      {[rows = Rows] { return rows->Review(); }, [rows = Rows] { return rows->Current(); }}, this);
  connect(Rows, &TReviewModel::Changed, Plot, &TReviewPlot::RowsChanged);
  Plot->setFixedHeight(ReviewPlotHeight);
  connect(Plot, &TReviewPlot::PositionChosen, this, &TReviewWindow::GoTo);
  connect(Plot, &TReviewPlot::PointTold, this, &TReviewWindow::Tell);

  Table = new TRowTable(this);
  Table->setAccessibleName(tr("Reviewed moves"));
  Table->setModel(Rows);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setAlternatingRowColors(true);
  Table->setTabKeyNavigation(false);
  // Fixed rows: a long line is laid out without asking any row its size.
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table->horizontalHeader()->setHighlightSections(false);
  Table->horizontalHeader()->setStretchLastSection(true);
  SizeColumns();
  Table->setFocus();  // the arrow keys step through the game from the start
  Table->installEventFilter(this);
  connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TReviewWindow::RowChosen);

  CopyBtn = new QPushButton(tr("Copy"), this);
  CopyBtn->setAccessibleName(tr("Copy the review"));
  CopyBtn->setToolTip(tr("Puts the review on the clipboard as text (Ctrl+C)"));
  CopyBtn->setAutoDefault(false);
  connect(CopyBtn, &QPushButton::clicked, this, &TReviewWindow::CopyClick);
  PractiseBtn = new QPushButton(tr("&Practise these positions"), this);
  PractiseBtn->setToolTip(tr("Each position before a move that gave a win away, as a puzzle"));
  PractiseBtn->setAutoDefault(false);
  PractiseBtn->setEnabled(false);
  connect(PractiseBtn, &QPushButton::clicked, this, &TReviewWindow::PractiseWanted);
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, &TReviewWindow::CopyClick);
  addAction(copy);
  // Escape closes it, as it does the Help windows.
  auto* closing = new QAction(this);
  closing->setShortcut(Qt::Key_Escape);
  closing->setShortcutContext(Qt::WindowShortcut);
  connect(closing, &QAction::triggered, this, &QWidget::close);
  addAction(closing);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(SummaryLbl, 1);
  top->addWidget(PractiseBtn, 0, Qt::AlignTop);
  top->addWidget(CopyBtn, 0, Qt::AlignTop);
  layout->addLayout(top);
  layout->addWidget(Plot);
  layout->addWidget(Table, 1);
  setTabOrder(Plot, Table);
  setTabOrder(Table, PractiseBtn);
  setTabOrder(PractiseBtn, CopyBtn);

  connect(Rows, &TReviewModel::Changed, this, &TReviewWindow::RowsChanged);
  const QMargins margins = layout->contentsMargins();
  resize(std::max(820, TableWidth + margins.left() + margins.right()), 560);
  setMinimumSize(ReviewLeastSize);
}

void TReviewWindow::SizeColumns() {
  // Wide enough for the longest text each column can hold, in the bold of
  // the board's row.
  QFont bold = Table->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // A text on two lines, broken at the space that leaves the wider line
  // narrowest.
  const auto twoLines = [&](const QString& text) {
    int narrowest = metrics.horizontalAdvance(text);
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0;
         at = text.indexOf(QLatin1Char(' '), at + 1))
      narrowest = std::min(narrowest, std::max(metrics.horizontalAdvance(text.left(at)),
                                               metrics.horizontalAdvance(text.mid(at + 1))));
    return narrowest;
  };
  // In a translation any of the texts may be the longest.
  const auto width = [&](const QStringList& texts, bool wrapped) {
    int widest = 0;
    for (const QString& text : texts)
      widest = std::max(widest, wrapped ? twoLines(text) : metrics.horizontalAdvance(text));
    return widest + 16;
  };
  QStringList verdicts;
  for (const TVerdict verdict : {TVerdict::Best, TVerdict::Slower, TVerdict::Mistake,
                                 TVerdict::AfterTheEnd, TVerdict::NotAnalysed})
    verdicts << VerdictName(verdict);
  // A won, blocked or drawn position may be the longest in a translation.
  QStringList values;
  for (const TSide turn : {TSide::Fox, TSide::Hound})
    for (const TOutcome outcome : {TOutcome::None, TOutcome::FoxWon, TOutcome::HoundsWon,
                                   TOutcome::Blocked, TOutcome::Draw, TOutcome::Win})
      values << AnalysisValue({outcome, 44}, turn);
  // The best moves stretch to the edge, never narrower than their title and
  // two moves; more have their tool tip.
  const QStringList longest[] = {{QStringLiteral("150000")},
                                 {ReviewSideName(TSide::Fox), ReviewSideName(TSide::Hound)},
                                 {QStringLiteral("a8-b7")},
                                 verdicts,
                                 values,
                                 values,
                                 {QStringLiteral("a8-b7, a8-b7")}};
  // Titles stay on one line; the texts under them may take two.
  for (int c = 0; c < ReviewColumnCount; ++c) {
    const int title = width({ReviewColumnTitle(c)}, false);
    OneLine[c] = std::max(title, width(longest[c], false));
    TwoLines[c] = std::max(title, width(longest[c], true));
  }
  // Where room is short, numbers up to the longest games anyone plays out
  // in a window; a longer one is cut at its left.
  TwoLines[0] =
      std::max(width({ReviewColumnTitle(0)}, false), width({QStringLiteral("9999")}, false));
  TableFrame = 2 * Table->frameWidth() +
               style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Table) + 2;
  TableWidth = TableFrame;
  for (const int section : OneLine) TableWidth += section;
}

void TReviewWindow::FitColumns(int room) {
  // Where the screen leaves too little room for every column on one line,
  // the texts take two lines, then the position before a move (the row
  // above's after) and then the side (every other row's) go to the tool
  // tip: no column is ever behind a sideways scroll.
  std::array<bool, ReviewColumnCount> hidden{};
  const auto total = [&](const int(&sections)[ReviewColumnCount]) {
    int sum = TableFrame;
    for (int c = 0; c < ReviewColumnCount; ++c)
      if (!hidden[c]) sum += sections[c];
    return sum;
  };
  const bool wrapped = total(OneLine) > room;
  for (const TReviewColumn column : {TReviewColumn::Before, TReviewColumn::Side})
    if (wrapped && total(TwoLines) > room) hidden[static_cast<int>(column)] = true;
  QHeaderView* header = Table->horizontalHeader();
  for (int c = 0; c < ReviewColumnCount; ++c) {
    Table->setColumnHidden(c, hidden[c]);
    if (!hidden[c]) header->resizeSection(c, wrapped ? TwoLines[c] : OneLine[c]);
  }
  Table->setWordWrap(wrapped);
  Table->verticalHeader()->setDefaultSectionSize((wrapped ? 2 : 1) * fontMetrics().height() + 6);
}

void TReviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!layout()) return;
  const QMargins margins = layout()->contentsMargins();
  FitColumns(event->size().width() - margins.left() - margins.right());
}

void TReviewWindow::Open(const QRect& board) {
  Rows->Start();
  if (!Placed) {
    Placed = true;
    // Placed by its frame, which is taken to be as wide as the main
    // window's; a window manager may still put it elsewhere.
    const QWidget* main = parentWidget();
    const QRect frame = main->frameGeometry();
    const QRect inner = main->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QRect place =
        PlaceClearOfBoard(frame, board, size().grownBy(margins), ReviewLeastSize.grownBy(margins),
                          main->screen()->availableGeometry());
    resize(place.size().shrunkBy(margins));
    move(place.topLeft());
  }
  show();
  raise();
  activateWindow();
}

void TReviewWindow::changeEvent(QEvent* event) {
  // A reader takes a line from a window only once it is the active one.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Rows->Review())
    TellSummary(SummaryLbl->text());
  QWidget::changeEvent(event);
}

void TReviewWindow::TellSummary(const QString& summary) {
  // A reader reads where the focus lands, the table, and not the summary
  // above it; the summary is told as the window opens or the review ends.
  if (!isActiveWindow() || !QAccessible::isActive() || summary == ToldSummary) return;
  ToldSummary = summary;
  Tell(summary);
}

void TReviewWindow::Tell(const QString& line) {
  if (!QAccessible::isActive()) return;
  if (!Line) Line = new TStatusAlert(this);
  Line->Say(line);
}

bool TReviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // A table's Home and End go to the first and last column of the row; here
  // a row is a move, so they go to the first and the last move.
  if (watched == Table && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int rows = Rows->rowCount();
    const bool home = key->key() == Qt::Key_Home, end = key->key() == Qt::Key_End;
    if ((home || end) && key->modifiers() == Qt::NoModifier && rows > 0) {
      Table->selectionModel()->setCurrentIndex(
          Rows->index(home ? 0 : rows - 1, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TReviewWindow::showEvent(QShowEvent* event) {
  Rows->SetActive(true);
  QWidget::showEvent(event);
}

void TReviewWindow::hideEvent(QHideEvent* event) {
  Rows->SetActive(false);
  ToldSummary.clear();  // told again when the window opens again
  QWidget::hideEvent(event);
}

void TReviewWindow::RowsChanged() {
  const TGameReview* review = Rows->Review();
  // The stop after the tallies is the language's own.
  const QString summary =
      review ? tr("%1.\n%2").arg(ReviewTallies(*review), ReviewFirstMistake(*review))
             : tr("Analysing...");
  SummaryLbl->setText(summary);
  // A reader finds the summary by the label's name, and is told it once as
  // the window opens or the review ends; as the table's description it was
  // read again each time the focus came back to the table.
  SummaryLbl->setAccessibleDescription(summary);
  if (review) TellSummary(summary);
  PractiseBtn->setEnabled(review && !review->WinsThrownAway().empty());
  // The selection shows the board's position: the row of its last move.
  Selecting = true;
  const int row = Rows->Current() - 1;
  QItemSelectionModel* selection = Table->selectionModel();
  if (row < 0) {
    selection->clearSelection();
    selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  } else {
    const QModelIndex at = Rows->index(row, 0);
    if (selection->currentIndex().row() != row || !selection->isRowSelected(row))
      selection->setCurrentIndex(at,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Table->scrollTo(at);
  }
  Selecting = false;
}

void TReviewWindow::RowChosen(const QModelIndex& current) {
  if (Selecting || Rows->Following() || !current.isValid()) return;
  GoTo(current.row() + 1);
}

void TReviewWindow::GoTo(int position) {
  if (position == Rows->Current()) return;
  Navigator.GoTo(position);
  // The rows show the new place at once, not only after the next event.
  Rows->Follow();
}

QString TReviewWindow::PlainText() const {
  const TGameReview* review = Rows->Review();
  return review ? ReviewPlainText(*review) : QString();
}

void TReviewWindow::CopyClick() {
  if (const QString text = PlainText(); !text.isEmpty())
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tarnvale

/*
 * Builds the puzzle window and joins its controls to the objects that run the puzzles. The
 * constructor lays out the widgets, then creates the game objects that draw on them, then fills
 * the labels, and that order is required. Button clicks and drops go to Trainer and Players; what
 * comes of them returns through Trainer's Changed signal to ShowState, which reads the trainer
 * afresh and sets labels, buttons and plot. Model is the one game these objects share. Open places
 * the window on first use and starts the trainer.
 */
#include "trainer_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "announcer.h"
#include "board.h"
#include "board_view.h"
#include "keyboard_play.h"
#include "piece.h"
#include "piece_drag.h"
#include "players.h"
#include "puzzle_texts.h"
#include "puzzle_trainer.h"
#include "rating_plot.h"
#include "window_placement.h"

namespace tarnvale {

namespace {

// The order ties each theme to the check box at the same index in ThemeBoxes. The values are bits
// of one std::uint8_t mask, so a further theme needs a bit of its own and a higher ThemeCount.
constexpr std::array<TPuzzleTheme, TTrainerWindow::ThemeCount> Themes = {
    RetreatTheme, TempoTheme, LongLineTheme, BreakthroughTheme, NetTheme};

QPushButton* Button(QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TTrainerWindow::TTrainerWindow(int cellSize, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TrainerWindow"));
  setWindowTitle(tr("Puzzles"));
  setAccessibleName(tr("Puzzles"));
  CreateControls(cellSize);
  CreateObjects();
  ShowState();
}

// The drag state is static, not part of this window, so a piece still held is let go here, while
// the board and its pieces exist. The child widgets are deleted later, by the QWidget destructor.
TTrainerWindow::~TTrainerWindow() {
  TPieceDrag::Cancel();
}

void TTrainerWindow::CreateControls(int cellSize) {
  Board = new TBoard(this);
  Board->setFixedSize(NbrCols * cellSize + 3, NbrRows * cellSize + 3);
  // Fixing the size has set the width already, so it can be read before any layout runs. With 8
  // columns and a cellSize of 60 the board is 483 wide, and 483 / 8 - 1 gives columns of 59.
  const int colW = Board->width() / NbrCols - 1;
  const int rowH = Board->height() / NbrRows - 1;
  Board->SetDefaultCellSize(colW, rowH);
  Board->setAccessibleName(tr("Puzzle board"));

  TaskLbl = new QLabel(this);
  QFont bold = TaskLbl->font();
  bold.setBold(true);
  TaskLbl->setFont(bold);
  JudgmentLbl = new QLabel(this);
  JudgmentLbl->setWordWrap(true);
  JudgmentLbl->setMinimumWidth(220);
  JudgmentLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RetryBtn = Button(this, tr("&Retry"));
  connect(RetryBtn, &QPushButton::clicked, this, &TTrainerWindow::RetryBtnClick);
  SolutionBtn = Button(this, tr("Show the &solution"));
  connect(SolutionBtn, &QPushButton::clicked, this, &TTrainerWindow::SolutionBtnClick);
  NextBtn = Button(this, tr("&Next"));
  connect(NextBtn, &QPushButton::clicked, this, &TTrainerWindow::NextBtnClick);
  RatingLbl = new QLabel(this);
  StreakLbl = new QLabel(this);
  Plot = new TRatingPlot(this);

  auto* themes = new QGroupBox(tr("Themes"), this);
  auto* themeList = new QVBoxLayout(themes);
  for (std::size_t i = 0; i < Themes.size(); ++i) {
    ThemeBoxes[i] = new QCheckBox(PuzzleThemeName(Themes[i]), themes);
    themeList->addWidget(ThemeBoxes[i]);
    // Listens to clicked, not toggled: setChecked in CreateObjects then ticks the boxes without
    // calling ThemeClick, which would write a half-filled choice back to the trainer.
    connect(ThemeBoxes[i], &QCheckBox::clicked, this, &TTrainerWindow::ThemeClick);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(RetryBtn);
  buttons->addWidget(SolutionBtn);
  buttons->addWidget(NextBtn);
  auto* side = new QVBoxLayout;
  side->addWidget(TaskLbl);
  side->addWidget(JudgmentLbl, 1);
  side->addLayout(buttons);
  side->addWidget(RatingLbl);
  side->addWidget(StreakLbl);
  side->addWidget(Plot);
  side->addWidget(themes);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Board, 0, Qt::AlignTop);
  layout->addLayout(side, 1);

  // Escape lets go of a piece first, and closes the window only then.
  auto* closing = new QAction(this);
  closing->setShortcut(Qt::Key_Escape);
  closing->setShortcutContext(Qt::WindowShortcut);
  // One press does one thing: it cancels a mouse drag, or else puts back a piece held by keyboard,
  // or else closes the window. KeyboardPlay is looked up when the key is pressed, since it does
  // not exist yet at this point.
  connect(closing, &QAction::triggered, this, [this] {
    if (TPieceDrag::Dragged()) return TPieceDrag::Cancel();
    if (!KeyboardPlay->PutBack()) close();
  });
  addAction(closing);
  setTabOrder(Board, RetryBtn);
  setTabOrder(RetryBtn, SolutionBtn);
  setTabOrder(SolutionBtn, NextBtn);
  Board->setFocus();
}

// Each object takes references to those made before it, so the order matters: Players, then
// BoardView, then KeyboardPlay. The cell sizes passed to CreatePieces were set in CreateControls.
void TTrainerWindow::CreateObjects() {
  Players = new TPlayers(Model, this);
  BoardView = new TBoardView(Model, *Players, this);
  Announcer = new TAnnouncer(Model, this);
  KeyboardPlay = new TKeyboardPlay(Model, *BoardView, *Players, this);
  connect(KeyboardPlay, &TKeyboardPlay::Told, Announcer, &TAnnouncer::Say);
  Announcer->SetPieces([this] { return KeyboardPlay->PieceList(); });
  Trainer = new TPuzzleTrainer(Model, *Players, this);
  connect(Trainer, &TPuzzleTrainer::Told, Announcer, &TAnnouncer::Say);
  connect(Trainer, &TPuzzleTrainer::ToldWithAnswer, Announcer, &TAnnouncer::SayForNextMove);
  connect(Trainer, &TPuzzleTrainer::Changed, this, &TTrainerWindow::ShowState);

  Board->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
    BoardView->DrawCell(p, c, r, rect);
  };
  Board->OnDragOver = [this](TPiece* s, int x, int y, bool& accept) {
    BoardDragOver(s, x, y, accept);
  };
  Board->OnDragDrop = [this](TPiece* s, int x, int y) { BoardDragDrop(s, x, y); };
  Board->OnCellName = [this](int c, int r) { return BoardView->CellName({c, r}); };
  BoardView->CreatePieces(Board, Board->DefaultColWidth(), Board->DefaultRowHeight());

  const std::uint8_t chosen = Trainer->Record().Themes();
  for (std::size_t i = 0; i < Themes.size(); ++i)
    ThemeBoxes[i]->setChecked((chosen & Themes[i]) != 0);
}

bool TTrainerWindow::event(QEvent* event) {
  // A drag does not survive the window losing the focus.
  if (event->type() == QEvent::WindowDeactivate && TPieceDrag::Dragged()) {
    TPieceDrag::Cancel();
    // Redraws the board after the cancel, so that no mark of the broken-off drag stays on it.
    BoardView->Invalidate();
  }
  return QWidget::event(event);
}

void TTrainerWindow::Open(const QRect& board) {
  if (!Placed) {
    Placed = true;
    // Gives the window the size its layout asks for, which size() below then reports.
    adjustSize();
    if (const QWidget* main = parentWidget()) {
      const QRect frame = main->frameGeometry();
      const QRect inner = main->geometry();
      // This window's own frame is not known before it is first shown, so the main window's frame
      // serves as the measure. A frame starting at x 100 around contents starting at 108 gives a
      // left margin of 8.
      const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                             frame.right() - inner.right(), frame.bottom() - inner.bottom());
      const QSize least = minimumSizeHint().grownBy(margins);
      const QRect place = PlaceClearOfBoard(frame, board, size().grownBy(margins), least,
                                            main->screen()->availableGeometry());
      // The place was reckoned with the frame, but resize takes the size without it, so the
      // margins come off again. move takes the frame's corner, so that needs no correction.
      resize(place.size().shrunkBy(margins).expandedTo(minimumSizeHint()));
      move(place.topLeft());
    }
  }
  show();
  raise();
  activateWindow();
  Trainer->Start();
}

// False also comes back when Ready yields no solver, so a caller cannot tell that from a game
// without mistakes. The window is not shown here; that is left to Open.
bool TTrainerWindow::Practise(const TGameReview& review) {
  const TSolver* solver = SolverTables().Ready();
  if (!solver) return false;
  std::vector<TPuzzle> puzzles = TPuzzleTrainer::PractiseFrom(*solver, review);
  if (puzzles.empty()) return false;
  Trainer->Practise(std::move(puzzles));
  return true;
}

void TTrainerWindow::SetKeyboardPlay(bool on) {
  KeyboardPlay->SetEnabled(on);
}

void TTrainerWindow::ShowState() {
  using TState = TPuzzleTrainer::TState;
  const TState state = Trainer->State();
  TaskLbl->setText(state == TState::Waiting ? tr("Preparing the puzzles...") : Trainer->Task());
  // A reader speaks a window's name as the window comes forward, and keeps
  // that through the flood of events a first showing brings, where it
  // drops the line told with them: the name carries the task.
  const QString task = Trainer->Task();
  setAccessibleName(task.isEmpty() ? tr("Puzzles") : tr("Puzzles: %1").arg(task));
  JudgmentLbl->setText(Trainer->Judgment());
  // After a miss both Retry and the solution are on offer. While waiting, all three buttons are
  // off.
  RetryBtn->setEnabled(state == TState::Missed || state == TState::Shown);
  SolutionBtn->setEnabled(state == TState::Solving || state == TState::Missed);
  NextBtn->setEnabled(state != TState::Waiting);
  const TPuzzleRecord& record = Trainer->Record();
  RatingLbl->setText(
      RatingText(static_cast<int>(std::lround(record.Player().Rating)), Trainer->Change()));
  StreakLbl->setText(StreakText(record.Streak()));
  Plot->SetRatings(record.History());
  // Where the buttons went away, the focus goes on to what is left.
  if (focusWidget() && !focusWidget()->isEnabled()) Board->setFocus();
}

void TTrainerWindow::RetryBtnClick() {
  Trainer->Retry();
}

void TTrainerWindow::SolutionBtnClick() {
  Trainer->ShowSolution();
}

void TTrainerWindow::NextBtnClick() {
  Trainer->Next();
}

void TTrainerWindow::ThemeClick() {
  // Builds the whole mask anew from the boxes rather than flipping one bit, so it cannot drift
  // from what is ticked. With no box ticked, 0 is passed on.
  std::uint8_t chosen = 0;
  for (std::size_t i = 0; i < Themes.size(); ++i)
    if (ThemeBoxes[i]->isChecked()) chosen |= Themes[i];
  Trainer->SetThemes(chosen);
}

void TTrainerWindow::BoardDragOver(TPiece* source, int x, int y, bool& accept) {
  // A drag without a piece is refused before Players is asked. The pixel position is turned into a
  // cell first, here as in the drop.
  accept = source && Players->Accepts(source->Number(), Board->MouseToCell({x, y}));
}

void TTrainerWindow::BoardDragDrop(TPiece* source, int x, int y) {
  if (source) Players->Person().Move(source->Square(), Board->MouseToCell({x, y}));
}

}  // namespace tarnvale

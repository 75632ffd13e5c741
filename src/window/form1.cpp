#include "form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "accessible_names.h"
#include "analysis_controller.h"
#include "announcer.h"
#include "app_icon.h"
#include "app_settings.h"
#include "blocked_notice.h"
#include "board.h"
#include "board_view.h"
#include "coach.h"
#include "desktop.h"
#include "file_service.h"
#include "footer.h"
#include "game_records.h"
#include "help_text.h"
#include "history_navigator.h"
#include "info_dialogs.h"
#include "key_preview.h"
#include "keyboard_play.h"
#include "last_move_mark.h"
#include "look.h"
#include "main_menu.h"
#include "move_list_memo.h"
#include "network_play.h"
#include "piece.h"
#include "piece_drag.h"
#include "players.h"
#include "radio_group.h"
#include "reader_watch.h"
#include "review_model.h"
#include "review_window.h"
#include "status_labels.h"
#include "trainer_window.h"
#include "window_layout.h"

namespace tarnvale {

namespace {

QLabel* AutoSizeLabel(QWidget* parent, const QString& caption, QPoint topLeft) {
  auto* label = new QLabel(caption, parent);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

QPushButton* Button(QWidget* parent, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  return button;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  const QFont face = InstallAppSettings();
  setWindowTitle(QStringLiteral("Tarnvale V" TARNVALE_VERSION));
  setWindowIcon(AppIcon());
  setFont(face);
  CreateControls();
  NameControls(*this);
  CreateObjects();
  // The bar sits above the content area, which keeps its laid-out size.
  const int height = ClientHeight + MainMenu->Height();
  resize(ClientWidth, height);
  // Never smaller than the layout, which would cut controls off; the window
  // manager learns it from the size hints.
  setMinimumSize(ClientWidth, height);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(ClientWidth / 2, height / 2));
}

TForm1::~TForm1() {
  // No key reaches a window that is half gone.
  delete KeyPreview;
}

TPiece* TForm1::Pieces(int n) const {
  return BoardView->Piece(n);
}

void TForm1::CreateControls() {
  Content = new QWidget(this);
  Content->setAutoFillBackground(true);
  QPalette face = Content->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  Content->setPalette(face);
  setCentralWidget(Content);

  Memo1 = new QPlainTextEdit(Content);
  Memo1->setGeometry(Memo1Rect);
  Memo1->setPlainText(HelpText());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);  // Tab walks the tab order, as in every form
  QPalette paper = Memo1->palette();
  paper.setColor(QPalette::Base, HelpPaperColor);
  Memo1->setPalette(paper);

  StaticText1 =
      new TFooter(tr("Tarnvale %1, the game of the fox and the hounds: visit our home page")
                      .arg(QStringLiteral(TARNVALE_VERSION)),
                  Content);
  StaticText1->setGeometry(FooterRect);
  connect(StaticText1, &TFooter::Clicked, this, &TForm1::StaticText1Click);

  ResetBtn = Button(Content, tr("Reset"), ResetBtnRect);
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);

  Foxgrp = new TRadioGroup(Content, tr("Initial Fox column"), {"0", "2", "4", "6"}, 1);
  Foxgrp->setGeometry(FoxgrpRect);
  Foxgrp->SetItemIndex(0);
  connect(Foxgrp, &TRadioGroup::Clicked, this, &TForm1::ResetBtnClick);

  UndoBtn = Button(Content, tr("Undo"), UndoBtnRect);
  connect(UndoBtn, &QPushButton::clicked, this, &TForm1::UndoBtnClick);

  ShowLabels = new QCheckBox(tr("Show board labels"), Content);
  ShowLabels->setGeometry(ShowLabelsRect);
  connect(ShowLabels, &QCheckBox::clicked, this, &TForm1::ShowLabelsClick);

  movelist = new TMoveListMemo(Content);
  movelist->setGeometry(MoveListRect);
  movelist->setPlainText(QStringLiteral("\n"));
  connect(movelist, &TMoveListMemo::Clicked, this, &TForm1::movelistClick);

  RedoBtn = Button(Content, tr("Redo"), RedoBtnRect);
  connect(RedoBtn, &QPushButton::clicked, this, &TForm1::RedoBtnClick);

  SaveBtn = Button(Content, tr("Save current board"), SaveBtnRect);
  connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);

  Loadbtn = Button(Content, tr("Load saved board"), LoadBtnRect);
  connect(Loadbtn, &QPushButton::clicked, this, &TForm1::LoadbtnClick);

  FirstTurn = new TRadioGroup(Content, tr("First Move"), {tr("Fox"), tr("Hounds")}, 2);
  FirstTurn->setGeometry(FirstTurnRect);
  FirstTurn->SetItemIndex(0);
  connect(FirstTurn, &TRadioGroup::Clicked, this, &TForm1::FirstTurnClick);

  FoxWinLbl = AutoSizeLabel(Content, tr("Fox wins"), FoxWinLblPos);
  HoundsWinLbl = AutoSizeLabel(Content, tr("Hound Wins"), HoundsWinLblPos);
  TurnLbl = AutoSizeLabel(Content, QStringLiteral("TurnLbl"), TurnLblPos);
  Label1 = new QLabel(tr("Moves listed below. Click an entry to restore board to before that move"),
                      Content);
  Label1->setGeometry(Label1Rect);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  StaticText1->setFocusPolicy(Qt::NoFocus);
  QWidget* order[] = {Memo1,    ResetBtn, Foxgrp,  UndoBtn, ShowLabels,
                      movelist, RedoBtn,  SaveBtn, Loadbtn, FirstTurn};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Memo1->setFocus();
}

void TForm1::CreateObjects() {
  Players = new TPlayers(Model, this);
  BoardView = new TBoardView(Model, *Players, this);
  Navigator = new THistoryNavigator(Model, *Players, this);
  Files = new TFileService(Model, *Players, this, [this] { ResetBtnClick(); });
  Records =
      new TGameRecords(Model, *Players, this, [this] { return static_cast<QWidget*>(Board); });
  Files->OfferRecord = [this] { Records->ExportGame(); };
  Status = new TStatusLabels(Model, TurnLbl, FoxWinLbl, HoundsWinLbl, this);
  // Before the boxes: a move is told before its box takes the event loop.
  Announcer = new TAnnouncer(Model, Content);
  Announcer->SetMoveEcho(movelist);
  connect(Navigator, &THistoryNavigator::RewindStarted, Announcer, &TAnnouncer::BeginRewind);
  connect(Navigator, &THistoryNavigator::RewindFinished, Announcer,
          [this] { Announcer->EndRewind(false); });
  connect(Navigator, &THistoryNavigator::RewindStopped, Announcer,
          [this] { Announcer->EndRewind(true); });
  connect(Navigator, &THistoryNavigator::Told, Announcer, &TAnnouncer::Say);
  connect(Files, &TFileService::Told, Announcer, &TAnnouncer::Say);
  new TBlockedNotice(Model, this);

  connect(&Model, &TGameModel::MovesAppended, movelist, &TMoveListMemo::AppendLines);
  connect(&Model, &TGameModel::LastMovesRemoved, movelist, &TMoveListMemo::DeleteLastLines);
  connect(&Model, &TGameModel::MovesCleared, movelist, &QPlainTextEdit::clear);
  connect(&Model, &TGameModel::RedoStoreChanged, RedoBtn,
          [this] { RedoBtn->setVisible(Model.Game().RedoCount() > 0); });
  connect(&Model, &TGameModel::WinnerFound, this, [this](const QString& message) {
    // A file that plays on after a win announces it again at every line.
    const auto buttons = Model.Replaying() ? TMessageButtons::OkAndSkip : TMessageButtons::Ok;
    if (Desktop().ShowMessage(this, message, TMessageKind::Information, buttons) ==
        TMessageAnswer::SkipTheRest)
      Model.StopReplay();
  });
  connect(ShowLabels, &QCheckBox::toggled, BoardView, &TBoardView::SetLabelsShown);

  KeyPreview = new TKeyPreview(
      *this, [this](QChar& key, const QWidget* typedIn) { return FormKeyPress(key, typedIn); },
      [this] { return FormEscape(); });

  MainMenu = new TMainMenu(*this);
  ConnectMenu();
  KeyboardPlay = new TKeyboardPlay(Model, *BoardView, *Players, this);
  auto* lastMove = new TLastMoveMark(Model, *BoardView);
  connect(MainMenu->MarkLastMoveAct, &QAction::toggled, lastMove, &TLastMoveMark::SetShown);
  connect(MainMenu->KeyboardPlayAct, &QAction::toggled, KeyboardPlay, &TKeyboardPlay::SetEnabled);
  Analysis = new TAnalysisController(Model, *BoardView, *Players, *MainMenu, Content);
  connect(KeyboardPlay, &TKeyboardPlay::Told, Announcer, &TAnnouncer::Say);
  connect(Analysis, &TAnalysisController::Told, Announcer, &TAnnouncer::Say);
  Announcer->SetAnalysis([this] { return Analysis->Spoken(false); });
  KeyboardPlay->SetTargetsNote([this](int n) { return Analysis->WinningTargets(n); });
  Announcer->SetPieces([this] { return KeyboardPlay->PieceList(); });
  connect(Analysis->ReviewGameAct, &QAction::triggered, this, &TForm1::ReviewGameClick);
  connect(Analysis->PuzzlesAct, &QAction::triggered, this, &TForm1::PuzzlesClick);
  connect(new TReaderWatch(this), &TReaderWatch::Arrived, this, [this] {
    ReaderArrived = true;
    FollowTheScreen();
  });
  connect(MainMenu, &TMainMenu::StatusAsked, this, [this] {
    Announcer->SayShown(
        {TurnLbl->text(), FoxWinLbl->text(), HoundsWinLbl->text(), Network->Spoken()});
  });
  Network = new TNetworkPlay(Model, *Players, *MainMenu, *this, [this] {
    return std::pair(Foxgrp->ItemText(Foxgrp->ItemIndex()).toInt(), FirstTurn->ItemIndex());
  });
  // The game's options as agreed: no choice of this player's to propose.
  connect(Network, &TNetworkPlay::OptionsShown, this, [this](int foxColumn, int firstTurn) {
    Foxgrp->ShowItemIndex(foxColumn / 2);
    FirstTurn->ShowItemIndex(firstTurn);
  });
  connect(Network, &TNetworkPlay::Told, Announcer, &TAnnouncer::Say);
  Coach = new TCoach(Model, *Players, *this);
  connect(MainMenu->CoachAct, &QAction::toggled, Coach, &TCoach::SetEnabled);
  connect(Players, &TPlayers::SeatsChanged, MainMenu->CoachAct,
          [this] { MainMenu->CoachAct->setEnabled(!Players->HasRemotePlayer()); });
  connect(Coach, &TCoach::TakeBackWanted, this, &TForm1::UndoBtnClick);
  connect(Coach, &TCoach::Told, Announcer, &TAnnouncer::Say);
}

void TForm1::ConnectMenu() {
  connect(MainMenu->NewGameAct, &QAction::triggered, this, &TForm1::ResetBtnClick);
  connect(MainMenu->LoadAct, &QAction::triggered, this, &TForm1::LoadbtnClick);
  connect(MainMenu->SaveAct, &QAction::triggered, this, &TForm1::SaveBtnClick);
  connect(MainMenu->UndoAct, &QAction::triggered, this, &TForm1::UndoBtnClick);
  connect(MainMenu->SetUpAct, &QAction::triggered, Records, &TGameRecords::SetUpPosition);
  connect(MainMenu->ImportGameAct, &QAction::triggered, Records, &TGameRecords::ImportGame);
  connect(MainMenu->ExportGameAct, &QAction::triggered, Records, &TGameRecords::ExportGame);
  connect(MainMenu->ExportPictureAct, &QAction::triggered, Records, &TGameRecords::ExportPicture);
  connect(MainMenu->CopyPositionAct, &QAction::triggered, Records, &TGameRecords::CopyPosition);
  connect(MainMenu->PastePositionAct, &QAction::triggered, Records, &TGameRecords::PastePosition);
  connect(MainMenu->CopyPictureAct, &QAction::triggered, Records, &TGameRecords::CopyPicture);
  connect(MainMenu->RedoAct, &QAction::triggered, this, &TForm1::RedoBtnClick);
  connect(MainMenu->HowToPlayAct, &QAction::triggered, this,
          [this] { ShowHowToPlay(this, BoardArea()); });
  MainMenu->ShowLabelsAct->setChecked(ShowLabels->isChecked());
  connect(MainMenu->ShowLabelsAct, &QAction::triggered, this, [this](bool checked) {
    ShowLabels->setChecked(checked);
    ShowLabelsClick();
  });
  connect(ShowLabels, &QCheckBox::toggled, MainMenu->ShowLabelsAct, &QAction::setChecked);
}

bool TForm1::event(QEvent* event) {
  // A drag does not survive the window losing the focus.
  if (event->type() == QEvent::WindowDeactivate && TPieceDrag::Dragged()) CancelDrag();
  // SetUp makes this a one-time step; later activations pass straight on to the base class.
  if (event->type() == QEvent::WindowActivate && !SetUp) FormActivate();
  // Without a window manager nothing activates a new window; ask for it.
  if (event->type() == QEvent::Show && !SetUp)
    QTimer::singleShot(0, this, [this] { activateWindow(); });
  return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A rewind or a drag still going on is ended before the base class handles the close.
  Navigator->StopRewind();
  TPieceDrag::Cancel();
  QMainWindow::closeEvent(event);
}

void TForm1::FollowTheScreen() {
  // For a screen reader's user the tab order follows the screen, column by
  // column, and the window opens on the board rather than in the help
  // text; without a reader the layout's order and focus stand.
  if (!Board || !ReaderArrived) return;
  QWidget* order[] = {Memo1, Foxgrp,   ShowLabels, SaveBtn, Loadbtn, FirstTurn,
                      Board, ResetBtn, UndoBtn,    RedoBtn, movelist};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The window's own focus child: before it is first active the
  // application has no focus widget at all.
  if (focusWidget() == Memo1) Board->setFocus(Qt::OtherFocusReason);
}

void TForm1::FormActivate() {
  SetUp = true;
  CreateBoard();
  CreatePieces();
  FollowTheScreen();
  // Shown once, pieces and all: each control shown on its own in an active
  // window asks the display server where the pointer is, and waits.
  Board->show();
  Model.ClearWinCounts();
  Model.ShowWinCounts();
  movelist->clear();
  Files->SetInitialDir(TFileService::StartFolder(QCoreApplication::applicationDirPath()));
  if (!StartFile.isEmpty())
    QTimer::singleShot(0, Records, [this] { Records->ImportFile(std::exchange(StartFile, {})); });
}

void TForm1::CreateBoard() {
  Board = new TBoard(Content);
  // Where the platform draws a thinner frame than the layout counts, or
  // none, the laid-out width holds.
  const int outerWidth = std::max(frameGeometry().width(), width() + FrameAllowance);
  // The cell is a tenth of the room right of the help text or a tenth of the height above the
  // footer, whichever is smaller. With an outer width of 800, the text ending at 300 and the
  // footer at y 450, a is 50 and b is 45, so cells take 45.
  const int a = (outerWidth - (Memo1->x() + Memo1->width())) / 10;
  const int b = StaticText1->y() / 10;
  CellSizePx = b < a ? b : a;
  Board->setGeometry(Memo1->x() + Memo1->width() + CellSizePx, CellSizePx, NbrCols * CellSizePx + 3,
                     NbrRows * CellSizePx + 3);
  // The + 3 is lost in the division for more than three columns: 8 columns of 45 make 363 wide,
  // 363 / 8 is 45, and less 1 gives 44.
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
  Board->OnCellName = [this](int c, int r) { return BoardView->CellName({c, r}); };
  // Extends the tab chain that CreateControls ended at FirstTurn.
  setTabOrder(FirstTurn, Board);
}

void TForm1::CreatePieces() {
  BoardView->CreatePieces(Board, ColWPx, RowHPx);
  // A piece in the hand ends a rewind, as a move does: the next step would
  // take it from under the pointer.
  for (int n = 0; n < NbrPieces; ++n) {
    connect(BoardView->Piece(n), &TPiece::DragStarted, Navigator, &THistoryNavigator::StopRewind);
    for (auto pressed : {&TPiece::DragStarted, &TPiece::PressRefused})
      connect(BoardView->Piece(n), pressed, Network, [this, n] { Network->PickedUp(n); });
  }
  ResetBtnClick();
}

void TForm1::ResetBtnClick() {
  if (!BoardView->Attached()) return;  // no board before the set-up
  TPieceDrag::Cancel();
  const int foxColumn = Foxgrp->ItemText(Foxgrp->ItemIndex()).toInt();
  if (Players->HandOn(TGameChange::Reset(foxColumn, FirstTurn->ItemIndex()))) return;
  Model.Reset(foxColumn, FirstTurn->ItemIndex());
}

void TForm1::FirstTurnClick() {
  ResetBtnClick();
}

bool TForm1::FormKeyPress(QChar& key, const QWidget* typedIn) {
  const QChar upper = key.unicode() < 128 ? key.toUpper() : key;
  if (upper != QChar('U') && upper != QChar('R')) return false;
  // Asked before the keys act: a box they open takes the focus.
  const bool inList = typedIn == movelist;
  // The keys do what the buttons do.
  if (upper == QChar('U'))
    Navigator->Undo();
  else
    Navigator->Redo();
  // A letter that went into the move list would be saved with the moves,
  // whether it acted or not.
  if (inList) key = QChar();
  return true;
}

// Cancels one thing per call, in the order drag, piece picked up by keyboard, running rewind, and
// returns whether there was anything to cancel. With a drag and a rewind both going on, the first
// Escape ends the drag and the next can end the rewind.
bool TForm1::FormEscape() {
  if (TPieceDrag::Dragged()) {
    CancelDrag();
    return true;
  }
  if (KeyboardPlay->PutBack()) return true;
  if (!Navigator->Rewinding()) return false;
  Navigator->StopRewind();
  return true;
}

void TForm1::CancelDrag() {
  TPieceDrag::Cancel();
  BoardView->Invalidate();  // the tints of the targets go with the drag
}

void TForm1::StaticText1Click() {
  Desktop().OpenUrl(QUrl(QString::fromLatin1(HomePageUrl)));
}

void TForm1::UndoBtnClick() {
  Navigator->Undo();
}

void TForm1::RedoBtnClick() {
  Navigator->Redo();
}

void TForm1::movelistClick() {
  // Lines count from 0, so with 5 moves the caret on the empty line below them gives 5, equal to
  // the line count.
  Navigator->RewindTo(movelist->CaretLine(), movelist->LineCount());
}

void TForm1::ShowLabelsClick() {
  if (Board) Board->Invalidate();
}

QRect TForm1::BoardArea() const {
  // Before the first activation there is no board yet: the window's content.
  const QWidget* area = Board ? static_cast<const QWidget*>(Board) : Content;
  return {area->mapToGlobal(QPoint()), area->size()};
}

void TForm1::SaveBtnClick() {
  // What is saved is the list as it stands when Save was chosen, so no
  // rewind goes on behind the dialog.
  Navigator->StopRewind();
  Files->Save(movelist->Lines());
}

void TForm1::LoadbtnClick() {
  Navigator->StopRewind();
  Files->Load();
}

void TForm1::InvitationOpen(const QString& text) {
  Network->OpenInvitation(text);
}

void TForm1::ReviewGameClick() {
  if (!Review) {
    Review = new TReviewWindow(Model, *Navigator, this);
    KeyPreview->Watch(*Review);
    connect(Review, &TReviewWindow::PractiseWanted, this, &TForm1::PractiseClick);
  }
  Review->Open(BoardArea());
}

void TForm1::PuzzlesClick() {
  // The trainer's board takes the main board's size, which the first
  // activation sets; a reader can pick the item before that.
  if (!Board) return;
  if (!Trainer) {
    Trainer = new TTrainerWindow(CellSizePx, this);
    Trainer->SetKeyboardPlay(MainMenu->KeyboardPlayAct->isChecked());
    connect(MainMenu->KeyboardPlayAct, &QAction::toggled, Trainer,
            &TTrainerWindow::SetKeyboardPlay);
  }
  Trainer->Open(BoardArea());
}

void TForm1::PractiseClick() {
  PuzzlesClick();
  if (Trainer && Review && Review->Rows->Review()) Trainer->Practise(*Review->Rows->Review());
}

void TForm1::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  BoardView->DrawCell(painter, col, row, rect);
}

void TForm1::BoardDragOver(TPiece* source, int x, int y, bool& accept) {
  // The answer depends on the piece's number and the cell under the pointer; without a piece the
  // drop is refused.
  accept = source && Players->Accepts(source->Number(), Board->MouseToCell({x, y}));
}

void TForm1::BoardDragDrop(TPiece* source, int x, int y) {
  // The drop is played as a move from the piece's present square, which a drag leaves unchanged,
  // to the cell under the release point.
  if (source) Players->Person().Move(source->Square(), Board->MouseToCell({x, y}));
}

}  // namespace tarnvale

/*
 * Gathers the model's signals into sentences for assistive technology. The handlers queue text
 * through Add, and a zero-length timer lets Flush join what has gathered into one announcement,
 * followed by the winner or the side to move when asked for. The text of a move waits in
 * MoveToTell until WinnerFound or MoveFinished releases it. Between BeginLoad and EndLoad the
 * model's handlers stay silent, and EndLoad sums up the result instead.
 */
#include "announcer.h"

#include <QAccessible>
#include <utility>

#include "blocked_notice.h"
#include "game_model.h"
#include "status_alert.h"

namespace tarnvale {

namespace {

const QString TookBack = QStringLiteral("Took back ");

QString SideText(char side) {
  return side == FoxSide ? QStringLiteral("Fox") : QStringLiteral("Hounds");
}

QString Sentence(const QString& text) {
  return text.endsWith('.') ? text : text + '.';
}

}  // namespace

TAnnouncer::TAnnouncer(const TGameModel& model, QWidget* alertParent)
    : QObject(alertParent), Model(model), AlertCtl(new TStatusAlert(alertParent)) {
  // With a zero interval Flush runs once control is back in the event loop, so sentences from one
  // burst of signals come out as one line.
  Pass.setSingleShot(true);
  Pass.setInterval(0);
  connect(&Pass, &QTimer::timeout, this, &TAnnouncer::Flush);
  connect(&Model, &TGameModel::MovesAppended, this, &TAnnouncer::MovesAppended);
  connect(&Model, &TGameModel::WinnerFound, this, &TAnnouncer::WinnerFound);
  connect(&Model, &TGameModel::MoveFinished, this, &TAnnouncer::MoveFinished);
  connect(&Model, &TGameModel::LastMovesRemoved, this, &TAnnouncer::MoveTakenBack);
  connect(&Model, &TGameModel::GameReset, this, &TAnnouncer::NewGame);
}

void TAnnouncer::Say(const QString& text) {
  Add(text, false);
}

void TAnnouncer::BeginLoad() {
  Loading = true;
  LoadReset = false;
}

void TAnnouncer::EndLoad() {
  Loading = false;
  // A cancelled dialog or a refused file left the game as it was.
  if (!LoadReset || !QAccessible::isActive()) return;
  const TGame& game = Model.Game();
  const int moves = game.MoveCount();
  QString loaded =
      moves == 1 ? QStringLiteral("Loaded 1 move") : QStringLiteral("Loaded %1 moves").arg(moves);
  if (moves > 0) {
    const TMoveRec& last = game.History().back();
    loaded +=
        QStringLiteral(", the last ") + QString::fromStdString(MoveText(last.FromSq, last.ToSq));
  }
  Add(loaded, true);
  // MoveFinished was silent during the load, so a blocked end position has to be noted here.
  if (moves > 0 && TBlockedNotice::HoundsBlocked(game))
    Note = QString::fromLatin1(TBlockedNotice::Text);
}

void TAnnouncer::MovesAppended(const QString& lines) {
  if (Loading || !QAccessible::isActive()) return;
  if (Model.Jumping()) return Jumped();
  // Several lines can arrive together, and the last one is kept: "a\nb\n" is trimmed and gives
  // "b".
  MoveToTell = lines.trimmed().section('\n', -1);
}

void TAnnouncer::WinnerFound() {
  // Told before the winner's box takes over the event loop.
  if (Loading || MoveToTell.isEmpty()) return;
  // The exchange empties MoveToTell, so a MoveFinished that follows finds nothing and the move is
  // not told twice.
  Add(std::exchange(MoveToTell, QString()), true);
}

void TAnnouncer::MoveFinished() {
  if (Loading || MoveToTell.isEmpty()) return;
  Add(std::exchange(MoveToTell, QString()), true);
  if (TBlockedNotice::HoundsBlocked(Model.Game())) Note = QString::fromLatin1(TBlockedNotice::Text);
}

void TAnnouncer::MoveTakenBack(int count) {
  // The list loses its line last, when the move is on the redo store.
  const auto& redos = Model.Game().RedoStore();
  // An empty redo store means there is no move that could be named as taken back.
  if (Loading || redos.empty() || !QAccessible::isActive()) return;
  if (Model.Jumping() || count > 1) return Jumped();
  const QString move = QString::fromStdString(MoveText(redos.back().FromSq, redos.back().ToSq));
  // Undos within one pass share a sentence. Chopping the full stop that Sentence added turns "Took
  // back X." into "Took back X, Y."
  if (!Sentences.isEmpty() && Sentences.last().startsWith(TookBack)) {
    Sentences.last().chop(1);
    Sentences.last() += QStringLiteral(", ") + move + '.';
    return;
  }
  Add(TookBack + move, true);
}

void TAnnouncer::Jumped() {
  // The game stands where the way ends; the way itself is one step.
  const TGame& game = Model.Game();
  QString where = QStringLiteral("Board at the start");
  if (game.MoveCount() > 0) {
    const TMoveRec& last = game.History().back();
    where = QStringLiteral("Board after move %1, %2")
                .arg(game.MoveCount())
                .arg(QString::fromStdString(MoveText(last.FromSq, last.ToSq)));
  }
  // A way both back and forward is heard of twice, and told once.
  if (Sentences.isEmpty() || Sentences.last() != Sentence(where)) Add(where, true);
}

void TAnnouncer::NewGame() {
  if (Loading) {
    // The reset shows EndLoad that a file was really taken up, as opposed to a load given up
    // earlier.
    LoadReset = true;
    return;
  }
  const TGame& game = Model.Game();
  QStringList hounds;
  // Piece 0 is the fox, so the hounds start at 1.
  for (int n = 1; n < NbrPieces; ++n)
    hounds << QString::fromStdString(SquareName(game.Piece(n).Square));
  Add(QStringLiteral("New game: fox on %1, hounds on %2")
          .arg(QString::fromStdString(SquareName(game.Piece(0).Square)), hounds.join(", ")),
      true);
}

void TAnnouncer::Add(const QString& sentence, bool position) {
  if (!QAccessible::isActive()) return;
  Sentences << Sentence(sentence);
  // One sentence that wants the position is enough, and Flush then adds it once however many
  // asked.
  PositionWanted = PositionWanted || position;
  Pass.start();
}

void TAnnouncer::Flush() {
  // The queue is emptied before anything is spoken. The order is fixed: what happened, then the
  // position, then the note.
  QStringList line = std::exchange(Sentences, {});
  if (std::exchange(PositionWanted, false)) line << Position();
  if (!Note.isEmpty()) line << std::exchange(Note, QString());
  if (!line.isEmpty()) AlertCtl->Say(line.join(' '));
}

QString TAnnouncer::Position() const {
  const std::string winner = Model.Game().Winner();
  if (winner == "Fox") return QStringLiteral("Fox wins.");
  if (!winner.empty()) return QStringLiteral("Hounds win.");
  return SideText(Model.Game().Turn()) + QStringLiteral(" to move.");
}

}  // namespace tarnvale

/*
 * Gathers what a screen reader should hear and hands it over as one line. Handlers of the model's
 * signals add sentences and start Pass; when it fires, Flush joins them, adds the position if any
 * of them wanted it, and puts Note last. A move takes two steps: MovesAppended stores its text,
 * and WinnerFound or MoveFinished, whichever comes first, takes and tells it. While a load or a
 * rewind runs its single steps stay silent, and its end tells the outcome.
 */
#include "announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <utility>

#include "blocked_notice.h"
#include "game_model.h"
#include "status_alert.h"
#include "translations.h"

namespace tarnvale {

namespace {

// For the free functions here, which have no tr() of their own. The context is the class's name,
// so their texts are looked up beside those of the class.
QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("tarnvale::TAnnouncer", text, nullptr, n);
}

QString TookBack(const QString& move) {
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TAnnouncer", "Took back %1")).arg(move);
}

QString Stop() {
  return Tr(QT_TRANSLATE_NOOP("tarnvale::TAnnouncer", "."));
}

// The stop is the language's own; a text that ends in one keeps it.
QString Sentence(const QString& text) {
  return text.endsWith('.') || text.endsWith(Stop()) ? text : text + Stop();
}

// The items one after another, each pair as the pattern joins two.
QString Joined(const QStringList& items, const QString& pattern) {
  // An empty list gives an empty string. With "%1 %2" the items A, B, C become "A B" and then "A B
  // C". Both arguments go in with one call, so a percent sign in a text is not taken for a
  // placeholder.
  QString joined = items.value(0);
  for (qsizetype i = 1; i < items.size(); ++i) joined = pattern.arg(joined, items[i]);
  return joined;
}

}  // namespace

TAnnouncer::TAnnouncer(const TGameModel& model, QWidget* alertParent)
    : QObject(alertParent), Model(model), AlertCtl(new TStatusAlert(alertParent)) {
  Pass.setSingleShot(true);
  Pass.setInterval(0);
  connect(&Pass, &QTimer::timeout, this, &TAnnouncer::Flush);
  connect(&Model, &TGameModel::MovesAppended, this, &TAnnouncer::MovesAppended);
  connect(&Model, &TGameModel::WinnerFound, this, &TAnnouncer::WinnerFound);
  connect(&Model, &TGameModel::MoveFinished, this, &TAnnouncer::MoveFinished);
  connect(&Model, &TGameModel::LastMovesRemoved, this, &TAnnouncer::MoveTakenBack);
  connect(&Model, &TGameModel::GameReset, this, &TAnnouncer::NewGame);
  connect(&Model, &TGameModel::LoadBegun, this, &TAnnouncer::BeginLoad);
  connect(&Model, &TGameModel::LoadEnded, this, &TAnnouncer::EndLoad);
}

void TAnnouncer::Say(const QString& text) {
  Add(text, false);
}

// The first entry must be the turn label, since it is the one replaced once the game is won. Empty
// entries are skipped without shifting that place.
void TAnnouncer::SayShown(const QStringList& shown) {
  const TGame& game = Model.Game();
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i].isEmpty()) continue;
    // A won game's turn label still names a side to move.
    Add(i == 0 && game.WinnerSide() != TSide::None ? Position() : shown[i], false);
  }
  if (const QString analysis = Analysis ? Analysis() : QString(); !analysis.isEmpty())
    Add(analysis, false);
  if (game.MoveCount() == 0) return Add(tr("No move yet"), false);
  const TMoveRec& last = game.History().back();
  Add(tr("Last move %1").arg(QString::fromStdString(MoveText(last.FromSq, last.ToSq))), false);
}

void TAnnouncer::BeginLoad() {
  Loading = true;
  // NewGame sets this during the load, which is how EndLoad knows that the game was really
  // replaced.
  LoadReset = false;
}

void TAnnouncer::EndLoad() {
  Loading = false;
  // A cancelled dialog or a refused file left the game as it was.
  if (!LoadReset || !QAccessible::isActive()) return;
  const TGame& game = Model.Game();
  const int moves = game.MoveCount();
  QString loaded = EnglishPlural(tr("Loaded %n move(s)", nullptr, moves), moves);
  if (moves > 0) {
    const TMoveRec& last = game.History().back();
    loaded =
        tr("%1, the last %2").arg(loaded, QString::fromStdString(MoveText(last.FromSq, last.ToSq)));
  }
  Add(loaded, true);
  // A loaded game stands anywhere: where is told with it.
  const QString pieces = moves > 0 && Pieces ? Pieces() : QString();
  // Note is told after the position: the count of moves, who is to move, where the pieces stand,
  // and then the blocked notice if it applies. With no moves loaded it is cleared.
  if (moves > 0 && TBlockedNotice::HoundsBlocked(game))
    Note = pieces.isEmpty() ? TBlockedNotice::Notice()
                            : Joined({pieces, TBlockedNotice::Notice()},
                                     Tr(QT_TRANSLATE_NOOP("tarnvale::TAnnouncer", "%1 %2")));
  else
    Note = pieces;
}

void TAnnouncer::BeginRewind() {
  Rewinding = true;
}

void TAnnouncer::EndRewind(bool stopped) {
  // An end without a beginning tells nothing.
  if (!std::exchange(Rewinding, false)) return;
  if (stopped) Add(tr("Rewind stopped"), false);
  Jumped();
}

void TAnnouncer::MovesAppended(const QString& lines) {
  if (Loading || !QAccessible::isActive()) return;
  if (Model.Jumping()) return Jumped();
  // Of several lines the last is kept: "a\nb\n" gives "b". It waits here until the move is
  // finished or has won.
  MoveToTell = lines.trimmed().section('\n', -1);
}

void TAnnouncer::WinnerFound() {
  // Told before the winner's box takes over the event loop.
  if (Loading || MoveToTell.isEmpty()) return;
  TellMove();
}

// Emptying MoveToTell keeps a winning move from being told again by MoveFinished. A sentence set
// for the next move replaces the move's text once. With the focus in Echo the move is left out and
// the position alone is asked for, so the timer is started here instead of through Add.
void TAnnouncer::TellMove() {
  const QString move = std::exchange(MoveToTell, QString());
  if (const QString told = std::exchange(NextMoveSentence, QString()); !told.isEmpty())
    return Add(told, true);
  if (!Echo || !Echo->hasFocus()) return Add(move, true);
  PositionWanted = true;
  Pass.start();
}

void TAnnouncer::MoveFinished() {
  if (Loading || MoveToTell.isEmpty()) return;
  TellMove();
  if (TBlockedNotice::HoundsBlocked(Model.Game())) Note = TBlockedNotice::Notice();
}

void TAnnouncer::MoveTakenBack(int count) {
  // The list loses its line last, when the move is on the redo store.
  const auto& redos = Model.Game().RedoStore();
  if (Loading || Rewinding || redos.empty() || !QAccessible::isActive()) return;
  if (Model.Jumping() || count > 1) return Jumped();
  const QString move = QString::fromStdString(MoveText(redos.back().FromSq, redos.back().ToSq));
  // Take-backs in a row are told as one sentence.
  const QString prefix = TookBack(QString()).trimmed();
  // The wording with nothing filled in gives the prefix to look for. An empty prefix would match
  // every sentence, hence the test. The earlier sentence loses its stop, takes the new move into
  // its list and is closed again. Add is not needed, as the first take-back already started the
  // timer and asked for the position.
  if (!Sentences.isEmpty() && !prefix.isEmpty() && Sentences.last().startsWith(prefix)) {
    QString& told = Sentences.last();
    told.chop(told.endsWith(Stop()) ? Stop().size() : 1);
    told = Sentence(ListOf({told, move}));
    return;
  }
  Add(TookBack(move), true);
}

void TAnnouncer::Jumped() {
  // The game stands where the way ends; the way itself is one step.
  const TGame& game = Model.Game();
  QString where = tr("Board at the start");
  if (game.MoveCount() > 0) {
    const TMoveRec& last = game.History().back();
    where = tr("Board after move %1, %2")
                .arg(QString::number(game.MoveCount()),
                     QString::fromStdString(MoveText(last.FromSq, last.ToSq)));
  }
  // A way both back and forward is heard of twice, and told once.
  if (Sentences.isEmpty() || Sentences.last() != Sentence(where)) Add(where, true);
}

void TAnnouncer::NewGame() {
  if (Loading) {
    LoadReset = true;
    return;
  }
  const TGame& game = Model.Game();
  QStringList hounds;
  // Piece 0 is the fox, so the hounds start at 1.
  for (int n = 1; n < NbrPieces; ++n)
    hounds << QString::fromStdString(SquareName(game.Piece(n).Square));
  Add(tr("New game: fox on %1, hounds on %2")
          .arg(QString::fromStdString(SquareName(game.Piece(0).Square)), ListOf(hounds)),
      true);
}

void TAnnouncer::Add(const QString& sentence, bool position) {
  if (!QAccessible::isActive()) return;
  Sentences << Sentence(sentence);
  // Once one sentence wants the position, later ones that do not leave the wish standing.
  PositionWanted = PositionWanted || position;
  Pass.start();
}

// The position is read here and not when a sentence was added, so it is the one after all the
// changes just told. Two sentences give "A. B. Fox to move." and then the note.
void TAnnouncer::Flush() {
  QStringList line = std::exchange(Sentences, {});
  if (std::exchange(PositionWanted, false)) {
    line << Position();
    if (const QString analysis = Analysis ? Analysis() : QString(); !analysis.isEmpty())
      line << Sentence(analysis);
  }
  if (!Note.isEmpty()) line << std::exchange(Note, QString());
  // Chinese runs its sentences on without a space.
  if (!line.isEmpty())
    AlertCtl->Say(Joined(line, Tr(QT_TRANSLATE_NOOP("tarnvale::TAnnouncer", "%1 %2"))));
}

// The winner is asked first because a won game still has a turn. The texts bring their own stop,
// as Flush adds them as they are.
QString TAnnouncer::Position() const {
  const TSide winner = Model.Game().WinnerSide();
  if (winner == TSide::Fox) return tr("Fox wins.");
  if (winner == TSide::Hound) return tr("Hounds win.");
  return Model.Game().Turn() == TSide::Fox ? tr("Fox to move.") : tr("Hounds to move.");
}

}  // namespace tarnvale

#pragma once

// What the monkeys share: the seeds of their events, the run that logs a
// finding's events and replays them, the choice of an action by weight, the
// mouse on a window's controls, the files they load and the check of a
// window against its own game.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board.h"
#include "board_view.h"
#include "form1.h"
#include "move_list_file.h"
#include "move_list_memo.h"
#include "piece.h"
#include "support/invariants.h"
#include "support/offscreen_faces.h"

namespace tarnvale {

template <class TMonkeyT>
struct TMonkeyAction {
  const char* Name;
  int Weight;
  void (TMonkeyT::*Act)();
};

inline int DrawBelow(std::mt19937_64& rng, int n) {
  return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

template <class TMonkeyT>
std::size_t PickAction(const std::vector<TMonkeyAction<TMonkeyT>>& actions, std::mt19937_64& rng) {
  int total = 0;
  for (const auto& a : actions) total += a.Weight;
  int at = DrawBelow(rng, total);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    at -= actions[i].Weight;
    if (at < 0) return i;
  }
  return 0;
}

// Each event's own seed, so that any list of events replays alone.
inline std::uint64_t EventSeed(std::uint64_t seed, int i) {
  std::seed_seq mix{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(i)};
  std::uint32_t words[2];
  mix.generate(words, words + 2);
  return (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
}

inline QPoint CellCentre(const TForm1& form, TSquare sq) {
  return form.Board->Client()->mapToGlobal(form.Board->CellRect(sq.X, sq.Y).center());
}

inline void PressOn(TPiece* piece) {
  QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
}
inline void MoveOn(TPiece* piece, QPoint global) {
  QTest::mouseMove(piece, piece->mapFromGlobal(global));
}
inline void ReleaseOn(TPiece* piece, QPoint global) {
  QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFromGlobal(global));
}

// On its round mark: a click on the text beside it may miss the button.
inline void ClickRadioMark(QRadioButton* item) {
  QStyleOptionButton option;
  option.initFrom(item);
  const QRect mark = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
  QTest::mouseClick(item, Qt::LeftButton, {}, mark.center());
}

inline void ClickMoveListLine(TMoveListMemo* list, int number) {
  const QTextCursor line(list->document()->findBlockByNumber(number));
  list->setTextCursor(line);
  list->ensureCursorVisible();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->cursorRect(line).center() + QPoint(4, 0));
}

// Files to load: real games, wins played on and hostile ones; with big,
// a long game and one past the size a load takes too.
inline QStringList MakeMonkeyFiles(const QTemporaryDir& dir, bool big) {
  QStringList pool;
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    pool << file.fileName();
  };
  const QByteArray foxWin =
      "a8-b7\r\nb1-a2\r\nb7-a6\r\nd1-c2\r\na6-b5\r\nc2-b3\r\nb5-c4\r\nf1-e2\r\nc4-d3\r\nh1-g2\r\n"
      "d3-c2\r\n";
  QByteArray winsOn = foxWin, longGame = "a8-b7\r\nb1-a2\r\n";
  for (int i = 0; i < 300; ++i) winsOn += i % 2 ? "d1-c2\r\n" : "c2-d1\r\n";
  for (int i = 0; i < 20000; ++i) longGame += i % 2 ? "a8-b7\r\n" : "b7-a8\r\n";
  write("fox_win.txt", foxWin);
  write("wins_on.txt", winsOn);
  if (big) write("long.txt", longGame);
  write("garbage.txt", QByteArray("a8-b7\r\n\x01\xff zz\r\nb1-b3\r\n"));
  write("empty.txt", QByteArray());
  if (big) write("huge.txt", QByteArray(static_cast<int>(MaxMoveListBytes) + 1, '\n'));
  pool << dir.filePath("missing.txt") << dir.path();
  return pool;
}

// What the window shows against its game: empty when they agree. The move
// list is left out once someone typed into it.
inline std::string WindowDisagrees(TForm1& form, bool checkList) {
  const TGame& game = form.Game();
  if (auto ok = GameIsConsistent(game); !ok) return ok.message();
  if (checkList) {
    const QStringList lines = form.movelist->Lines();
    if (lines.size() != game.MoveCount())
      return "the move list has " + std::to_string(lines.size()) + " lines for " +
             std::to_string(game.MoveCount()) + " moves";
    for (int k = 0; k < game.MoveCount(); ++k) {
      const TMoveRec& m = game.History()[static_cast<std::size_t>(k)];
      if (lines[k].toStdString() != MoveText(m.FromSq, m.ToSq))
        return "line " + std::to_string(k + 1) + " reads " + lines[k].toStdString();
    }
  }
  for (int n = 0; n < NbrPieces && !form.BoardView->Gliding(); ++n) {
    const TSquare sq = game.Piece(n).Square;
    const int inset = n == 0 ? 8 : 3;
    if (form.Pieces(n)->pos() != form.Board->CellRect(sq.X, sq.Y).topLeft() + QPoint(inset, inset))
      return "piece " + std::to_string(n) + " is not shown on " + SquareName(sq);
  }
  if (form.RedoBtn->isHidden() != (game.RedoCount() == 0)) return "Redo shown wrongly";
  if (form.TurnLbl->text() != QString::fromLatin1(SideNames(game.Turn())) + " moves")
    return "the turn label reads " + form.TurnLbl->text().toStdString();
  return {};
}

// The whole run: arguments, the events from the seed or from a replay
// file, and on a finding the seed, the event and the log of the events.
//   NAME --seconds N [--seed S] [--log FILE]
//   NAME --replay FILE
// make(slowdown, seed) builds the monkey, which has Step(eventSeed, number),
// Failure, LastAction and Longest, and may have Summary().
template <class TMake>
int RunMonkey(int argc, char* argv[], const char* name, const char* defaultLog, TMake make) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseStandInsForWindowsFaces();
  double seconds = 20;
  std::uint64_t seed = std::random_device{}();
  std::string log = defaultLog, replay;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds")
      seconds = std::stod(argv[++i]);
    else if (arg == "--seed")
      seed = std::stoull(argv[++i]);
    else if (arg == "--log")
      log = argv[++i];
    else if (arg == "--replay")
      replay = argv[++i];
  }
  // A sanitizer build runs several times slower; its budgets stretch alike.
  const double slowdown = qEnvironmentVariableIsSet("MONKEY_SLOWDOWN")
                              ? qEnvironmentVariable("MONKEY_SLOWDOWN").toDouble()
                              : 1.0;
  std::vector<std::uint64_t> events;
  if (!replay.empty()) {
    std::ifstream in(replay);
    std::string word;
    in >> word >> seed;  // "seed S"
    std::uint64_t s;
    int n;
    while (in >> n >> s) events.push_back(s);
  }
  auto monkey = make(slowdown, seed);
  std::vector<std::uint64_t> done;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0;; ++i) {
    if (replay.empty() && clock.elapsed() > seconds * 1000) break;
    if (!replay.empty() && i >= static_cast<int>(events.size())) break;
    const std::uint64_t eventSeed = replay.empty() ? EventSeed(seed, i) : events[i];
    done.push_back(eventSeed);
    if (!monkey->Step(eventSeed, i)) {
      std::ofstream out(log);
      out << "seed " << seed << '\n';
      for (std::size_t k = 0; k < done.size(); ++k) out << k << ' ' << done[k] << '\n';
      std::printf("%s: seed %llu, event %d (%s): %s; the events are in %s\n", name,
                  static_cast<unsigned long long>(seed), i, monkey->LastAction.c_str(),
                  monkey->Failure.c_str(), log.c_str());
      return 1;
    }
  }
  std::printf("%s: seed %llu, %zu events in %.1f s, no finding\n", name,
              static_cast<unsigned long long>(seed), done.size(), clock.elapsed() / 1000.0);
  for (const auto& [action, ms] : monkey->Longest)
    std::printf("  longest %-24s %lld ms\n", action.c_str(), static_cast<long long>(ms));
  if constexpr (requires { monkey->Summary(); }) monkey->Summary();
  return 0;
}

}  // namespace tarnvale

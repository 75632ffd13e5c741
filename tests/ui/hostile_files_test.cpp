#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "move_list_file.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

QByteArray Lines(const std::vector<std::string>& moves, const char* lineBreak = "\r\n") {
  QByteArray bytes;
  for (const std::string& move : moves) bytes += QByteArray::fromStdString(move) + lineBreak;
  return bytes;
}

QByteArray Garbage() {
  std::mt19937 rng(7);
  QByteArray bytes;
  // Everything but NUL, which would end the text at once.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(1 + rng() % 255);
  return bytes;
}

// The fox wins on c2, steps back below the hounds' line and goes to and
// fro there ten thousand times: a history a hundred times its first size.
QByteArray FoxPlaysOn() {
  QByteArray bytes = Lines(FoxWinGame) + "c2-d3\r\nd3-e4\r\n";
  for (int i = 0; i < 5000; ++i) bytes += "e4-d5\r\nd5-e4\r\n";
  return bytes;
}

// Every move a win: the fox steps between c2 and d1.
QByteArray FoxWinsOverAndOver() {
  QByteArray bytes = Lines(FoxWinGame);
  for (int i = 0; i < 100; ++i) bytes += "c2-d1\r\nd1-c2\r\n";
  return bytes;
}

struct THostileFile {
  const char* Name;
  QByteArray Bytes;
  int Moves;          // replayed onto the fresh game
  const char* Error;  // part of the one error message, or none
  int Wins = 0;       // winner announcements during the load
};

void PrintTo(const THostileFile& c, std::ostream* os) {
  *os << c.Name;
}

class THostileFileTest : public TWindowTest, public testing::WithParamInterface<THostileFile> {};

// Whatever the file holds, the load ends with a clear message or a correct
// replay, the window is consistent and the game goes on.
TEST_P(THostileFileTest, EndsInAMessageOrAReplayAndPlayGoesOn) {
  const THostileFile& c = GetParam();
  Play({"a8-b7", "b1-a2"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  const TGameSnapshot before = Snapshot();
  const int winsBefore = G().FoxWins() + G().HoundWins();

  QTemporaryDir dir;
  const QString path = dir.filePath("hostile.txt");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(c.Bytes), c.Bytes.size());
  }
  Fake.Answers << path;
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);

  QStringList errors;
  int wins = 0;
  for (const auto& m : Fake.Messages) {
    if (m.Kind == TMessageKind::Error)
      errors << m.Text;
    else
      ++wins;
  }
  EXPECT_EQ(wins, c.Wins);
  EXPECT_EQ(G().FoxWins() + G().HoundWins(), winsBefore + c.Wins);
  if (c.Error) {
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QString::fromLatin1(c.Error))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(path))) << errors[0].toStdString();
  } else {
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  if (c.Moves < 0) {  // refused before the board was touched
    EXPECT_EQ(Snapshot(), before);
  } else {
    EXPECT_EQ(G().MoveCount(), c.Moves);
    EXPECT_EQ(G().RedoCount(), 0);
  }
  EXPECT_TRUE(WindowIsConsistent(W()));

  // Still a working game: a new one starts and takes a move.
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Play({"a8-b7"});
  EXPECT_TRUE(WindowIsConsistent(W()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, THostileFileTest,
    testing::Values(
        THostileFile{"Empty", "", 0, nullptr},
        THostileFile{"OnlyLineBreaks", "\r\n\n\r\r\n\n\n", 0, nullptr},
        THostileFile{"BinaryGarbage", Garbage(), 0, "line 1"},
        THostileFile{"NulInTheMiddle", QByteArray("a8-b7\r\nb1-a2\0\r\nb7-c6\r\n", 22), 2, nullptr},
        THostileFile{"ByteOrderMark",
                     "\xEF\xBB\xBF"
                     "a8-b7\r\nb1-a2\r\n",
                     2, nullptr},
        THostileFile{"TwoMebibytes", QByteArray(2 * 1024 * 1024, 'a'), -1, "larger than"},
        THostileFile{"BreaksUpToTheLimit", QByteArray(MaxMoveListBytes, '\n'), 0, nullptr},
        THostileFile{"OneByteOverTheLimit", QByteArray(MaxMoveListBytes + 1, '\n'), -1,
                     "larger than"},
        THostileFile{"TenThousandFoxMovesAfterAWin", FoxPlaysOn(), 10013, nullptr, 1},
        THostileFile{"TwoHundredWinsInARow", FoxWinsOverAndOver(), 211, nullptr, 201},
        THostileFile{"OneCharacterLines", "a\n8\n-\nb\n7\n", 0, "line 1"},
        THostileFile{"ColumnI", "a8-b7\ni1-h2\n", 1, "line 2"},
        THostileFile{"RowZero", "a8-b7\nb1-a0\n", 1, "line 2"},
        THostileFile{"RowNine", "a9-b8\n", 0, "line 1"},
        THostileFile{"EmptySource", "a8-b7\nc3-d4\n", 1, "line 2"},
        THostileFile{"OccupiedTarget", "a8-b7\nb1-c2\nd1-c2\n", 2, "line 3"},
        THostileFile{"SourceIsTarget", "a8-b7\nb1-b1\n", 1, "line 2"},
        THostileFile{"PlaceholdersInALine", "a8-b7\n%1%2-%3%4\n", 1, "line 2, \"%1%2-%3%4\""}),
    [](const testing::TestParamInfo<THostileFile>& info) { return info.param.Name; });

}  // namespace
}  // namespace tarnvale

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

#include "file_bytes.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

class TLoadEdgesTest : public TWindowTest {
 protected:
  QString PathOf(const QString& name) const { return Dir.filePath(name); }
  void Load(const QString& path) {
    Fake.Answers << path;
    QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  }
  void Save(const QString& path) {
    Fake.Answers << path;
    QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  }
  QString LoadBytes(const QByteArray& bytes) {
    const QString path = PathOf("game.txt");
    WriteAll(path, bytes);
    Load(path);
    return path;
  }
  int Wins() const { return G().FoxWins() + G().HoundWins(); }

  QTemporaryDir Dir;
};

QByteArray MoveLines(const std::vector<std::string>& moves) {
  QByteArray bytes;
  for (const std::string& move : moves) bytes += QByteArray::fromStdString(move) + "\r\n";
  return bytes;
}

// The fox wins on c2 and then wins again with every step between c2 and d1.
QByteArray FoxWinsOnEveryLine(int more) {
  QByteArray bytes = MoveLines(FoxWinGame);
  for (int i = 0; i < more; ++i) bytes += i % 2 ? "d1-c2\r\n" : "c2-d1\r\n";
  return bytes;
}

// Moves without a win, back and forth: the fox after a8-b7 and a hound.
QByteArray LongDrawnGame(int pairs) {
  QByteArray bytes = "a8-b7\r\nb1-a2\r\n";
  for (int i = 0; i < pairs; ++i) bytes += "b7-a8\r\na8-b7\r\n";
  return bytes;
}

#ifdef _WIN32
// A folder, and the Windows kinds of special file: the reserved device
// names, in any folder and with any extension, and a named pipe (opening
// one connects to the program serving it).
enum class TSpecial { Folder, Nul, Con, Com1, NulWithExtension, Pipe };
#else
enum class TSpecial { Fifo, Folder, Socket, Device };
#endif

struct TSpecialCase {
  const char* Name;
  TSpecial Kind;
};

// Named in the test results, not shown as bytes.
void PrintTo(const TSpecialCase& c, std::ostream* os) {
  *os << c.Name;
}

class TSpecialFileTest : public TLoadEdgesTest, public testing::WithParamInterface<TSpecialCase> {
 protected:
#ifdef _WIN32
  QString Make() {
    switch (GetParam().Kind) {
      case TSpecial::Folder:
        EXPECT_TRUE(QDir(Dir.path()).mkdir("special.txt"));
        return PathOf("special.txt");
      case TSpecial::Nul:
        return PathOf("NUL");
      case TSpecial::Con:
        return PathOf("CON");
      case TSpecial::Com1:
        return PathOf("COM1");
      case TSpecial::NulWithExtension:
        return PathOf("nul.txt");
      case TSpecial::Pipe: {
        const QString path = QStringLiteral("//./pipe/tarnvale-test-%1").arg(GetCurrentProcessId());
        Pipe = CreateNamedPipeW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                                PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 512, 512, 0,
                                nullptr);
        EXPECT_NE(Pipe, INVALID_HANDLE_VALUE);
        return path;
      }
    }
    return {};
  }
  void TearDown() override {
    if (Pipe != INVALID_HANDLE_VALUE) {
      // Still waiting for its first client: nothing opened it.
      EXPECT_FALSE(ConnectNamedPipe(Pipe, nullptr));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING));
      CloseHandle(Pipe);
    }
    TLoadEdgesTest::TearDown();
  }
  HANDLE Pipe = INVALID_HANDLE_VALUE;
#else
  // Makes the special file and returns its path.
  QString Make() {
    const QString path = PathOf("special.txt");
    const QByteArray native = QFile::encodeName(path);
    switch (GetParam().Kind) {
      case TSpecial::Fifo:
        EXPECT_EQ(mkfifo(native.constData(), 0600), 0);
        break;
      case TSpecial::Folder:
        EXPECT_TRUE(QDir(Dir.path()).mkdir("special.txt"));
        break;
      case TSpecial::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, native.constData(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        Socket = fd;
        break;
      }
      case TSpecial::Device:  // by a link: the dialogs would add .txt to a bare /dev/null
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
        break;
    }
    return path;
  }
  void TearDown() override {
    if (Socket >= 0) close(Socket);
    TLoadEdgesTest::TearDown();
  }
  int Socket = -1;
#endif
};

// Neither a load nor a save opens a FIFO, a folder, a socket or a device:
// each is refused with a box that names it, and the game stays as it was.
TEST_P(TSpecialFileTest, IsRefusedByName) {
  const QString path = Make();
  Play({"a8-b7", "b1-a2"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  const TGameSnapshot before = Snapshot();
  const QFileInfo was(path);

  Load(path);
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
  EXPECT_TRUE(Fake.Messages[0].Text.contains(QDir::toNativeSeparators(path)))
      << Fake.Messages[0].Text.toStdString();
  EXPECT_TRUE(Fake.Messages[0].Text.contains("not a regular file"));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().RedoCount(), 1);

  Save(path);
  ASSERT_EQ(Fake.Messages.size(), 2);
  EXPECT_EQ(Fake.Messages[1].Kind, TMessageKind::Error);
  EXPECT_TRUE(Fake.Messages[1].Text.contains(QDir::toNativeSeparators(path)))
      << Fake.Messages[1].Text.toStdString();
  EXPECT_EQ(Snapshot(), before);
  const QFileInfo is(path);
  EXPECT_FALSE(is.isFile()) << "the save put a file in its place";
  EXPECT_EQ(is.isDir(), was.isDir());
  EXPECT_TRUE(QDir(Dir.path()).entryList({"*.txt?*"}, QDir::Files | QDir::Hidden).isEmpty());
}

const TSpecialCase SpecialCases[] = {
#ifdef _WIN32
    {"Folder", TSpecial::Folder},
    {"Nul", TSpecial::Nul},
    {"Con", TSpecial::Con},
    {"Com1", TSpecial::Com1},
    {"NulWithExtension", TSpecial::NulWithExtension},
    {"Pipe", TSpecial::Pipe},
#else
    {"Fifo", TSpecial::Fifo},
    {"Folder", TSpecial::Folder},
    {"Socket", TSpecial::Socket},
    {"Device", TSpecial::Device},
#endif
};

INSTANTIATE_TEST_SUITE_P(Files, TSpecialFileTest, testing::ValuesIn(SpecialCases),
                         [](const testing::TestParamInfo<TSpecialCase>& info) {
                           return info.param.Name;
                         });

// A new file is saved as before.
TEST_F(TLoadEdgesTest, ANewFileIsStillSaved) {
  Play({"a8-b7"});
  Save(PathOf("new.txt"));
  EXPECT_TRUE(Fake.Messages.isEmpty());
  EXPECT_EQ(ReadAll(PathOf("new.txt")), QByteArray("a8-b7\r\n"));
}

// Each box a load raises finds the deciding move made, shown and listed.
TEST_F(TLoadEdgesTest, TheWinnerBoxOfALoadFindsTheDecidingMoveShown) {
  int checked = 0;
  Fake.OnMessage = [&](const QString&) {
    EXPECT_EQ(MoveListLines().size(), G().MoveCount());
    EXPECT_EQ(
        MoveListLines().value(G().MoveCount() - 1),
        QString::fromStdString(MoveText(G().History().back().FromSq, G().History().back().ToSq)));
    EXPECT_TRUE(ControlsMatchGame());
    EXPECT_EQ(W().FoxWinLbl->text(), QStringLiteral("Fox won %1 %2")
                                         .arg(G().FoxWins())
                                         .arg(G().FoxWins() == 1 ? "game" : "games"));
    ++checked;
  };
  LoadBytes(FoxWinsOnEveryLine(3));
  EXPECT_EQ(checked, 4);
  EXPECT_EQ(G().MoveCount(), static_cast<int>(FoxWinGame.size()) + 3);
  EXPECT_TRUE(WindowIsConsistent(W()));
}

// "Skip the rest" ends the load right after the move that won; OK goes on.
TEST_F(TLoadEdgesTest, SkipTheRestEndsTheLoadAfterTheWinningMove) {
  int boxes = 0;
  Fake.Answers.clear();
  Fake.Answer = [&](const TFakeDesktop::TMessage& box) {
    EXPECT_EQ(box.Buttons, TMessageButtons::OkAndSkip);
    return ++boxes == 3 ? TMessageAnswer::SkipTheRest : TMessageAnswer::Ok;
  };
  LoadBytes(FoxWinsOnEveryLine(200));
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(Fake.Messages.size(), 3) << "no box after the skip, and no error";
  EXPECT_EQ(Fake.ProgressRestarts, 3) << "time in a box counts toward showing the progress";
  EXPECT_EQ(G().MoveCount(), static_cast<int>(FoxWinGame.size()) + 2);
  EXPECT_EQ(G().FoxWins(), 3);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 3 games");
  EXPECT_TRUE(WindowIsConsistent(W()));

  // Boxes outside a load keep OK alone.
  Fake.Answer = nullptr;
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Play(FoxWinGame);
  ASSERT_EQ(Fake.Messages.size(), 4);
  EXPECT_EQ(Fake.Messages.last().Buttons, TMessageButtons::Ok);
  // And the next load asks again.
  boxes = 0;
  Fake.Answer = [&](const TFakeDesktop::TMessage&) {
    ++boxes;
    return TMessageAnswer::Ok;
  };
  LoadBytes(FoxWinsOnEveryLine(4));
  EXPECT_EQ(boxes, 5);
}

// Cancel in the progress dialog keeps the moves replayed so far.
TEST_F(TLoadEdgesTest, CancelInTheProgressKeepsTheMovesSoFar) {
  Fake.CancelProgressAt = 2048;
  LoadBytes(LongDrawnGame(3000));
  ASSERT_EQ(Fake.Progresses.size(), 1);
  EXPECT_EQ(Fake.Progresses[0].second, 6002);
  EXPECT_EQ(G().MoveCount(), 2048);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  EXPECT_TRUE(WindowIsConsistent(W()));
  Play(
      {G().Turn() == TSide::Fox ? (G().Piece(0).Square == Sq("a8") ? "a8-b7" : "b7-a8") : "a2-b3"});
  EXPECT_TRUE(WindowIsConsistent(W()));

  // Without a cancel the whole file is replayed, with progress on the way.
  Fake.CancelProgressAt = -1;
  Fake.ProgressDone.clear();
  // Filling the list would not heed a Cancel: the dialog is gone by then.
  int openWhileFilled = -1;
  const auto filled = QObject::connect(W().movelist, &QPlainTextEdit::textChanged, [&] {
    if (!W().movelist->document()->isEmpty()) openWhileFilled = Fake.OpenProgresses;
  });
  LoadBytes(LongDrawnGame(3000));
  QObject::disconnect(filled);
  EXPECT_EQ(openWhileFilled, 0);
  EXPECT_EQ(G().MoveCount(), 6002);
  EXPECT_GE(Fake.ProgressDone.size(), 5);
  EXPECT_EQ(Fake.ProgressDone.last(), 6002);
  EXPECT_TRUE(WindowIsConsistent(W()));
}

}  // namespace
}  // namespace tarnvale

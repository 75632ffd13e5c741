#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "file_bytes.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

class TSaveFailureTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    Play({"a8-b7", "b1-a2", "b7-c6"});
  }

  // Saves to path and expects one error naming it, with the game untouched.
  void SaveFails(const QString& path) {
    const TGameSnapshot before = Snapshot();
    Fake.Messages.clear();
    Fake.Answers << path;
    QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
    ASSERT_EQ(Fake.Messages.size(), 1) << path.toStdString();
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(Fake.Messages[0].Text.contains(QDir::toNativeSeparators(path)))
        << Fake.Messages[0].Text.toStdString();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(WindowIsConsistent(W()));
  }

  const QByteArray Old = "an older game\r\n";
  QTemporaryDir Dir;
};

#ifndef _WIN32  // Windows has no file size limit to make a full disk with
// A disk that fills up after a few bytes: writes past the limit fail as
// they do on a full disk, for root too. (Saving onto /dev/full instead
// would, for root, put a new file in place of the device.)
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);  // fail the write, not the process
    rlimit tight = Saved;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, PreviousHandler);
  }

 private:
  rlimit Saved{};
  void (*PreviousHandler)(int) = nullptr;
};

TEST_F(TSaveFailureTest, AFullDiskKeepsTheOldFile) {
  const QString path = Dir.filePath("game.txt");
  WriteAll(path, Old);
  {
    TFileSizeLimit full(8);  // less than the 21 bytes of the three moves
    SaveFails(path);
  }
  EXPECT_EQ(ReadAll(path), Old);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files),
            QStringList{"game.txt"});  // nothing left aside
}
#endif

}  // namespace
}  // namespace tarnvale

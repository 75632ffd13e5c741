#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>
#else
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

class TFilesTest : public TWindowTest {
 protected:
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  void Save(const QString& path) {
    Fake.Answers << path;
    QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  }
  void Load(const QString& path) {
    Fake.Answers << path;
    QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  }
  // Loads the bytes from a new file and returns the file's path.
  QString LoadBytes(const QByteArray& bytes, const QString& name = "game.txt") {
    const QString path = PathOf(name);
    WriteAll(path, bytes);
    Load(path);
    return path;
  }

  QTemporaryDir Dir;
};

TEST_F(TFilesTest, SavingAnEmptyListSaysSoAndOpensNoDialog) {
  Fake.Answers << PathOf("never.txt");
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  EXPECT_EQ(Fake.MessageTexts(), QStringList{"No moves to save"});
  EXPECT_TRUE(Fake.Dialogs.isEmpty());
  EXPECT_FALSE(QFile::exists(PathOf("never.txt")));
  // Once the moves are taken back, the list is empty again.
  Play({"a8-b7"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  EXPECT_EQ(Fake.MessageTexts(), QStringList({"No moves to save", "No moves to save"}));
  EXPECT_TRUE(Fake.Dialogs.isEmpty());
}

TEST_F(TFilesTest, ThreeMovesSaveAsTwentyOneBytesAndChangeNothing) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  Play({"b7-c6"});
  const TGameSnapshot before = Snapshot();
  WriteAll(PathOf("old.txt"), QByteArray(100, 'x'));
  Save(PathOf("old.txt"));  // replaced without a question
  EXPECT_EQ(ReadAll(PathOf("old.txt")), QByteArray("a8-b7\r\nb1-a2\r\nb7-c6\r\n"));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  EXPECT_FALSE(W().RedoBtn->isVisible());
  // A cancelled dialog writes nothing.
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  EXPECT_EQ(Fake.Dialogs.size(), 2);
  EXPECT_EQ(ReadAll(PathOf("old.txt")).size(), 21);
}

TEST_F(TFilesTest, SaveWritesTheListAsItsControlHoldsIt) {
  Play({"a8-b7", "b1-a2"});
  W().movelist->setFocus();
  W().movelist->moveCursor(QTextCursor::End);
  QTest::keyClicks(W().movelist, "zz");
  Save(PathOf("typed.txt"));
  EXPECT_EQ(ReadAll(PathOf("typed.txt")), QByteArray("a8-b7\r\nb1-a2\r\nzz\r\n"));
  EXPECT_EQ(G().MoveCount(), 2);
}

// Words in any script keep their letters; the moves before them are the
// same bytes as ever and load back, with the words reported as the line
// where the moves stop.
TEST_F(TFilesTest, TypedWordsAreSavedAsUtf8AndTheMovesStillLoad) {
  Play({"a8-b7", "b1-a2"});
  const TGameSnapshot played = Snapshot();
  W().movelist->setPlainText(W().movelist->toPlainText() + QString::fromUtf8("é ж 狐"));
  Save(PathOf("words.txt"));
  const QByteArray words = QByteArray("a8-b7\r\nb1-a2\r\n") + "\xc3\xa9 \xd0\xb6 \xe7\x8b\x90\r\n";
  ASSERT_EQ(ReadAll(PathOf("words.txt")), words);
  Load(PathOf("words.txt"));
  EXPECT_EQ(Snapshot().History, played.History);
  EXPECT_EQ(MoveListLines(), played.MoveList);
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_TRUE(Fake.Messages[0].Text.contains(QString::fromUtf8("line 3, \"é ж 狐\"")))
      << Fake.Messages[0].Text.toStdString();
}

TEST_F(TFilesTest, DialogsShowTheirSettingsAndKeepTheLastName) {
  Play({"a8-b7"});
  Save(PathOf("first"));
  EXPECT_EQ(ReadAll(PathOf("first.txt")), QByteArray("a8-b7\r\n"));
  EXPECT_FALSE(QFile::exists(PathOf("first")));
  Save(PathOf("second.txt"));
  Load(PathOf("second.txt"));
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);  // cancelled
  ASSERT_EQ(Fake.Dialogs.size(), 4);

  const TFileDialog& save = Fake.Dialogs[0];
  EXPECT_TRUE(save.Save);
  EXPECT_EQ(save.Title, "Save board moves as text file");
  EXPECT_EQ(save.DefaultExt, "txt");
  EXPECT_EQ(save.InitialDir, DialogStartFolder());
  EXPECT_TRUE(save.FileName.isEmpty());
  EXPECT_EQ(save.FilterIndex, 0);
  ASSERT_EQ(save.Filters.size(), 2);
  EXPECT_TRUE(save.Filters[0].startsWith("Text files (*,txt)")) << save.Filters[0].toStdString();
  EXPECT_TRUE(save.Filters[0].endsWith("(*.txt)")) << save.Filters[0].toStdString();
  EXPECT_TRUE(save.Filters[1].startsWith("All files (*,*)")) << save.Filters[1].toStdString();
  // The second time, the name chosen the first time is offered, extension and all.
  EXPECT_EQ(Fake.Dialogs[1].FileName, PathOf("first.txt"));

  const TFileDialog& open = Fake.Dialogs[2];
  EXPECT_FALSE(open.Save);
  EXPECT_EQ(open.Title, "Select a saved board to reload ");
  EXPECT_EQ(open.DefaultExt, "txt");
  EXPECT_EQ(open.InitialDir, Dir.path() + '/') << "where the last save went";
  EXPECT_EQ(open.Filters, save.Filters);
  EXPECT_TRUE(open.FileName.isEmpty()) << "each dialog keeps its own name";
  EXPECT_EQ(Fake.Dialogs[3].FileName, PathOf("second.txt"));
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"}) << "a cancelled load resets nothing";
  // A name typed without an extension gets the default one when loading too.
  Play({"b1-a2"});
  Load(PathOf("first"));
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
  EXPECT_TRUE(Fake.Messages.isEmpty()) << Fake.MessageTexts().join('|').toStdString();
}

// Both dialogs open where a file was picked last, in either of them; a
// dialog's own name from another folder is not offered.
TEST_F(TFilesTest, BothDialogsOpenInTheFolderPickedLast) {
  QTemporaryDir other;
  Play({"a8-b7"});
  Save(PathOf("saved.txt"));
  Load(other.filePath("missing.txt"));
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);  // cancelled
  QTest::mouseClick(W().Loadbtn, Qt::LeftButton);  // cancelled
  ASSERT_EQ(Fake.Dialogs.size(), 4);
  EXPECT_EQ(Fake.Dialogs[1].InitialDir, Dir.path() + '/');
  EXPECT_TRUE(Fake.Dialogs[1].FileName.isEmpty());
  EXPECT_EQ(Fake.Dialogs[2].InitialDir, other.path() + '/');
  EXPECT_TRUE(Fake.Dialogs[2].FileName.isEmpty()) << Fake.Dialogs[2].FileName.toStdString();
  EXPECT_EQ(Fake.Dialogs[3].FileName, other.filePath("missing.txt"));
}

// The platform's save dialog asks before it takes an existing file; a name
// the program completes with ".txt" is asked about here, No the default.
struct TReplaceCase {
  const char* Name;
  bool Exists;
  TMessageAnswer Answer;
  int Questions;
  bool Replaced;
};

class TReplaceTest : public TFilesTest, public testing::WithParamInterface<TReplaceCase> {};

TEST_P(TReplaceTest, ACompletedNameIsReplacedOnlyWhenThePlayerSaysSo) {
  const QByteArray old("an older game\r\n");
  if (GetParam().Exists) WriteAll(PathOf("moves.txt"), old);
  Play({"a8-b7"});
  Fake.Answer = [](const TFakeDesktop::TMessage&) { return GetParam().Answer; };
  Save(PathOf("moves"));
  ASSERT_EQ(Fake.Messages.size(), GetParam().Questions);
  if (GetParam().Questions > 0) {
    EXPECT_EQ(Fake.Messages[0].Buttons, TMessageButtons::YesNo);
    EXPECT_EQ(Fake.Messages[0].Text, "The file " + QDir::toNativeSeparators(PathOf("moves.txt")) +
                                         " already exists. Do you want to replace it?");
  }
  EXPECT_EQ(ReadAll(PathOf("moves.txt")), GetParam().Replaced ? QByteArray("a8-b7\r\n") : old);
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
}

INSTANTIATE_TEST_SUITE_P(Answers, TReplaceTest,
                         testing::Values(TReplaceCase{"Yes", true, TMessageAnswer::Yes, 1, true},
                                         TReplaceCase{"No", true, TMessageAnswer::No, 1, false},
                                         TReplaceCase{"NewFile", false, TMessageAnswer::No, 0,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TFilesTest, ASavedGameLoadsBackToTheSameGame) {
  Play({"a8-b7", "b1-a2", "b7-c6", "d1-e2", "c6-d5", "e2-f3"});
  const TGameSnapshot played = Snapshot();
  Save(PathOf("game.txt"));
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  Play({"a8-b7"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  ASSERT_TRUE(W().RedoBtn->isVisible());
  Load(PathOf("game.txt"));
  EXPECT_EQ(Snapshot(), played);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  EXPECT_TRUE(Fake.Messages.isEmpty());
  // Undo takes the loaded moves back one by one.
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  EXPECT_EQ(G().Piece(2).Square, Sq("e2"));
  EXPECT_EQ(MoveListLines().size(), 5);
}

TEST_F(TFilesTest, AnotherFirstMoverReplaysTheSameMovesWithTheOtherTurn) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  Save(PathOf("game.txt"));
  const TGameSnapshot played = Snapshot();
  ChooseItem(W().FirstTurn, 1);
  ASSERT_EQ(W().FirstTurn->ItemIndex(), 1);
  Load(PathOf("game.txt"));
  EXPECT_EQ(G().History(), played.History);
  EXPECT_EQ(MoveListLines(), played.MoveList);
  EXPECT_EQ(G().Turn(), TSide::Fox) << "three moves from a hounds' start leave the fox to move";
}

// Files that differ from what the program writes but name the same moves.
struct TSameMovesCase {
  const char* Name;
  QByteArray Bytes;
};

// Named in the test results, not shown as bytes.
void PrintTo(const TSameMovesCase& c, std::ostream* os) {
  *os << c.Name;
}

class TSameMovesTest : public TFilesTest, public testing::WithParamInterface<TSameMovesCase> {};

TEST_P(TSameMovesTest, LoadsAsTheSavedFormDoes) {
  LoadBytes("a8-b7\r\nb1-a2\r\nb7-c6\r\n", "reference.txt");
  const TGameSnapshot reference = Snapshot();
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  LoadBytes(GetParam().Bytes);
  EXPECT_EQ(Snapshot(), reference);
  EXPECT_TRUE(Fake.Messages.isEmpty()) << Fake.MessageTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, TSameMovesTest,
    testing::Values(TSameMovesCase{"LineFeedsOnly", "a8-b7\nb1-a2\nb7-c6\n"},
                    TSameMovesCase{"NoFinalBreak", "a8-b7\r\nb1-a2\r\nb7-c6"},
                    TSameMovesCase{"LoneCarriageReturns", "a8-b7\rb1-a2\rb7-c6\r"},
                    TSameMovesCase{"MixedBreaks", "a8-b7\nb1-a2\r\nb7-c6"},
                    TSameMovesCase{"OtherThirdCharacters", "a8xb7\r\nb1 a2\r\nb7_c6\r\n"},
                    TSameMovesCase{"TextAfterTheMove", "a8-b7 fox\r\nb1-a2\r\nb7-c6;\r\n"},
                    TSameMovesCase{"NulEndsTheText",
                                   QByteArray("a8-b7\r\nb1-a2\r\nb7-c6\r\n\0d1-c2\r\n", 29)}),
    [](const testing::TestParamInfo<TSameMovesCase>& info) { return info.param.Name; });

TEST_F(TFilesTest, AnEmptyFileStartsAFreshGame) {
  const TGameSnapshot start = Snapshot();
  Play({"a8-b7", "b1-a2"});
  LoadBytes("");
  EXPECT_EQ(Snapshot(), start);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  EXPECT_FALSE(W().RedoBtn->isVisible());
}

TEST_F(TFilesTest, AWinningLineIsAnnouncedDuringTheLoadAndCounted) {
  QByteArray bytes;
  for (const std::string& move : FoxWinGame) bytes += QByteArray::fromStdString(move) + "\r\n";
  std::vector<int> movesAtTheBox;
  QStringList talliesAtTheBox;
  Fake.OnMessage = [&](const QString&) {
    movesAtTheBox.push_back(G().MoveCount());
    talliesAtTheBox << W().FoxWinLbl->text();
  };
  LoadBytes(bytes + "c2-d1\r\n");  // the winner moves on and wins again
  EXPECT_EQ(movesAtTheBox, (std::vector<int>{11, 12}));
  EXPECT_EQ(talliesAtTheBox, QStringList({"Fox won 1 game", "Fox won 2 games"}));
  EXPECT_EQ(Fake.MessageTexts(), QStringList(2, "We have a winner!!!\rCongratulations to Fox"));
  EXPECT_EQ(G().FoxWins(), 2);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 2 games");
  EXPECT_EQ(G().MoveCount(), 12);
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_TRUE(ControlsMatchGame());

  Fake.OnMessage = nullptr;
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  LoadBytes(bytes);
  EXPECT_EQ(Fake.Messages.size(), 3);
  EXPECT_EQ(G().FoxWins(), 3);
  EXPECT_EQ(G().Turn(), TSide::Fox);
}

struct TBadLineCase {
  const char* Name;
  QByteArray Bytes;
  int LineNumber;  // of the bad line; the lines before it are good
  const char* LineText;
};

// Named in the test results, not shown as bytes.
void PrintTo(const TBadLineCase& c, std::ostream* os) {
  *os << c.Name;
}

class TBadLineTest : public TFilesTest, public testing::WithParamInterface<TBadLineCase> {};

TEST_P(TBadLineTest, StopsThereSayingWhereAndKeepsTheLinesBefore) {
  const TBadLineCase& c = GetParam();
  Play({"a8-b7", "b1-c2", "b7-a6"});
  const QString path = LoadBytes(c.Bytes);
  ASSERT_EQ(Fake.Messages.size(), 1);
  const QString message = Fake.Messages[0].Text;
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("line %1").arg(c.LineNumber)))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromLatin1(c.LineText))) << message.toStdString();
  // The good lines before it were replayed onto a fresh game.
  QStringList good = QString::fromLatin1(c.Bytes).split('\n').mid(0, c.LineNumber - 1);
  for (QString& line : good) line = line.trimmed();
  EXPECT_EQ(MoveListLines(), good);
  EXPECT_EQ(G().MoveCount(), c.LineNumber - 1);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_TRUE(GameIsConsistent(G()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, TBadLineTest,
    testing::Values(TBadLineCase{"TooShort", "a8-b7\nb1-a\n", 2, "b1-a"},
                    TBadLineCase{"NotAMove", "hello world\n", 1, "hello world"},
                    TBadLineCase{"ColumnOffTheBoard", "a8-b7\ni1-h2\n", 2, "i1-h2"},
                    TBadLineCase{"RowOffTheBoard", "a8-b7\nb1-a0\n", 2, "b1-a0"},
                    TBadLineCase{"RowNine", "a8-b9\n", 1, "a8-b9"},
                    TBadLineCase{"EmptySource", "a8-b7\nb1-a2\nc3-d4\n", 3, "c3-d4"},
                    TBadLineCase{"OccupiedTarget", "a8-b7\nb1-c2\nd1-c2\n", 3, "d1-c2"},
                    TBadLineCase{"SameSquare", "a8-b7\nb1-b1\n", 2, "b1-b1"},
                    TBadLineCase{"FoxOntoAHound",
                                 "a8-b7\nb1-a2\nb7-a6\na2-b3\n"
                                 "a6-b5\nd1-c2\nb5-c4\nc2-d3\nc4-d3\n",
                                 9, "c4-d3"}),
    [](const testing::TestParamInfo<TBadLineCase>& info) { return info.param.Name; });

TEST_F(TFilesTest, AFileThatCannotBeReadLeavesTheGameAsItWas) {
  Play({"a8-b7", "b1-a2"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  const TGameSnapshot before = Snapshot();
  const QString missing = PathOf("missing.txt");
  Load(missing);
  EXPECT_EQ(Fake.MessageTexts(),
            QStringList{"Cannot open file " + QDir::toNativeSeparators(missing)});
  EXPECT_EQ(Fake.Messages.value(0).Kind, TMessageKind::Error);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().RedoCount(), 1);
  EXPECT_TRUE(W().RedoBtn->isVisible());

#ifdef _WIN32
  {  // Windows has no unreadable file, but one held open, unshared, by another program
    WriteAll(PathOf("locked.txt"), "d1-c2\r\n");
    const HANDLE held =
        CreateFileW(QDir::toNativeSeparators(PathOf("locked.txt")).toStdWString().c_str(),
                    GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Load(PathOf("locked.txt"));
    CloseHandle(held);
#else
  if (geteuid() != 0) {  // root reads every file
    WriteAll(PathOf("locked.txt"), "d1-c2\r\n");
    QFile::setPermissions(PathOf("locked.txt"), QFileDevice::WriteOwner);
    Load(PathOf("locked.txt"));
#endif
    EXPECT_EQ(Fake.MessageTexts().value(1),
              "Cannot open file " + QDir::toNativeSeparators(PathOf("locked.txt")));
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(TFilesTest, AFailedSaveReportsItAndLeavesFilesAsTheyWere) {
  Play({"a8-b7", "b1-a2"});
  const TGameSnapshot before = Snapshot();
  const QByteArray old("an older game\r\n");
  WriteAll(PathOf("keep.txt"), old);
  // A regular file cannot hold another file.
  const QString inside = PathOf("keep.txt/game.txt");
  Save(inside);
  ASSERT_EQ(Fake.Messages.size(), 1);
  // Shown as the system writes paths: on Windows with backslashes.
  EXPECT_EQ(Fake.Messages[0].Text, "Cannot create file " + QDir::toNativeSeparators(inside));
#ifdef _WIN32
  EXPECT_FALSE(Fake.Messages[0].Text.contains('/')) << Fake.Messages[0].Text.toStdString();
#endif
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
  EXPECT_EQ(ReadAll(PathOf("keep.txt")), old);
  EXPECT_EQ(Snapshot(), before);

  // A folder's name is no file to write.
  ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.txt"));
  Save(PathOf("folder.txt"));
  ASSERT_EQ(Fake.Messages.size(), 2);
  EXPECT_TRUE(Fake.Messages[1].Text.contains(QDir::toNativeSeparators(PathOf("folder.txt"))));
  EXPECT_TRUE(QFileInfo(PathOf("folder.txt")).isDir());
  EXPECT_EQ(Snapshot(), before);

#ifdef _WIN32
  // A read-only file is not replaced (Windows lets a program make new files
  // in any folder it may write to, so the file's own attribute is the guard).
  const QString readOnly = PathOf("read-only.txt");
  WriteAll(readOnly, old);
  const std::wstring native = QDir::toNativeSeparators(readOnly).toStdWString();
  ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
  Save(readOnly);
  SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_EQ(Fake.Messages.size(), 3);
  EXPECT_TRUE(Fake.Messages[2].Text.contains(QDir::toNativeSeparators(readOnly)));
  EXPECT_EQ(ReadAll(readOnly), old);
  EXPECT_EQ(QDir(Dir.path()).entryList({"read-only.txt?*"}, QDir::Files | QDir::Hidden),
            QStringList{});  // nothing left aside
#else
  // An existing file in a folder that takes no new files keeps its bytes.
  if (geteuid() != 0) {  // root writes everywhere
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    WriteAll(PathOf("locked/old.txt"), old);
    QFile::setPermissions(PathOf("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Save(PathOf("locked/old.txt"));
    QFile::setPermissions(PathOf("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(Fake.Messages.size(), 3);
    EXPECT_TRUE(Fake.Messages[2].Text.contains(QDir::toNativeSeparators(PathOf("locked/old.txt"))));
    EXPECT_EQ(ReadAll(PathOf("locked/old.txt")), old);
  }
#endif
  EXPECT_EQ(Snapshot(), before);
}

// Even root cannot replace a file of the kernel's own: the save fails and
// the file reads as before.
TEST_F(TFilesTest, AFailedSaveOverAnExistingFileKeepsItsBytes) {
  const QString kernel = QStringLiteral("/proc/version");
  if (!QFileInfo(kernel).isFile()) GTEST_SKIP() << "no " << kernel.toStdString();
  const QByteArray old = ReadAll(kernel);
  ASSERT_FALSE(old.isEmpty());
  Play({"a8-b7"});
  Save(kernel);
  ASSERT_EQ(Fake.Messages.size(), 1);
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
  EXPECT_TRUE(Fake.Messages[0].Text.contains(QDir::toNativeSeparators(kernel)))
      << Fake.Messages[0].Text.toStdString();
  EXPECT_EQ(ReadAll(kernel), old);
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
}

// The dialogs start in the program's folder where the player may write
// (on Linux; on Windows never), else in the documents folder (an installed
// program), else at home.
TEST(TStartFolderTest, IsTheProgramsFolderOnlyWhereItCanBeWritten) {
  QTemporaryDir dir;
  const QString elsewhere = DocumentsOrHome();
  EXPECT_EQ(TFileService::StartFolder(dir.path(), true), dir.path() + '/');
  EXPECT_EQ(TFileService::StartFolder(dir.path(), false), elsewhere);
  EXPECT_EQ(TFileService::StartFolder(dir.path()),
            TFileService::ProgramFolderFirst ? dir.path() + '/' : elsewhere);
  EXPECT_EQ(TFileService::StartFolder(dir.filePath("missing")), elsewhere);
#ifdef _WIN32
  // A normal user may not write in the programs' folder, whatever _access
  // says; an administrator (and Wine's user) may.
  const QString programs = qEnvironmentVariable("ProgramFiles");
  if (!programs.isEmpty() && !IsUserAnAdmin()) {
    EXPECT_EQ(TFileService::StartFolder(programs), elsewhere);
  }
#else
  if (geteuid() != 0) {  // root may write anywhere
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(TFileService::StartFolder(dir.filePath("locked")), elsewhere);
    QFile::setPermissions(dir.filePath("locked"),
                          QFileDevice::WriteOwner | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
#endif
}

}  // namespace
}  // namespace tarnvale

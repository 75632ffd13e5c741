#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionGroupBox>
#include <QTableView>

#include "analysis_controller.h"
#include "game_review.h"
#include "move_list_file.h"
#include "proposal_bar.h"
#include "punctuation.h"
#include "review_model.h"
#include "review_texts.h"
#include "review_window.h"
#include "solver_store.h"
#include "translations.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Drops the ampersands that mark mnemonics, as they take no room on screen: "&Skip the rest" is
// measured as "Skip the rest".
QString Shown(const QString& text) {
  return QString(text).remove(QLatin1Char('&'));
}

// Room between two texts side by side, so that they read as two.
constexpr int TextGap = 4;

// Why a control's text does not fit the room the control gives it, or
// nothing when it fits.
QString ButtonCut(const QAbstractButton* button, QStyle::SubElement contents) {
  // initFrom() copies the widget's rectangle, state and font metrics but not its text, which has
  // to be set by hand before the style is asked for the contents' rectangle.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect room = button->style()->subElementRect(contents, &option, button);
  const QFontMetrics metrics(button->font());
  // Both directions have to fit; a text exactly as wide as its room still does.
  if (metrics.horizontalAdvance(Shown(button->text())) <= room.width() &&
      metrics.height() <= room.height())
    return {};
  // Only widths are reported. When the text's width is no more than the room's, it was the height
  // that failed.
  return QStringLiteral("\"%1\" is %2 px wide, its room %3 px")
      .arg(button->text())
      .arg(metrics.horizontalAdvance(Shown(button->text())))
      .arg(room.width());
}

// Asks the style where it would draw the title, since a group box has no child widget for it whose
// geometry could be read.
QString GroupCut(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  // QRect::right() is the last pixel inside the rectangle, hence the strict comparison: in a box
  // 100 px wide a title ending at 99 fits, one ending at 100 does not.
  if (label.left() >= 0 && label.right() < box->width()) return {};
  return QStringLiteral("title \"%1\" ends at %2 in a box %3 px wide")
      .arg(box->title())
      .arg(label.right())
      .arg(box->width());
}

// A wrapping label can always take another line, so it is judged by the height it needs at its
// present width; any other label by the width of its text on one line.
QString LabelCut(const QLabel* label) {
  const QRect room = label->contentsRect();
  const QFontMetrics metrics(label->font());
  const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                      : metrics.horizontalAdvance(label->text()) <= room.width();
  return fits ? QString() : QStringLiteral("label \"%1\" overflows").arg(label->text());
}

// The labels that change their text, each against every other control:
// the tallies with two-digit counts, the turn label for each side to move,
// with the analysis line shown and hidden.
QStringList NeighboursMet(TForm1& window) {
  // The count of 88 replaces %n and selects the plural form. adjustSize() then gives the label the
  // size of its new text, since the comparison below reads geometries, not texts.
  const auto tally = [](QLabel* label, const char* text) {
    label->setText(EnglishPlural(
        QCoreApplication::translate("tarnvale::TStatusLabels", text, nullptr, 88), 88));
    label->adjustSize();
  };
  tally(window.FoxWinLbl, "Fox won %n game(s)");
  tally(window.HoundsWinLbl, "Hound won %n game(s)");
  QStringList met;
  for (const char* turn : {"Fox moves", "Hound moves"})
    for (const bool analysis : {false, true}) {
      window.TurnLbl->setText(QCoreApplication::translate("tarnvale::TStatusLabels", turn));
      window.TurnLbl->adjustSize();
      window.Analysis->AnalysisLbl->setVisible(analysis);
      // The label is widened on its right side only. One covering x = 10 to 59 is tested as 10 to
      // 63, so a neighbour starting at 63 is reported and one starting at 64 is not. Two of these
      // labels that overlap are reported twice, once from each side.
      for (const QLabel* label : {window.FoxWinLbl, window.HoundsWinLbl, window.TurnLbl})
        for (const QWidget* other :
             window.Content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (other != label && other->isVisible() &&
              other->geometry().intersects(label->geometry().adjusted(0, 0, TextGap, 0)))
            met << QStringLiteral("\"%1\" runs into %2 \"%3\"")
                       .arg(label->text(), other->metaObject()->className(),
                            other->property("text").toString());
    }
  // The last pass leaves the line visible, so it is hidden again. The tallies and the turn label
  // keep the texts set here.
  window.Analysis->AnalysisLbl->hide();
  return met;
}

// The letter a text's mnemonic underlines, or nothing; "&&" is a plain "&".
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == QLatin1Char('&')) {
      // Lower case, so that "&Undo" and "F&ull" count as the same key.
      if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
      // Steps over the second half of "&&". Otherwise "&&x" would be read again from its second
      // ampersand and give x as its letter.
      ++i;
    }
  return {};
}

// Every item of one menu or dialog with a letter of its own; Qt's own
// buttons may have none.
QStringList MnemonicsClash(const QString& where, const QStringList& texts, bool everyOne = true) {
  // Each letter is kept with the first text that uses it, so a third text with the same letter is
  // reported against the first, not the second.
  QStringList clashes;
  QMap<QChar, QString> taken;
  for (const QString& text : texts) {
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) {
      if (everyOne) clashes << QStringLiteral("%1: \"%2\" has no mnemonic").arg(where, text);
    } else if (taken.contains(letter)) {
      clashes << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                     .arg(where, taken[letter], text, letter);
    } else {
      taken[letter] = text;
    }
  }
  return clashes;
}

// Letters need to differ only within one menu, so each submenu is checked as a set of its own, by
// recursion, while its title counts among the items of the menu that holds it. Separators and
// hidden actions cannot be chosen and are left out.
QStringList MenuClashes(const QMenu* menu) {
  QStringList texts, clashes;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    texts << action->text();
    if (action->menu()) clashes << MenuClashes(action->menu());
  }
  return MnemonicsClash(Shown(menu->title()), texts) + clashes;
}

// The window built in each language, every text measured against its room.
class TTranslatedWindowTest : public TWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  // The window is opened by SetUp() below, once the translation is in place.
  TTranslatedWindowTest() { OpenAtStart = false; }
  void SetUp() override {
    // Has to come before Open(): texts looked up while the window is being built would otherwise
    // come out in English.
    Translations = std::make_unique<TTranslations>(QLocale(QString::fromLatin1(GetParam())));
    // English, the source, has nothing to load and is measured as well.
    ASSERT_EQ(Translations->Loaded(), std::string(GetParam()) != "C");
    TWindowTest::SetUp();
    Open();
  }
  // The reverse of SetUp(): the base class cleans up while the translation is still held, and only
  // then is it released.
  void TearDown() override {
    TWindowTest::TearDown();
    Translations.reset();
  }
  // Held by pointer so that its life runs from SetUp() to TearDown() rather than with the fixture.
  std::unique_ptr<TTranslations> Translations;
};

TEST_P(TTranslatedWindowTest, EveryTextFitsItsControl) {
  QStringList cuts;
  for (const auto* button : W().Content->findChildren<QPushButton*>())
    cuts << ButtonCut(button, QStyle::SE_PushButtonContents);
  for (const auto* box : W().Content->findChildren<QCheckBox*>())
    cuts << ButtonCut(box, QStyle::SE_CheckBoxContents);
  for (const auto* item : W().Content->findChildren<QRadioButton*>())
    cuts << ButtonCut(item, QStyle::SE_RadioButtonContents);
  for (const auto* group : W().Content->findChildren<QGroupBox*>()) cuts << GroupCut(group);
  for (const auto* label : W().Content->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->isVisible()) cuts << LabelCut(label);
  const QFontMetrics face(W().font());
  if (face.horizontalAdvance(W().StaticText1->text()) > W().StaticText1->width())
    cuts << QStringLiteral("footer overflows");
  cuts << NeighboursMet(W());
  // The analysis line at its longest, in its fixed room.
  const QLabel* line = W().Analysis->AnalysisLbl;
  for (const TAnalysis& analysis : {TAnalysis{TOutcome::Win, 44}, TAnalysis{TOutcome::Loss, 44},
                                    TAnalysis{TOutcome::Draw, 0}, TAnalysis{TOutcome::Blocked, 0}})
    for (const TSide turn : {TSide::Fox, TSide::Hound}) {
      const QString text = AnalysisSentence(analysis, turn);
      if (QFontMetrics(line->font()).horizontalAdvance(text) > line->width())
        cuts << QStringLiteral("analysis \"%1\" overflows").arg(text);
    }
  // Every menu title in the bar, none pushed into its overflow.
  const QMenuBar* bar = W().menuBar();
  for (QAction* menu : bar->actions())
    if (!bar->rect().contains(bar->actionGeometry(menu)))
      cuts << QStringLiteral("menu \"%1\" is off the bar").arg(menu->text());
  cuts.removeAll(QString());
  EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

// The review of a game with a mistake: every title and cell in its column,
// in the bold of the board's row.
TEST_P(TTranslatedWindowTest, EveryReviewTextFitsItsColumn) {
  // Waiting for the solver first means the five seconds allowed below need not cover its work as
  // well.
  TSolverStore::Instance().Wait();
  Play({"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5", "h1-g2"});
  W().Analysis->ReviewGameAct->trigger();
  ASSERT_TRUE(W().Review);
  ASSERT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
  // Lets events still queued after the rows became ready be handled before column widths are read.
  QCoreApplication::processEvents();
  const QTableView* table = W().Review->Table;
  QFont bold = table->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  QStringList cuts;
  cuts << ButtonCut(W().Review->CopyBtn, QStyle::SE_PushButtonContents);
  const QAbstractItemModel* rows = table->model();
  // The last column stretches to the window's edge.
  for (int c = 0; c + 1 < rows->columnCount(); ++c) {
    // Eight pixels of each column are not counted as room for text: a column 100 px wide has to
    // hold its texts in 92.
    const int room = table->horizontalHeader()->sectionSize(c) - 8;
    // The title is held to the same bold measure as the cells below it.
    QStringList texts = {rows->headerData(c, Qt::Horizontal).toString()};
    for (int r = 0; r < rows->rowCount(); ++r) texts << rows->index(r, c).data().toString();
    for (const QString& text : texts)
      if (metrics.horizontalAdvance(text) > room)
        cuts << QStringLiteral("\"%1\" is wider than column %2").arg(text).arg(c);
  }
  cuts.removeAll(QString());
  EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

// A key that only moves the highlight between two items is a key lost.
TEST_P(TTranslatedWindowTest, EveryMenuAndDialogHasUniqueMnemonics) {
  QStringList clashes, titles;
  for (const QAction* menu : W().menuBar()->actions()) {
    titles << menu->text();
    // Each entry of the bar has to open a menu, as MenuClashes() uses the pointer without a check.
    clashes << MenuClashes(menu->menu());
  }
  clashes << MnemonicsClash(QStringLiteral("menu bar"), titles);
  // The box that offers to skip the rest of a replay, with Qt's own button.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarnvale"), QString(), QMessageBox::Ok);
  // The box is not shown; building it is enough to read its buttons' texts in the current
  // language.
  box.addButton(QCoreApplication::translate("tarnvale::TDesktop", "&Skip the rest"),
                QMessageBox::RejectRole);
  QStringList buttons;
  for (const QAbstractButton* button : box.buttons()) buttons << button->text();
  // With false, a button without a letter passes, but two buttons sharing one are still reported.
  clashes << MnemonicsClash(QStringLiteral("replay box"), buttons, false);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}

// A game the fox wins, reviewed: the window shows every column whole, no
// title cut and no horizontal scroll bar, its summary no English stop.
TEST_P(TTranslatedWindowTest, TheReviewShowsEveryColumnWhole) {
  TSolverStore::Instance().Wait();
  Play({"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5", "h1-g2", "d5-e6", "b1-a2", "e6-d5", "f3-e4",
        "d5-c4", "d1-c2", "c4-d3", "c2-b3", "d3-e2"});
  W().Analysis->ReviewGameAct->trigger();
  ASSERT_TRUE(W().Review);
  ASSERT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
  // Column widths and the scroll bar's range are read below, so the window has to be on screen and
  // laid out first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(W().Review));
  QCoreApplication::processEvents();
  const QTableView* table = W().Review->Table;
  QStringList cuts;
  // A scroll bar's maximum above zero is the number of pixels by which the columns exceed the
  // view.
  if (table->horizontalScrollBar()->maximum() > 0)
    cuts << QStringLiteral("the table scrolls sideways by %1 px")
                .arg(table->horizontalScrollBar()->maximum());
  const QHeaderView* header = table->horizontalHeader();
  // The style keeps this margin on both sides of a title: with a margin of 4, a title of 50 px
  // needs a section of 58.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  // Unlike the column test above, this one includes the last column, and measures titles in the
  // header's own font.
  for (int c = 0; c < header->count(); ++c) {
    const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
    if (header->fontMetrics().horizontalAdvance(title) + margin > header->sectionSize(c))
      cuts << QStringLiteral("title \"%1\" is cut").arg(title);
  }
  // The last row, the won position, in the bold of the board's row.
  QFont bold = table->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int last = table->model()->rowCount() - 1;
  for (int c = 0; c < header->count(); ++c) {
    const QString text = table->model()->index(last, c).data().toString();
    if (metrics.horizontalAdvance(text) > header->sectionSize(c) - 8)
      cuts << QStringLiteral("\"%1\" is wider than column %2").arg(text).arg(c);
  }
  // The summary and the copy join their sentences in the language's stops.
  for (const QString& text : {W().Review->SummaryLbl->text(), W().Review->PlainText()})
    if (const QString glued = GluedEnglishStop(text); !glued.isEmpty())
      cuts << QStringLiteral("English punctuation in \"%1\"").arg(glued);
  // Only real faults were added to this list, so there are no empty strings to remove.
  EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

// The review in the room a 1280 x 800 screen leaves beside the board and
// at the least size: no sideways scroll bar, every column it shows with its
// title whole and its texts on at most two lines, the rest in the tool tip.
TEST_P(TTranslatedWindowTest, TheReviewShowsItsColumnsInANarrowWindow) {
  TSolverStore::Instance().Wait();
  Play({"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5", "h1-g2", "d5-e6", "b1-a2", "e6-d5", "f3-e4",
        "d5-c4", "d1-c2", "c4-d3", "c2-b3", "d3-e2"});
  W().Analysis->ReviewGameAct->trigger();
  ASSERT_TRUE(W().Review);
  ASSERT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(W().Review));
  const QTableView* table = W().Review->Table;
  const QHeaderView* header = table->horizontalHeader();
  QFont bold = table->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (const int width : {533, TReviewWindow::ReviewLeastSize.width()}) {
    W().Review->resize(width, 560);
    QCoreApplication::processEvents();
    QStringList cuts;
    if (table->horizontalScrollBar()->maximum() > 0)
      cuts << QStringLiteral("the table scrolls sideways by %1 px")
                  .arg(table->horizontalScrollBar()->maximum());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int lines = table->verticalHeader()->defaultSectionSize() / metrics.lineSpacing();
    int shown = 0;
    for (int c = 0; c < header->count(); ++c) {
      if (table->isColumnHidden(c)) continue;
      ++shown;
      // The best moves, the last column, stretch to the edge; more than two
      // have their tool tip.
      if (c + 1 == header->count()) continue;
      const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
      if (header->fontMetrics().horizontalAdvance(title) + margin > header->sectionSize(c))
        cuts << QStringLiteral("title \"%1\" is cut").arg(title);
      for (int r = 0; r < table->model()->rowCount(); ++r) {
        const QString text = table->model()->index(r, c).data().toString();
        const QRect room(0, 0, header->sectionSize(c) - 8, 1000);
        if (metrics.boundingRect(room, Qt::TextWordWrap, text).height() >
            lines * metrics.lineSpacing())
          cuts << QStringLiteral("\"%1\" needs more than %2 lines in column %3")
                      .arg(text)
                      .arg(lines)
                      .arg(c);
      }
    }
    EXPECT_GE(shown, 5) << width;
    // What a column left out says is in the row's tool tip.
    const QString tip = table->model()
                            ->index(0, static_cast<int>(TReviewColumn::After))
                            .data(Qt::ToolTipRole)
                            .toString();
    for (const TReviewColumn column : {TReviewColumn::Side, TReviewColumn::Before})
      if (table->isColumnHidden(static_cast<int>(column)) &&
          !tip.contains(table->model()->index(0, static_cast<int>(column)).data().toString()))
        cuts << QStringLiteral("the tool tip \"%1\" lacks column %2")
                    .arg(tip)
                    .arg(static_cast<int>(column));
    EXPECT_TRUE(cuts.isEmpty()) << width << ": " << cuts.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_P(TTranslatedWindowTest, WinnerIsAnnouncedOnTwoLines) {
  for (const auto& [side, winner] :
       {std::pair(TSide::Fox, "Fox"), std::pair(TSide::Hound, "Hounds")}) {
    const std::string english = TGame::WinnerMessage(winner);
    const QString text = WinnerText(side);
    EXPECT_EQ(text.count(QLatin1Char('\r')), 1) << text.toStdString();
    EXPECT_EQ(text == QString::fromStdString(english), std::string(GetParam()) == "C")
        << text.toStdString();
  }
}

// The proposal bar's keys, which act in the whole window, open no menu.
TEST_P(TTranslatedWindowTest, TheProposalBarsKeysAreNoneOfTheMenusKeys) {
  const auto key = [](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
  };
  QSet<QChar> menus;
  for (const QAction* menu : W().menuBar()->actions()) menus.insert(key(menu->text()));
  TProposalBar bar(&W());
  for (const QPushButton* button : bar.findChildren<QPushButton*>()) {
    const QChar letter = key(button->text());
    EXPECT_FALSE(letter.isNull()) << button->text().toStdString();
    EXPECT_FALSE(menus.contains(letter)) << button->text().toStdString();
  }
}

// The parameter is also the end of the test's name, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(Languages, TTranslatedWindowTest,
                         testing::Values("C", "de_DE", "fr_FR", "es_ES", "ru_RU", "zh_CN"),
                         [](const auto& info) { return std::string(info.param); });

// The English texts with a count, against the core's own wording.
TEST(TEnglishTextTest, CountsReadAsTheCoreWritesThem) {
  for (const TOutcome outcome : {TOutcome::None, TOutcome::FoxWon, TOutcome::HoundsWon,
                                 TOutcome::Blocked, TOutcome::Draw, TOutcome::Win, TOutcome::Loss})
    for (const int moves : {0, 1, 2, 12, 21, 44})
      for (const TSide turn : {TSide::Fox, TSide::Hound}) {
        const TAnalysis analysis{outcome, moves};
        const std::string core = AnalysisText(analysis, turn);
        const bool best =
            outcome == TOutcome::Win || outcome == TOutcome::Loss || outcome == TOutcome::Draw;
        EXPECT_EQ(
            AnalysisSentence(analysis, turn),
            (best ? QStringLiteral("Best play: ") : QString()) + QString::fromStdString(core));
      }
  for (const auto& [side, winner] :
       {std::pair(TSide::Fox, "Fox"), std::pair(TSide::Hound, "Hounds")})
    EXPECT_EQ(WinnerText(side), QString::fromStdString(TGame::WinnerMessage(winner)));
}

// The review's English texts, word for word the core's, over games with
// and without a mistake.
TEST(TEnglishTextTest, ReviewReadsAsTheCoreWritesIt) {
  for (const TVerdict verdict : {TVerdict::Best, TVerdict::Slower, TVerdict::Mistake,
                                 TVerdict::AfterTheEnd, TVerdict::NotAnalysed})
    EXPECT_EQ(VerdictName(verdict), QString::fromLatin1(VerdictText(verdict)));
  const std::vector<std::vector<std::string>> games = {
      {},
      {"a8-b7", "f1-e2", "b7-c6", "e2-f3"},
      {"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5", "h1-g2", "d5-e6", "b1-a2", "e6-d5", "f3-e4",
       "d5-c4", "d1-c2", "c4-d3", "c2-b3", "d3-e2"}};
  for (const auto& lines : games) {
    TGame game;
    game.Reset(0, 0);
    // A line that could not be replayed would leave a shorter game, and the comparisons below
    // would then cover less than intended.
    ASSERT_TRUE(ReplayMoveLines(game, lines).Complete);
    TGameReview review(TSolverStore::Instance().Wait());
    review.Follow(game);
    ASSERT_EQ(review.MoveCount(), lines.size());
    const auto same = [](const QString& ui, const std::string& core) {
      EXPECT_EQ(ui, QString::fromStdString(core));
    };
    for (std::size_t i = 0; i < review.MoveCount(); ++i)
      for (int c = 0; c < ReviewColumnCount; ++c)
        same(ReviewCell(review, i, static_cast<TReviewColumn>(c)),
             review.Text(i, static_cast<TReviewColumn>(c)));
    // There is one position more than there are moves, hence <=: four moves give positions 0 to 4,
    // and the empty game still has its start compared although it has no cells.
    for (std::size_t p = 0; p <= review.MoveCount(); ++p)
      same(ReviewPosition(review, p), review.PositionText(p));
    same(ReviewTallies(review), review.TalliesText());
    same(ReviewFirstMistake(review), review.FirstMistakeText());
    same(ReviewPlainText(review), review.PlainText());
  }
}

// The language as the program picks it from the environment, in a child
// process started with that locale, as the program would be.
struct TLocaleCase {
  const char* Lang;
  const char* Reset;
  const char* Cancel;  // Qt's own button
};

// Named in the test results, not shown as bytes.
void PrintTo(const TLocaleCase& c, std::ostream* os) {
  *os << c.Lang;
}

// The one test runs in two roles. The parent only starts this same program again for the same case
// and judges its result; the child, known by an environment variable, opens the window and does
// the checking.
class TLocaleTest : public TWindowTest, public testing::WithParamInterface<TLocaleCase> {
 protected:
  TLocaleTest() { OpenAtStart = false; }
  // Without this mark the child would take the parent's role and start a child of its own, without
  // end.
  static bool InChild() { return qEnvironmentVariableIsSet("TARNVALE_LOCALE_CHILD"); }
  static void RunInChild(const char* lang) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so any inherited from the caller's session would
    // decide the language instead.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
      env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    env.insert(QStringLiteral("TARNVALE_LOCALE_CHILD"), QStringLiteral("1"));
    // Lets the child run where there is no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Both names include the instantiation's parts, so the filter picks one case only, such as
    // "Locales/TLocaleTest.WindowAndMessageBoxSpeakTheLocalesLanguage/de_DE".
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    // False on a timeout of one minute, and also when the program could not be started.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString log = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << log.toStdString();
    // The exit code is not enough: a filter that matches no test also ends with 0. The log has to
    // say that one test passed.
    EXPECT_TRUE(log.contains(QStringLiteral("[  PASSED  ] 1 test"))) << log.toStdString();
  }
};

TEST_P(TLocaleTest, WindowAndMessageBoxSpeakTheLocalesLanguage) {
  if (!InChild()) return RunInChild(GetParam().Lang);
  // Takes no locale, unlike the fixture above, so the language comes from the environment the
  // parent set. It has to exist before Open() and stay until the end of the test.
  const TTranslations translations;  // as main() has it
  Open();
  EXPECT_EQ(W().ResetBtn->text(), QString::fromUtf8(GetParam().Reset));
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarnvale"), QString(),
                  QMessageBox::Ok | QMessageBox::Cancel);
  // Qt's text may carry a mnemonic, which Shown() removes before the comparison.
  EXPECT_EQ(Shown(box.button(QMessageBox::Cancel)->text()), QString::fromUtf8(GetParam().Cancel));
}

INSTANTIATE_TEST_SUITE_P(Locales, TLocaleTest,
                         testing::Values(TLocaleCase{"de_DE.UTF-8", "Neu", "Abbrechen"},
                                         TLocaleCase{"C", "Reset", "Cancel"},
                                         TLocaleCase{"en_GB.UTF-8", "Reset", "Cancel"},
                                         TLocaleCase{"zh_CN.UTF-8", "重新开始", "取消"}),
                         [](const auto& info) {
                           std::string name = info.param.Lang;
                           // "de_DE.UTF-8" becomes "de_DE", as a dot or hyphen is not allowed in a
                           // test's name. "C" has no dot: find() returns npos and the whole string
                           // is kept.
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace tarnvale

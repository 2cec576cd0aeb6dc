// The Help and About windows: their texts, the command list, and closing by key.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "board/face_table.h"
#include "dialogs/about_form.h"
#include "dialogs/help_form.h"
#include "tests/dialogs/dialog_test_support.h"

namespace {

const QStringList ExpectedHelpLines = {
    "'Velumi' is a simple game designed to allow for rapid learning of the most basic of "
    "Japanese symbol sets.",
    "",
    "Hiragana consists of well over forty characters, which correspond to Latin vowels and "
    "syllabi. The game is designed to allow for learning ",
    "of the sounding of the Hiragana symbols. These are indicated to the player and the "
    "recognition of the symbols is learned through the ",
    "method of searching for the similarities of tiles used.",
    "",
    "THE GAME RULES",
    "",
    "At the beginning of each game a player is presented with a collection of 184 tiles. These "
    "are arranged in some complex pattern. The ",
    "player is requested to identify pairs of identical tiles, which are not blocked from right "
    "or left by any other tiles. Then, such free tiles may ",
    "be clicked with the mouse one after the other and in this way removed from the board. In "
    "order for a tile to be available for removal it has ",
    "to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere "
    "on the board.",
    "",
    "The objective of the game is to remove all of the tiles in the shortest possible time.",
    "",
    "The time taken to successfully complete a game is noted in the 'scores' table so that the "
    "player may compare the current result with the ",
    "one obtained by other players if desired.",
};

const QStringList LearnHelpLines = {
    "",
    "LEARNING THE KANA",
    "",
    "Learn > Speak kana: each kana is spoken when its tile is selected, when a pair is removed and "
    "when a hint shows a pair.",
    QString::fromUtf8("を is read \"o\" in modern Japanese, as お is: both are spoken the same."),
    "Learn > Romanisation: the Latin letters on the tiles are shown on every tile (Always), on the "
    "selected tile only, Never, or Until learned: on a kana's tiles until Progress counts it as "
    "known.",
    QString::fromUtf8("Learn > Mode: Plain is the game as it always was. In Listen the tiles show "
                      "no romanisation and the game says a kana that has a free pair: find it by "
                      "its sound. R, or the speaker button at the right of the status bar, says "
                      "it again; typed letters then find no tile. A press on another kana removes "
                      "nothing: you hear the call, then the kana you pressed. After two misses the "
                      "pair blinks as a hint does, and counts as a hint. お and を both answer "
                      "\"o\". A kana you missed comes back later in the game, kana recalled on "
                      "several days come rarely, and now and then a kana is called while one that "
                      "looks like it is free too."),
    "Learn > Mode > Sound pairs: two of each kana's four tiles show the kana without its "
    "romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and "
    "a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from "
    "Sound pairs deals the same deal again.",
    "After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how "
    "many you found at the first try, and your slips (heard/pressed).",
    QString::fromUtf8("Learn > Progress…: each kana as not met, met (matched in play), learning or "
                      "known (recalled right on two different days), its recall accuracy and when "
                      "you last met it, the last 30 days as a chart, and the pairs you most often "
                      "miss in recall (heard → pressed). Click a kana to hear it."),
    "Rest the pointer on a free tile to see its kana and its romanisation.",
    "While the romanisation is hidden, its tooltip and typing it to find a tile count as looking "
    "it up.",
    QString::fromUtf8("Pressing a free tile of another kana while a tile is selected removes "
                      "nothing: both kana are spoken and shown below the board for two seconds, "
                      "for example \"ぬ nu · め me\"."),
};

const QStringList PlayHelpLines = {
    "",
    "MORE COMMANDS AND KEYS",
    "",
    "Game > Pause: hides the board and stops the clock until you press the board or choose Pause "
    "again. Hint, Shuffle, Undo and Redo wait until then.",
    "Edit > Redo: removes again, one by one, the pairs that Undo brought back.",
    "Game > Restart: plays the same deal again from its start.",
    QString::fromUtf8("Game > Play Deal…: plays the deal of the number you give; the number of "
                      "the deal in play is in the title bar."),
    "Game > Winnable Deals: new games and shuffles are dealt so that they can be won, as far as "
    "the game can prove it in a moment.",
    "Game > Full Screen: the board fills the screen; Escape leaves it.",
    "Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter "
    "presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; "
    "the letters typed so far show at the right of the status bar until they name one. "
    "Backspace takes back a letter, Escape all of them.",
    "The key of each command is shown beside it in the menus.",
    QString::fromUtf8("Besides the spellings on the tiles, these are taken: si (し), ti (ち), "
                      "tu (つ), hu (ふ), nn (ん)."),
};

const QStringList ExpectedCommands = {
    "   New Game    -  Start a new game",
    "   View Scores  -  The last 31 completed games are listed by the date",
    "   Hint               -  A suggestion of a move with a ten seconds penalty applied",
    "   Shuffle          -  Rearrange randomly the tiles",
    "   Undo            -   92 levels of undo. Shuffling makes the undo start from 0",
    "   Options         -  Choose options. Changing the map restarts the game",
    "   Help             -  Displays this window",
    "   About           -  Displays a short note about the authors of the program",
};

// The action icon of each command, in list order.
const int ExpectedIconIndexes[] = {19, 25, 0, 2, 15, 11, 21, 23};

bool SameIcon(const QIcon& left, const QIcon& right)
{
    return left.pixmap(16, 16).toImage() == right.pixmap(16, 16).toImage();
}

} // namespace

class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_images = TImageForm::Load(); }
    void cleanupTestCase() { m_images.reset(); }

    void helpTextLineByLine();
    void helpCommandsWithTheirIcons();
    void helpLayoutAndFlags();
    void aboutTexts();
    void keysClose_data();
    void keysClose();
    void showingTwiceKeepsOneWindow();

private:
    std::unique_ptr<TImageForm> m_images;
};

void TestHelpAbout::helpTextLineByLine()
{
    THelpForm form(*m_images);
    auto* memo = form.findChild<QPlainTextEdit*>("HelpMemo");
    QVERIFY(memo != nullptr);
    QVERIFY(memo->isReadOnly());
    // Filled when first shown, and once only.
    QVERIFY(memo->document()->isEmpty());
    form.show();
    form.hide();
    form.show();
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    // The first seventeen lines as they always were, then what the game
    // teaches, then the commands and keys added since.
    QCOMPARE(lines.size(), 17 + LearnHelpLines.size() + PlayHelpLines.size());
    for (int i = 0; i < 17; ++i) {
        QCOMPARE(lines.at(i), ExpectedHelpLines.at(i));
    }
    QCOMPARE(lines.mid(17, LearnHelpLines.size()), LearnHelpLines);
    QCOMPARE(lines.mid(17 + LearnHelpLines.size()), PlayHelpLines);
    // Every spelling typing takes is listed.
    for (const TOtherSpelling& spelling : OtherSpellings) {
        QVERIFY2(lines.last().contains(QString::fromUtf8(spelling.Typed) + " ("), spelling.Typed);
    }
    QCOMPARE(memo->parentWidget()->objectName(), QStringLiteral("HelpGroupBox"));
    QCOMPARE(memo->geometry(), QRect(8, 15, 649, 250));
}

void TestHelpAbout::helpCommandsWithTheirIcons()
{
    THelpForm form(*m_images);
    auto* list = form.findChild<QListWidget*>("MenuListView");
    QVERIFY(list != nullptr);
    QCOMPARE(list->count(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(list->item(i)->text(), ExpectedCommands.at(i));
        QVERIFY(!list->item(i)->icon().isNull());
        QVERIFY(SameIcon(list->item(i)->icon(), m_images->ActionIcon(ExpectedIconIndexes[i])));
    }
    QVERIFY(!SameIcon(list->item(0)->icon(), list->item(1)->icon()));
}

void TestHelpAbout::helpLayoutAndFlags()
{
    THelpForm form(*m_images);
    QCOMPARE(form.windowTitle(), QStringLiteral("Velumi Help"));
    QCOMPARE(form.size(), QSize(678, 502));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!form.isModal());
    auto* close = form.findChild<QPushButton*>("CloseBtn");
    QCOMPARE(close->geometry(), QRect(536, 472, 75, 25));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(close->isDefault());
    // Only the Close button is reached by the Tab key.
    QCOMPARE(form.findChild<QPlainTextEdit*>("HelpMemo")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form.findChild<QListWidget*>("MenuListView")->focusPolicy(), Qt::ClickFocus);
}

void TestHelpAbout::aboutTexts()
{
    TAboutForm form(*m_images);
    QCOMPARE(form.windowTitle(), QStringLiteral("About Velumi"));
    QCOMPARE(form.size(), QSize(307, 219));
    auto* group = form.findChild<QGroupBox*>("AboutGroupBox");
    QCOMPARE(group->title(), QStringLiteral("Program Information"));
    QCOMPARE(form.findChild<QLabel*>("VersionLabel")->text(),
             QStringLiteral("Program Version: 1.0"));
    QVERIFY(form.findChild<QLabel*>("UrlLabel")->text().startsWith("Availability: "));
    QVERIFY(!form.findChild<QLabel*>("ProgramImage")->pixmap().isNull());
    for (const char* name : {"AboutLabel", "GraphicsLabel", "VersionLabel", "StatementLabel",
                             "UrlLabel", "RequestLabel", "BookLabel"}) {
        auto* label = form.findChild<QLabel*>(name);
        QVERIFY2(label != nullptr, name);
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(!label->text().contains("http") && !label->text().contains("www."), name);
        // Each line fits inside the group box.
        QVERIFY2(label->geometry().right() < group->width(),
                 qPrintable(QString("%1 %2").arg(name).arg(label->geometry().right())));
    }
}

void TestHelpAbout::keysClose_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("help enter") << "help"
                                << "CloseBtn" << int(Qt::Key_Return);
    QTest::newRow("help escape") << "help"
                                 << "CloseBtn" << int(Qt::Key_Escape);
    QTest::newRow("help list enter") << "help"
                                     << "MenuListView" << int(Qt::Key_Enter);
    QTest::newRow("help list escape") << "help"
                                      << "MenuListView" << int(Qt::Key_Escape);
    QTest::newRow("about enter") << "about"
                                 << "CloseOK" << int(Qt::Key_Return);
    QTest::newRow("about escape") << "about"
                                  << "CloseOK" << int(Qt::Key_Escape);
}

void TestHelpAbout::keysClose()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    THelpForm help(*m_images);
    TAboutForm about(*m_images);
    QDialog& form = window == "help" ? static_cast<QDialog&>(help) : about;
    form.show();
    auto* target = form.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(form.isVisible());
}

void TestHelpAbout::showingTwiceKeepsOneWindow()
{
    THelpForm form(*m_images);
    form.show();
    const QPoint first = form.pos();
    form.move(first + QPoint(30, 20));
    const QPoint moved = form.pos();
    form.findChild<QPushButton*>("CloseBtn")->click();
    QVERIFY(!form.isVisible());
    form.show();
    form.show();
    QVERIFY(form.isVisible());
    QCOMPARE(form.pos(), moved);
}

QTEST_MAIN(TestHelpAbout)
#include "tst_help_about.moc"

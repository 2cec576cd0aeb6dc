// The learning modes through the real main window: Learn > Mode stored and
// kept, Listen's call (the speaker button, R, the hidden romanisation, the
// slip in the status bar), the winner dialog's line, and the romanisation
// shown until a kana is learned.
#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/board_view.h"
#include "app/learn_panel.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "dialogs/name_form.h"
#include "main_window_fixture.h"
#include "presentation/image_store.h"
#include "store/kana_progress.h"
#include "store/reg_options.h"

namespace {

// Tiles 1..4 show face 0 (あ a), 69..72 face 17 (め me), 141..144 face 35 (ぬ nu).
const std::vector<TPlacedTile> SmallBoard = {
    {1, 2, 2, 0}, {2, 10, 2, 0}, {69, 18, 2, 0}, {141, 26, 2, 0}};

bool ShowsCell(const QImage& board, const TTileClass& tile, const QImage& atlas)
{
    // Looks only at the cells for tiles that are not selected, counted from the top of the atlas.
    // A selected tile is drawn highlighted and would not match.
    const int face = tile.Face();
    const QPoint cell(face % AtlasColumns * TileWidth, face / AtlasColumns * TileHeight);
    const QImage shown = board.copy(TileLeft(tile), TileTop(tile), TileWidth, TileHeight);
    const QImage expected = atlas.copy(QRect(cell, QSize(TileWidth, TileHeight)));
    return shown.convertToFormat(QImage::Format_RGB32) ==
           expected.convertToFormat(QImage::Format_RGB32);
}

QList<int> Spoken(QSignalSpy& spy)
{
    // Gives the faces spoken since the last call, in order, and empties the spy, so that each
    // check sees only what came after the one before.
    QList<int> faces;
    for (const QList<QVariant>& call : spy) {
        faces << call.at(0).toInt();
    }
    spy.clear();
    return faces;
}

} // namespace

// Every test starts in the plain mode with speech off and full romanisation, on a new window over
// the shared store. Whatever is heard or hidden later is then the work of the mode the test
// chooses.
class TestMainWindowListen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modeMenuIsExclusiveAndKept();
    void listenCallsAndHidesTheRomanisation();
    void callIsSaidAgainByRAndTheButton();
    void callButtonWaitsWhilePaused();
    void longNoticeLeavesTheCallButtonClear();
    void wrongPressSaysListenAgain();
    void winnerDialogGainsTheLearnLine();
    void learnLineNamesTheSlips_data();
    void learnLineNamesTheSlips();
    void untilLearnedHidesOnlyKnownKana();
    void soundPairsShowsSpeakersAndPlainKana();

private:
    TGameControl& Game() { return m_form->Game(); }
    void NewForm()
    {
        // The old window is destroyed before the next one is built, as at a restart, and the new
        // one takes its mode from the store.
        m_form.reset();
        m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
        m_form->show();
    }
    // The small board in Listen, its first kana (あ) called.
    void StartListening()
    {
        // The tiles are laid first because Listen keeps the board it finds and calls from it.
        // Tiles 1 and 2 are the only pair there, both face 0.
        ArrangeBoard(*m_form, SmallBoard);
        m_form->Action(TMainAction::LearnListen)->trigger();
    }

    // Outlives the window, which is declared after it and uses its images and store.
    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TestMainWindowListen::initTestCase()
{
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TestMainWindowListen::init()
{
    m_environment->Prompts.Prompts.clear();
    m_environment->Store().EnsureDefaults();
    // Off, so that a sound in these tests cannot be put down to the Speak kana setting.
    m_environment->Store().Write(TSetting::Speech, 0);
    m_environment->Store().Write(TSetting::Romaji, 2);
    // The stored modes are 0 for plain, 1 for Listen and 2 for sound pairs.
    m_environment->Store().Write(TSetting::LearnMode, 0);
    // Recalls left over from another test could make a kana known and change what is drawn until
    // it is learned.
    TKanaProgress(m_environment->Store().DatabasePath()).Reset();
    NewForm();
}

void TestMainWindowListen::cleanup()
{
    m_form.reset();
}

void TestMainWindowListen::modeMenuIsExclusiveAndKept()
{
    const auto* submenu = m_form->menuBar()->findChild<QMenu*>(QStringLiteral("ModeMenu"));
    QVERIFY(submenu != nullptr);
    QStringList items;
    for (const QAction* item : submenu->actions()) {
        items << item->objectName();
    }
    QCOMPARE(items,
             (QStringList{"LearnPlainAction", "LearnListenAction", "LearnSoundPairsAction"}));
    QVERIFY(m_form->Action(TMainAction::LearnPlain)->isChecked());
    m_form->Action(TMainAction::LearnListen)->trigger();
    QVERIFY(!m_form->Action(TMainAction::LearnPlain)->isChecked());
    // Stored as soon as it is chosen. The window made next has nothing else to learn the mode
    // from.
    QCOMPARE(m_environment->Store().Read(TSetting::LearnMode), 1U);
    NewForm();
    QVERIFY(m_form->Action(TMainAction::LearnListen)->isChecked());
    QCOMPARE(Game().LearnMode(), TLearnMode::Listen);
    // A fresh deal in Listen calls at once.
    QVERIFY(Game().CalledFace().has_value());
    QVERIFY(m_form->CallButton()->isVisible());
}

void TestMainWindowListen::listenCallsAndHidesTheRomanisation()
{
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    ArrangeBoard(*m_form, SmallBoard);
    // The button is out of sight until there is a call to repeat.
    QVERIFY(!m_form->CallButton()->isVisible());
    m_form->Action(TMainAction::LearnListen)->trigger();
    QCOMPARE(Game().CalledFace(), std::optional<int>(0));
    // Heard although Speak kana is off: the mode asks for the sound.
    QCOMPARE(Spoken(spoken), QList<int>{0});
    QVERIFY(m_form->CallButton()->isVisible());
    const int style = Game().Settings().FaceStyle;
    const QImage& board = m_form->BoardView()->Image();
    const TTileArray& tiles = Game().Board().Tiles();
    // Tile 69 is not selected, as ShowsCell needs. It is drawn plain although the stored
    // romanisation is still Always.
    QVERIFY(ShowsCell(board, tiles[69], m_environment->Images().PlainTileAtlas(style)));
    // A tooltip naming the kana would give the answer away, so Listen shows none.
    QCOMPARE(m_form->Learn().ToolTipTextAt(*PointHitting(Game(), 69)), QString());
    // Back to plain: the call goes, the romanisation comes back.
    m_form->Action(TMainAction::LearnPlain)->trigger();
    QVERIFY(!m_form->CallButton()->isVisible());
    const QImage& romanised =
        style == 0 ? m_environment->Images().TileAtlas1() : m_environment->Images().TileAtlas2();
    // The stored romanisation was never touched, only overruled, so plain mode draws it again
    // without another choice.
    QVERIFY(ShowsCell(m_form->BoardView()->Image(), tiles[69], romanised));
}

void TestMainWindowListen::callIsSaidAgainByRAndTheButton()
{
    StartListening();
    // Made after the first call, which is therefore not counted.
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    m_form->BoardView()->setFocus();
    QTest::keyClick(m_form->BoardView(), Qt::Key_R);
    QCOMPARE(Spoken(spoken), QList<int>{0});
    // Other letters spell nothing in Listen.
    QTest::keyClick(m_form->BoardView(), Qt::Key_M);
    // In this mode M does not begin the word "me", so nothing appears among the typed letters.
    QCOMPARE(m_form->TypedPanel()->text(), QString());
    QTest::mouseClick(m_form->CallButton(), Qt::LeftButton);
    QCOMPARE(Spoken(spoken), QList<int>{0});
}

// Paused, the call is not said again (the board is hidden): the button and
// its menu item look it, and come back with the board.
void TestMainWindowListen::callButtonWaitsWhilePaused()
{
    StartListening();
    QAction* again = m_form->Action(TMainAction::RepeatCall);
    QVERIFY(again->isEnabled());
    m_form->Action(TMainAction::Pause)->trigger();
    QVERIFY(Game().IsPaused());
    QVERIFY(m_form->CallButton()->isVisible());
    // The menu item and the button go grey together, while the button stays in view.
    QVERIFY(!again->isEnabled());
    QVERIFY(!m_form->CallButton()->isEnabled());
    m_form->Action(TMainAction::Pause)->trigger();
    QVERIFY(again->isEnabled());
    // Made after the pause has ended, so it holds only what the click says.
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    QTest::mouseClick(m_form->CallButton(), Qt::LeftButton);
    QCOMPARE(Spoken(spoken), QList<int>{0});
}

// A notice wider than the room left beside the call button and the typed
// letters is cut at their edge rather than drawn under them.
void TestMainWindowListen::longNoticeLeavesTheCallButtonClear()
{
    m_form->show();
    // The positions compared below mean something only once the window is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    StartListening();
    QVERIFY(m_form->CallButton()->isVisible());
    m_form->SetStatusText(TStatusPanel::Notice, NoWinningLineText);
    QLabel* notice = m_form->StatusPanel(StatusPanelCount - 1);
    // right() is the last pixel column inside the label, so a label ending at 99 beside a button
    // starting at 100 passes and one shared column fails. The layout settles in the event loop,
    // hence the wait.
    QTRY_VERIFY(notice->geometry().right() < m_form->CallButton()->geometry().left());
    // The shorter text must leave the room divided just as well as the long one did.
    m_form->SetStatusText(TStatusPanel::Notice, "");
    QTRY_VERIFY(notice->geometry().right() < m_form->CallButton()->geometry().left());
}

void TestMainWindowListen::wrongPressSaysListenAgain()
{
    StartListening();
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    PressTile(*m_form, 69);
    // Tile number 0 stands for no selection: a press on a kana that was not called does not select
    // it.
    QCOMPARE(Game().Board().SelectedTile(), TTileNumber(0));
    // The called kana, face 0, is said again first, then the one pressed by mistake, face 17, so
    // the two can be compared by ear.
    QCOMPARE(Spoken(spoken), (QList<int>{0, 17}));
    QCOMPARE(m_form->StatusPanel(3)->text(), QString::fromUtf8("め me — listen again"));
}

void TestMainWindowListen::winnerDialogGainsTheLearnLine()
{
    // A single pair, so that two presses end the game and bring up the winner dialog.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}});
    m_form->Action(TMainAction::LearnListen)->trigger();
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    QVERIFY(m_form->NameForm()->isVisible());
    // Both counts go by pair, not by tile: the two right presses on face 0 make one kana heard and
    // one recalled.
    QCOMPARE(m_form->NameForm()->LearnLine(),
             QString::fromUtf8("1 kana heard · 1 recalled at the first try"));
    QCOMPARE(m_form->NameForm()->findChild<QLabel*>("LearnLabel")->isVisible(), true);
}

void TestMainWindowListen::learnLineNamesTheSlips_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    // Plain mode asks nothing, so its line is empty even with a filled tally.
    QTest::newRow("plain") << int(TLearnMode::Plain) << QString();
    QTest::newRow("sound pairs") << int(TLearnMode::SoundPairs)
                                 << QString::fromUtf8("46 sounds paired · 38 at the first try · "
                                                      "slips: ぬ/め ×2, あ/お ×1, す/む ×1");
    QTest::newRow("listen") << int(TLearnMode::Listen)
                            << QString::fromUtf8("46 kana heard · 38 recalled at the first try · "
                                                 "slips: ぬ/め ×2, あ/お ×1, す/む ×1");
}

void TestMainWindowListen::learnLineNamesTheSlips()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    TLearnTally tally;
    tally.Mode = TLearnMode(mode);
    tally.Asked = 46;
    tally.FirstTry = 38;
    // あ 0, お 3, す 6, む 16, め 17, ぬ 35; more than three slips name the three first.
    tally.Slips = {{{0, 3}, 1}, {{6, 16}, 1}, {{35, 17}, 2}, {{40, 41}, 1}};
    // The pair with two slips comes first although it was given third. The two with one slip keep
    // their order, and {40, 41} is the fourth and left out. A pair is written as it was given, so
    // {35, 17} reads ぬ/め.
    QCOMPARE(TLearnPanel::LearnLine(tally), line);
}

void TestMainWindowListen::untilLearnedHidesOnlyKnownKana()
{
    // あ recalled right on two days (and never missed) is known; め is not.
    const std::int64_t day = 86'400'000;
    std::vector<TKanaEvent> events;
    // Times in milliseconds, at the start of two days in a row, so that the two recalls fall on
    // different days.
    for (const std::int64_t at : {day * 20000, day * 20001}) {
        TKanaEvent event;
        event.At = at;
        // The time doubles as the number of the game, which puts each recall in a game of its own.
        event.Game = at;
        event.Mode = 1;
        event.Face = 0;
        event.Kind = TKanaEventKind::CalledOk;
        events.push_back(event);
    }
    // Written straight to the store while the window is already open on an empty record, so the
    // window has to take it up afterwards.
    TKanaProgress(m_environment->Store().DatabasePath()).Append(events);
    ArrangeBoard(*m_form, SmallBoard);
    m_form->Action(TMainAction::RomajiUntilLearned)->trigger();
    QCOMPARE(m_environment->Store().Read(TSetting::Romaji), 3U);
    const int style = Game().Settings().FaceStyle;
    const QImage& romanised =
        style == 0 ? m_environment->Images().TileAtlas1() : m_environment->Images().TileAtlas2();
    const QImage& board = m_form->BoardView()->Image();
    const TTileArray& tiles = Game().Board().Tiles();
    // Face 0 is known and loses its romanisation. Face 17 has no events and keeps it.
    QVERIFY(ShowsCell(board, tiles[1], m_environment->Images().PlainTileAtlas(style)));
    QVERIFY(ShowsCell(board, tiles[69], romanised));
}

void TestMainWindowListen::soundPairsShowsSpeakersAndPlainKana()
{
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    // A numbered deal, so that the tiles looked at are the same every run.
    Game().PlayDeal(5);
    m_form->Action(TMainAction::LearnSoundPairs)->trigger();
    QCOMPARE(m_environment->Store().Read(TSetting::LearnMode), 2U);
    // The deal starts again under the new rule: every tile is a kana or a speaker.
    const TTileArray& tiles = Game().Board().Tiles();
    // All tiles are back on the board, so the loop below looks at the whole deal.
    QCOMPARE(Game().Board().PresentCount(), TileCount);
    const int style = Game().Settings().FaceStyle;
    const TImageForm& images = m_environment->Images();
    const QImage& board = m_form->BoardView()->Image();
    const TTileClass* speaker = nullptr;
    const TTileClass* kana = nullptr;
    // Checks the kind of every tile and keeps the last free one of each kind for the presses. A
    // covered tile would not answer to a press.
    for (const TTileClass& tile : tiles) {
        QVERIFY(tile.Kind != TTileKind::Plain);
        if (Game().Board().IsFree(tile.Number())) {
            (tile.Kind == TTileKind::Speaker ? speaker : kana) = &tile;
        }
    }
    QVERIFY(speaker != nullptr && kana != nullptr);
    // The stored romanisation is still Always, but a kana tile in this mode is drawn without it.
    QVERIFY(ShowsCell(board, *kana, images.PlainTileAtlas(style)));
    const QImage shown = board.copy(TileLeft(*speaker), TileTop(*speaker), TileWidth, TileHeight);
    // The speaker's picture does not depend on its face, so one image serves for each style.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             images.SpeakerTile(style)
                 .copy(0, 0, TileWidth, TileHeight)
                 .convertToFormat(QImage::Format_RGB32));
    // Naming the kana of a speaker would give the pair away.
    QCOMPARE(m_form->Learn().ToolTipTextAt(*PointHitting(Game(), speaker->Number())), QString());
    // Only a speaker says its kana when pressed.
    spoken.clear();
    PressTile(*m_form, kana->Number());
    QCOMPARE(Spoken(spoken), QList<int>{});
    // Lets the kana go, so that the speaker is pressed as a first tile and not judged as its
    // partner.
    PressTile(*m_form, kana->Number());
    PressTile(*m_form, speaker->Number());
    // One sound only, the speaker's own face. The second press on the kana was as silent as the
    // first.
    QCOMPARE(Spoken(spoken), QList<int>{speaker->Face()});
    NewForm();
    QVERIFY(m_form->Action(TMainAction::LearnSoundPairs)->isChecked());
}

// The class lives in this .cpp file, so the moc code included next is needed for the program to
// link.
QTEST_MAIN(TestMainWindowListen)
#include "tst_main_window_listen.moc"

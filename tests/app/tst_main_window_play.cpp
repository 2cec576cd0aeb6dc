// Play through the real main window: presses on the board view, matching,
// undo, shuffle, win, loss, the hint and what can run nested inside it.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/board_view.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "board/tile.h"
#include "dialogs/name_form.h"
#include "dialogs/options_form.h"
#include "main_window_fixture.h"
#include "store/reg_options.h"

namespace {

void SetHintSpeed(TGameControl& game, std::uint8_t speed)
{
    TGameSettings settings = game.Settings();
    settings.HintSpeed = speed;
    game.SetSettings(settings);
}

int StoredRecordCount()
{
    TRegOptions store;
    int count = 0;
    while (count < MaxScoreRecords && store.ReadScore(static_cast<std::uint8_t>(count + 1))) {
        ++count;
    }
    return count;
}

const QString NoMoves =
    QStringLiteral("There are no more moves available.\nPlease shuffle the tiles.");
const QString Lost = QStringLiteral("You have lost the game.\nPlease play another one.");

// Tiles 1..4 show face 0, 5..8 face 1, and so on.
const std::vector<TPlacedTile> LonePair = {{1, 2, 2, 0}, {2, 10, 2, 0}};

} // namespace

class TestMainWindowPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hitAreaEdges_data();
    void hitAreaEdges();
    void pressTakesThePixelItLiesIn_data();
    void pressTakesThePixelItLiesIn();
    void coveredAndBlockedTilesAreNotHit();
    void overlapHitsTheHigherTile();
    void pressingTheSelectionAgainDeselects();
    void otherFaceOrEmptyBoardKeepsTheSelection();
    void threeRemovalsAndThreeUndos();
    void shuffleEmptiesTheUndoStack();
    void winShowsTheWinnerAndNewGameReenables();
    void winnerDialogStoresOneRecord();
    void secondWinWhileTheDialogIsOpenShowsItsScore();
    void lossIsToldOnceAndStopsTheClock();
    void noMovesIsToldOnce();
    void hintBlinksThePairAndCharges();
    void hintWithoutAPairCostsNothing();
    void boardStaysPlayableDuringABlink();
    void blinkEndsAtOnce_data();
    void blinkEndsAtOnce();
    void hintStormLeavesTheGameRunning();

private:
    TGameControl& Game() { return m_form->Game(); }
    QString Panel(int index) const { return m_form->StatusPanel(index)->text(); }

    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TestMainWindowPlay::initTestCase()
{
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TestMainWindowPlay::init()
{
    m_environment->Prompts.Prompts.clear();
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
}

void TestMainWindowPlay::cleanup()
{
    m_form.reset();
}

void TestMainWindowPlay::hitAreaEdges_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("hits");
    QTest::newRow("left + 6, top + 2") << 6 << 2 << true;
    QTest::newRow("left + 5") << 5 << 2 << false;
    QTest::newRow("left + 0") << 0 << 20 << false;
    QTest::newRow("top + 1") << 6 << 1 << false;
    QTest::newRow("last hit column and row") << 37 << 49 << true;
    QTest::newRow("right edge") << 38 << 20 << false;
    QTest::newRow("6 lowest rows") << 20 << 50 << false;
    QTest::newRow("bottom row") << 20 << 55 << false;
}

void TestMainWindowPlay::hitAreaEdges()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, hits);
    ArrangeBoard(*m_form, LonePair);
    PressBoard(*m_form, TilePoint(Game(), 1, dx, dy));
    QCOMPARE(Game().Board().SelectedTile(), hits ? 1 : 0);
    QCOMPARE(Game().Board().Tiles()[1].Selected, hits);
}

void TestMainWindowPlay::pressTakesThePixelItLiesIn_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("whole") << QPointF(100, 200) << QPoint(100, 200);
    QTest::newRow("just past half") << QPointF(100.6, 200.5) << QPoint(100, 200);
    QTest::newRow("almost the next") << QPointF(100.99, 200.99) << QPoint(100, 200);
    QTest::newRow("just left of the image") << QPointF(-0.5, 3.25) << QPoint(-1, 3);
}

void TestMainWindowPlay::pressTakesThePixelItLiesIn()
{
    // On a screen scaled by 1.5 a press can fall between two logical pixels.
    QFETCH(QPointF, position);
    QFETCH(QPoint, pixel);
    QSignalSpy spy(m_form->BoardView(), &TBoardView::Pressed);
    QMouseEvent press(QEvent::MouseButtonPress, position,
                      m_form->BoardView()->mapToGlobal(position), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_form->BoardView(), &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QPoint(spy.at(0).at(0).toInt(), spy.at(0).at(1).toInt()), pixel);
}

void TestMainWindowPlay::coveredAndBlockedTilesAreNotHit()
{
    // Tile 1 lies under tile 5; tile 13 sits between 9 and 17 in a row.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 2, 2, 1}, {9, 2, 8, 0}, {13, 4, 8, 0}, {17, 6, 8, 0}});
    PressBoard(*m_form, TilePoint(Game(), 1, 7, 47));
    QCOMPARE(Game().Board().SelectedTile(), 0);
    PressBoard(*m_form, TilePoint(Game(), 13, 20, 25));
    QCOMPARE(Game().Board().SelectedTile(), 0);
    PressBoard(*m_form, TilePoint(Game(), 9, 20, 25));
    QCOMPARE(Game().Board().SelectedTile(), 9);
}

void TestMainWindowPlay::overlapHitsTheHigherTile()
{
    // A stack three high at X 0 beside a single tile at X 2: the top of the
    // stack reaches over the single tile's left edge.
    ArrangeBoard(*m_form, {{9, 0, 2, 0}, {13, 0, 2, 1}, {17, 0, 2, 2}, {21, 2, 2, 0}});
    const QPoint overlap = TilePoint(Game(), 21, 6, 12);
    QVERIFY(overlap.x() < TilePoint(Game(), 17, 38, 0).x());
    PressBoard(*m_form, overlap);
    QCOMPARE(Game().Board().SelectedTile(), 17);
}

void TestMainWindowPlay::pressingTheSelectionAgainDeselects()
{
    ArrangeBoard(*m_form, LonePair);
    PressTile(*m_form, 1);
    QCOMPARE(Game().Board().SelectedTile(), 1);
    PressTile(*m_form, 1);
    QCOMPARE(Game().Board().SelectedTile(), 0);
    QVERIFY(!Game().Board().Tiles()[1].Selected);
    // Through the window, so that Qt makes a real double click of it.
    const QPoint point = m_form->BoardView()->mapTo(m_form.get(), TilePoint(Game(), 2, 20, 25));
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(Game().Board().SelectedTile(), 0);
    QCOMPARE(Game().Board().PresentCount(), 2);
}

void TestMainWindowPlay::otherFaceOrEmptyBoardKeepsTheSelection()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 6, 2, 0}, {2, 10, 2, 0}});
    PressTile(*m_form, 1);
    PressTile(*m_form, 5);
    QCOMPARE(Game().Board().SelectedTile(), 1);
    PressBoard(*m_form, QPoint(640, 480));
    QCOMPARE(Game().Board().SelectedTile(), 1);
    QCOMPARE(Game().Board().PresentCount(), 3);
}

void TestMainWindowPlay::threeRemovalsAndThreeUndos()
{
    QAction* undo = m_form->Action(TMainAction::Undo);
    std::vector<TTilePair> removed;
    for (int count = 1; count <= 3; ++count) {
        const std::optional<TTilePair> pair = Game().Board().FindMove();
        QVERIFY(pair.has_value());
        PressTile(*m_form, pair->First);
        PressTile(*m_form, pair->Second);
        QVERIFY(!Game().Board().Tiles()[pair->First].Present);
        QCOMPARE(Game().Board().UndoStack().Entry(count), *pair);
        QCOMPARE(Panel(0), QStringLiteral("Tiles left:  %1/184").arg(184 - 2 * count));
        QVERIFY(undo->isEnabled());
        removed.push_back(*pair);
    }
    Game().SetClock(20, 2);
    for (int count = 3; count >= 1; --count) {
        const TTilePair pair = removed[static_cast<std::size_t>(count - 1)];
        QVERIFY(!Game().Board().Tiles()[pair.Second].Present);
        undo->trigger();
        QVERIFY(Game().Board().Tiles()[pair.First].Present);
        QVERIFY(Game().Board().Tiles()[pair.Second].Present);
        QCOMPARE(Panel(0), QStringLiteral("Tiles left:  %1/184").arg(184 - 2 * (count - 1)));
        QCOMPARE(undo->isEnabled(), count > 1);
    }
    QCOMPARE(Game().ElapsedSeconds(), 20);
    QCOMPARE(Game().HintCount(), 2);
}

void TestMainWindowPlay::shuffleEmptiesTheUndoStack()
{
    const std::optional<TTilePair> pair = Game().Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    PressTile(*m_form, pair->Second);
    QVERIFY(m_form->Action(TMainAction::Undo)->isEnabled());
    m_form->Action(TMainAction::Shuffle)->trigger();
    QVERIFY(!m_form->Action(TMainAction::Undo)->isEnabled());
    QCOMPARE(Game().Board().UndoCount(), 0);
    QCOMPARE(Game().Board().PresentCount(), TileCount - 2);
}

void TestMainWindowPlay::winShowsTheWinnerAndNewGameReenables()
{
    TGameSettings settings = Game().Settings();
    settings.MapNumber = 3;
    Game().SetSettings(settings);
    ArrangeBoard(*m_form, LonePair);
    Game().SetClock(41, 3);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    TNameForm* winner = m_form->NameForm();
    QVERIFY(winner->isVisible());
    QCOMPARE(winner->ScoreText(), QStringLiteral("0:00:42"));
    QCOMPARE(winner->HintCount(), 3);
    QCOMPARE(winner->MapName(), QStringLiteral("Flat Square"));
    QCOMPARE(Panel(0), QStringLiteral("Tiles left:  0/184"));
    for (const TMainAction action : {TMainAction::Undo, TMainAction::Shuffle, TMainAction::Hint}) {
        QVERIFY(!m_form->Action(action)->isEnabled());
    }
    QVERIFY(!m_form->IsGameTimerActive());
    QVERIFY(m_environment->Prompts.Texts("information").isEmpty());
    winner->hide();
    m_form->Action(TMainAction::NewGame)->trigger();
    QVERIFY(m_form->Action(TMainAction::Shuffle)->isEnabled());
    QVERIFY(m_form->Action(TMainAction::Hint)->isEnabled());
    QCOMPARE(Panel(0), QStringLiteral("Tiles left:  184/184"));
    QCOMPARE(Game().Settings().MapNumber, 3);
}

void TestMainWindowPlay::winnerDialogStoresOneRecord()
{
    const int before = StoredRecordCount();
    ArrangeBoard(*m_form, LonePair);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    TNameForm* winner = m_form->NameForm();
    QVERIFY(winner->isVisible());
    auto* nameEdit = winner->findChild<QLineEdit*>();
    QVERIFY(nameEdit != nullptr);
    nameEdit->setText(QStringLiteral("Aiko"));
    winner->AcceptBitBtnClick();
    QCOMPARE(StoredRecordCount(), before + 1);
    const std::optional<std::string> record =
        TRegOptions().ReadScore(static_cast<std::uint8_t>(before + 1));
    QVERIFY(record.has_value());
    QVERIFY(QString::fromStdString(*record).contains(QStringLiteral("Aiko")));
    QVERIFY(QString::fromStdString(*record).contains(QStringLiteral("Babel")));
    QVERIFY(m_environment->Prompts.Texts("error").isEmpty());
}

void TestMainWindowPlay::secondWinWhileTheDialogIsOpenShowsItsScore()
{
    const auto* label = m_form->NameForm()->findChild<QLabel*>(QStringLiteral("CongratsLabel"));
    QVERIFY(label != nullptr);
    for (const auto& [elapsed, score] :
         {std::pair{100, "Score: 0:01:41"}, {200, "Score: 0:03:21"}}) {
        ArrangeBoard(*m_form, LonePair);
        Game().SetClock(elapsed, Game().HintCount());
        PressTile(*m_form, 1);
        PressTile(*m_form, 2);
        QVERIFY(m_form->NameForm()->isVisible());
        QCOMPARE(label->text(), QString::fromLatin1(score));
    }
}

void TestMainWindowPlay::lossIsToldOnceAndStopsTheClock()
{
    // After the pair goes, tiles 5 and 9 stand in one stack.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 6, 8, 0}, {9, 6, 8, 1}});
    PressTile(*m_form, 1);
    QVERIFY(m_form->IsGameTimerActive());
    PressTile(*m_form, 2);
    QCOMPARE(m_environment->Prompts.Texts("information"), QStringList{Lost});
    QVERIFY(!m_form->IsGameTimerActive());
    QVERIFY(m_form->Action(TMainAction::Undo)->isEnabled());
}

void TestMainWindowPlay::noMovesIsToldOnce()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 2, 8, 0}, {9, 10, 8, 0}});
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    QCOMPARE(m_environment->Prompts.Texts("information"), QStringList{NoMoves});
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindowPlay::hintBlinksThePairAndCharges()
{
    ArrangeBoard(*m_form, {{5, 2, 2, 0}, {9, 6, 2, 0}, {6, 10, 2, 0}, {10, 14, 2, 0}});
    Game().SetClock(20, Game().HintCount());
    SetHintSpeed(Game(), 0);
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(Game().Board().Tiles()[5].Hinted && Game().Board().Tiles()[6].Hinted);
    QVERIFY(!Game().Board().Tiles()[9].Hinted);
    QCOMPARE(Panel(1), QStringLiteral("Hints:  1"));
    QVERIFY(m_form->BlinkTimer().isActive());
    QCOMPARE(m_form->BlinkTimer().interval(), 400);
    // The window's timer turns the pair off after the first half cycle.
    QTRY_VERIFY_WITH_TIMEOUT(!Game().Board().Tiles()[5].Hinted, 5000);
    QVERIFY(!Game().Board().Tiles()[6].Hinted);
    QVERIFY(m_form->BlinkTimer().isActive());
    while (m_form->BlinkTimer().isActive()) {
        QVERIFY(Game().IsBlinking());
        Game().AdvanceHintBlink();
    }
    QVERIFY(!Game().Board().Tiles()[5].Hinted);
    QCOMPARE(Game().HintCount(), 1);
    QCOMPARE(Game().ElapsedSeconds(), 30);
    m_form->EnableGameTimer(true);
    QTRY_COMPARE_WITH_TIMEOUT(Panel(2), QStringLiteral("Time:  0:00:31"), 2000);
}

void TestMainWindowPlay::hintWithoutAPairCostsNothing()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 10, 2, 0}});
    m_form->Action(TMainAction::Hint)->trigger();
    QCOMPARE(m_environment->Prompts.Texts("information"), QStringList{NoMoves});
    QCOMPARE(Game().HintCount(), 0);
    QCOMPARE(Game().ElapsedSeconds(), 0);
    QCOMPARE(Panel(1), QStringLiteral("Hints:  0"));
}

void TestMainWindowPlay::boardStaysPlayableDuringABlink()
{
    ArrangeBoard(*m_form, {{5, 2, 2, 0}, {6, 10, 2, 0}, {1, 2, 8, 0}, {2, 10, 8, 0}});
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(Game().IsBlinking());
    // The hint lights 1 and 2; the other pair can still be played.
    QVERIFY(Game().Board().Tiles()[1].Hinted && Game().Board().Tiles()[2].Hinted);
    PressTile(*m_form, 5);
    QCOMPARE(Game().Board().SelectedTile(), 5);
    PressTile(*m_form, 6);
    QVERIFY(!Game().Board().Tiles()[5].Present);
    QVERIFY(Game().IsBlinking());
    QVERIFY(Game().Board().Tiles()[1].Hinted && Game().Board().Tiles()[2].Hinted);
}

namespace {

bool AnyTileLit(const TGameControl& game)
{
    return std::any_of(game.Board().Tiles().begin(), game.Board().Tiles().end(),
                       [](const TTileClass& tile) { return tile.Hinted; });
}

} // namespace

void TestMainWindowPlay::blinkEndsAtOnce_data()
{
    QTest::addColumn<QString>("action");
    for (const char* action :
         {"New Game", "Shuffle", "Undo", "map change", "removing the lit pair", "close"}) {
        QTest::newRow(action) << QString::fromLatin1(action);
    }
}

void TestMainWindowPlay::blinkEndsAtOnce()
{
    QFETCH(QString, action);
    // Tiles 1 and 2 go first, so that there is something to undo; the hint
    // then lights 5 and 6; 9 and 13 have no partner.
    ArrangeBoard(
        *m_form,
        {{1, 2, 2, 0}, {2, 6, 2, 0}, {5, 10, 2, 0}, {6, 14, 2, 0}, {9, 2, 8, 0}, {13, 6, 8, 0}});
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    SetHintSpeed(Game(), 0);
    const std::map<QString, std::function<void()>> actions = {
        {QStringLiteral("New Game"), [this] { m_form->Action(TMainAction::NewGame)->trigger(); }},
        {QStringLiteral("Shuffle"), [this] { m_form->Action(TMainAction::Shuffle)->trigger(); }},
        {QStringLiteral("Undo"), [this] { m_form->Action(TMainAction::Undo)->trigger(); }},
        {QStringLiteral("map change"),
         [this] {
             emit m_form->OptionsForm()->OptionsChanged(
                 TOptionsChoice{SettingsFromChoices(1, 1, 3, 1), true});
         }},
        {QStringLiteral("removing the lit pair"),
         [this] {
             PressTile(*m_form, 5);
             PressTile(*m_form, 6);
         }},
        {QStringLiteral("close"), [this] { m_form->close(); }},
    };
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(Game().Board().Tiles()[5].Hinted && Game().Board().Tiles()[6].Hinted);
    actions.at(action)();
    QVERIFY(!AnyTileLit(Game()));
    QVERIFY(!m_form->BlinkTimer().isActive());
    QCOMPARE(m_form->isVisible(), action != QStringLiteral("close"));
    // Later than the blink would light the pair again.
    QTest::qWait(1000);
    QVERIFY(!AnyTileLit(Game()));
}

void TestMainWindowPlay::hintStormLeavesTheGameRunning()
{
    constexpr int presses = 2000;
    int pressed = 0;
    bool visibleAfterClose = true;
    QTimer storm;
    storm.setInterval(0);
    connect(&storm, &QTimer::timeout, this, [&] {
        if (pressed == presses) {
            storm.stop();
            m_form->close();
            visibleAfterClose = m_form->isVisible();
            return;
        }
        ++pressed;
        m_form->Action(TMainAction::Hint)->trigger();
    });
    storm.start();
    QTRY_VERIFY_WITH_TIMEOUT(!storm.isActive(), 60000);
    QCOMPARE(pressed, presses);
    QCOMPARE(Game().HintCount(), presses);
    QVERIFY(!visibleAfterClose);
    QVERIFY(!AnyTileLit(Game()));
}

int main(int argc, char* argv[])
{
    TVelumiApplication app(argc, argv);
    TestMainWindowPlay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_play.moc"

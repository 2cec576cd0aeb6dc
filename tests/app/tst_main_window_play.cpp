// Play through the real main window: presses on the board view, matching,
// undo, shuffle, win, loss, the hint and what can run nested inside it.
#include <memory>
#include <utility>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/board_view.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "board/tile.h"
#include "dialogs/name_form.h"
#include "main_window_fixture.h"
#include "store/reg_options.h"

namespace {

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

class TMainWindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hitAreaEdges_data();
    void hitAreaEdges();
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
    void pressAndNewGameNestedInAHint();
    void closeDuringAHintWaitsForItsEnd();

private:
    TGameControl& Game() { return m_form->Game(); }
    QString Panel(int index) const { return m_form->StatusPanel(index)->text(); }

    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TMainWindowPlayTest::initTestCase()
{
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TMainWindowPlayTest::init()
{
    m_environment->Prompts.Informations.clear();
    m_form = std::make_unique<TMainForm>(m_environment->Images());
    m_form->SetWaitDivisor(100);
    m_form->show();
}

void TMainWindowPlayTest::cleanup()
{
    m_form.reset();
}

void TMainWindowPlayTest::hitAreaEdges_data()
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

void TMainWindowPlayTest::hitAreaEdges()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, hits);
    ArrangeBoard(*m_form, LonePair);
    PressBoard(*m_form, TilePoint(Game(), 1, dx, dy));
    QCOMPARE(Game().Board.SelectedTile, hits ? 1 : 0);
    QCOMPARE(Game().Board.Tiles[1].Selected, hits);
}

void TMainWindowPlayTest::coveredAndBlockedTilesAreNotHit()
{
    // Tile 1 lies under tile 5; tile 13 sits between 9 and 17 in a row.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 2, 2, 1}, {9, 2, 8, 0}, {13, 4, 8, 0}, {17, 6, 8, 0}});
    PressBoard(*m_form, TilePoint(Game(), 1, 7, 47));
    QCOMPARE(Game().Board.SelectedTile, 0);
    PressBoard(*m_form, TilePoint(Game(), 13, 20, 25));
    QCOMPARE(Game().Board.SelectedTile, 0);
    PressBoard(*m_form, TilePoint(Game(), 9, 20, 25));
    QCOMPARE(Game().Board.SelectedTile, 9);
}

void TMainWindowPlayTest::overlapHitsTheHigherTile()
{
    // A stack three high at X 0 beside a single tile at X 2: the top of the
    // stack reaches over the single tile's left edge.
    ArrangeBoard(*m_form, {{9, 0, 2, 0}, {13, 0, 2, 1}, {17, 0, 2, 2}, {21, 2, 2, 0}});
    const QPoint overlap = TilePoint(Game(), 21, 6, 12);
    QVERIFY(overlap.x() < TilePoint(Game(), 17, 38, 0).x());
    PressBoard(*m_form, overlap);
    QCOMPARE(Game().Board.SelectedTile, 17);
}

void TMainWindowPlayTest::pressingTheSelectionAgainDeselects()
{
    ArrangeBoard(*m_form, LonePair);
    PressTile(*m_form, 1);
    QCOMPARE(Game().Board.SelectedTile, 1);
    PressTile(*m_form, 1);
    QCOMPARE(Game().Board.SelectedTile, 0);
    QVERIFY(!Game().Board.Tiles[1].Selected);
    // Through the window, so that Qt makes a real double click of it.
    const QPoint point = m_form->BoardView()->mapTo(m_form.get(), TilePoint(Game(), 2, 20, 25));
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(Game().Board.SelectedTile, 0);
    QCOMPARE(Game().Board.PresentCount(), 2);
}

void TMainWindowPlayTest::otherFaceOrEmptyBoardKeepsTheSelection()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 6, 2, 0}, {2, 10, 2, 0}});
    PressTile(*m_form, 1);
    PressTile(*m_form, 5);
    QCOMPARE(Game().Board.SelectedTile, 1);
    PressBoard(*m_form, QPoint(640, 480));
    QCOMPARE(Game().Board.SelectedTile, 1);
    QCOMPARE(Game().Board.PresentCount(), 3);
}

void TMainWindowPlayTest::threeRemovalsAndThreeUndos()
{
    QAction* undo = m_form->Action(TMainAction::Undo);
    std::vector<TTilePair> removed;
    for (int count = 1; count <= 3; ++count) {
        const std::optional<TTilePair> pair = Game().Board.FindMove();
        QVERIFY(pair.has_value());
        PressTile(*m_form, pair->First);
        PressTile(*m_form, pair->Second);
        QVERIFY(!Game().Board.Tiles[pair->First].Present);
        QCOMPARE(Game().Board.UndoStack.Entry(count), *pair);
        QCOMPARE(Panel(0), QStringLiteral("Tiles left:  %1/184").arg(184 - 2 * count));
        QVERIFY(undo->isEnabled());
        removed.push_back(*pair);
    }
    Game().ElapsedSeconds = 20;
    Game().HintCount = 2;
    for (int count = 3; count >= 1; --count) {
        const TTilePair pair = removed[static_cast<std::size_t>(count - 1)];
        QVERIFY(!Game().Board.Tiles[pair.Second].Present);
        undo->trigger();
        QVERIFY(Game().Board.Tiles[pair.First].Present);
        QVERIFY(Game().Board.Tiles[pair.Second].Present);
        QCOMPARE(Panel(0), QStringLiteral("Tiles left:  %1/184").arg(184 - 2 * (count - 1)));
        QCOMPARE(undo->isEnabled(), count > 1);
    }
    QCOMPARE(Game().ElapsedSeconds, 20);
    QCOMPARE(Game().HintCount, 2);
}

void TMainWindowPlayTest::shuffleEmptiesTheUndoStack()
{
    const std::optional<TTilePair> pair = Game().Board.FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    PressTile(*m_form, pair->Second);
    QVERIFY(m_form->Action(TMainAction::Undo)->isEnabled());
    m_form->Action(TMainAction::Shuffle)->trigger();
    QVERIFY(!m_form->Action(TMainAction::Undo)->isEnabled());
    QCOMPARE(Game().Board.UndoCount(), 0);
    QCOMPARE(Game().Board.PresentCount(), TileCount - 2);
}

void TMainWindowPlayTest::winShowsTheWinnerAndNewGameReenables()
{
    Game().Settings.MapNumber = 3;
    ArrangeBoard(*m_form, LonePair);
    Game().ElapsedSeconds = 41;
    Game().HintCount = 3;
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    TNameForm* winner = m_form->NameForm();
    QVERIFY(winner->isVisible());
    QCOMPARE(winner->ScoreText, QStringLiteral("0:00:42"));
    QCOMPARE(winner->HintCount, 3);
    QCOMPARE(winner->MapName, QStringLiteral("Flat Square"));
    QCOMPARE(Panel(0), QStringLiteral("Tiles left:  0/184"));
    for (const TMainAction action : {TMainAction::Undo, TMainAction::Shuffle, TMainAction::Hint}) {
        QVERIFY(!m_form->Action(action)->isEnabled());
    }
    QVERIFY(!m_form->IsGameTimerActive());
    QVERIFY(m_environment->Prompts.Informations.isEmpty());
    winner->hide();
    m_form->Action(TMainAction::NewGame)->trigger();
    QVERIFY(m_form->Action(TMainAction::Shuffle)->isEnabled());
    QVERIFY(m_form->Action(TMainAction::Hint)->isEnabled());
    QCOMPARE(Panel(0), QStringLiteral("Tiles left:  184/184"));
    QCOMPARE(Game().Settings.MapNumber, 3);
}

void TMainWindowPlayTest::winnerDialogStoresOneRecord()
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
    QVERIFY(m_environment->Prompts.Errors.isEmpty());
}

void TMainWindowPlayTest::secondWinWhileTheDialogIsOpenShowsItsScore()
{
    const auto* label = m_form->NameForm()->findChild<QLabel*>(QStringLiteral("CongratsLabel"));
    QVERIFY(label != nullptr);
    for (const auto& [elapsed, score] :
         {std::pair{100, "Score: 0:01:41"}, {200, "Score: 0:03:21"}}) {
        ArrangeBoard(*m_form, LonePair);
        Game().ElapsedSeconds = elapsed;
        PressTile(*m_form, 1);
        PressTile(*m_form, 2);
        QVERIFY(m_form->NameForm()->isVisible());
        QCOMPARE(label->text(), QString::fromLatin1(score));
    }
}

void TMainWindowPlayTest::lossIsToldOnceAndStopsTheClock()
{
    // After the pair goes, tiles 5 and 9 stand in one stack.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 6, 8, 0}, {9, 6, 8, 1}});
    PressTile(*m_form, 1);
    QVERIFY(m_form->IsGameTimerActive());
    PressTile(*m_form, 2);
    QCOMPARE(m_environment->Prompts.Informations, QStringList{Lost});
    QVERIFY(!m_form->IsGameTimerActive());
    QVERIFY(m_form->Action(TMainAction::Undo)->isEnabled());
}

void TMainWindowPlayTest::noMovesIsToldOnce()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 2, 8, 0}, {9, 10, 8, 0}});
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    QCOMPARE(m_environment->Prompts.Informations, QStringList{NoMoves});
    QVERIFY(m_form->IsGameTimerActive());
}

void TMainWindowPlayTest::hintBlinksThePairAndCharges()
{
    ArrangeBoard(*m_form, {{5, 2, 2, 0}, {9, 6, 2, 0}, {6, 10, 2, 0}, {10, 14, 2, 0}});
    Game().ElapsedSeconds = 20;
    bool litDuringWait = false;
    QString hintsDuringWait;
    QTimer::singleShot(0, this, [&] {
        litDuringWait = Game().Board.Tiles[5].Hinted && Game().Board.Tiles[6].Hinted &&
                        !Game().Board.Tiles[9].Hinted;
        hintsDuringWait = Panel(1);
    });
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(litDuringWait);
    QCOMPARE(hintsDuringWait, QStringLiteral("Hints:  1"));
    QVERIFY(!Game().Board.Tiles[5].Hinted);
    QVERIFY(!Game().Board.Tiles[6].Hinted);
    QCOMPARE(Game().HintCount, 1);
    QCOMPARE(Game().ElapsedSeconds, 30);
    m_form->EnableGameTimer(true);
    QTRY_COMPARE_WITH_TIMEOUT(Panel(2), QStringLiteral("Time:  0:00:31"), 2000);
}

void TMainWindowPlayTest::hintWithoutAPairCostsNothing()
{
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {5, 10, 2, 0}});
    m_form->Action(TMainAction::Hint)->trigger();
    QCOMPARE(m_environment->Prompts.Informations, QStringList{NoMoves});
    QCOMPARE(Game().HintCount, 0);
    QCOMPARE(Game().ElapsedSeconds, 0);
    QCOMPARE(Panel(1), QStringLiteral("Hints:  0"));
}

void TMainWindowPlayTest::pressAndNewGameNestedInAHint()
{
    ArrangeBoard(*m_form, {{5, 2, 2, 0}, {6, 10, 2, 0}, {1, 2, 8, 0}, {2, 10, 8, 0}});
    bool pressedInside = false;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(Game().IsHinting());
        PressTile(*m_form, 1);
        pressedInside = Game().Board.SelectedTile == 1;
        m_form->Action(TMainAction::NewGame)->trigger();
    });
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(pressedInside);
    QVERIFY(!Game().IsHinting());
    // The new game reset the count the hint had raised, and the blink ended unlit.
    QCOMPARE(Game().HintCount, 0);
    QCOMPARE(Panel(1), QStringLiteral("Hints:  0"));
    QCOMPARE(Game().Board.PresentCount(), TileCount);
    QVERIFY(!Game().Board.Tiles[5].Hinted);
    QVERIFY(!Game().Board.Tiles[6].Hinted);
}

void TMainWindowPlayTest::closeDuringAHintWaitsForItsEnd()
{
    bool visibleAfterClose = false;
    QTimer::singleShot(0, this, [&] {
        m_form->Action(TMainAction::Exit)->trigger();
        visibleAfterClose = m_form->isVisible() && Game().IsHinting();
    });
    m_form->Action(TMainAction::Hint)->trigger();
    QVERIFY(visibleAfterClose);
    QVERIFY(!m_form->isVisible());
}

int main(int argc, char* argv[])
{
    TVelumiApplication app(argc, argv);
    TMainWindowPlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_play.moc"

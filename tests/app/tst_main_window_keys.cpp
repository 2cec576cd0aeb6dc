// The main window's additions through the real window: a board that scales
// with the window, every key, keyboard play up to a won game, Play Deal,
// the pause, and the remembered window size.
#include <memory>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "app/board_view.h"
#include "app/keyboard_play.h"
#include "app/main_window.h"
#include "board/face_table.h"
#include "board/placement.h"
#include "dialogs/help_form.h"
#include "dialogs/name_form.h"
#include "game/tile_cursor.h"
#include "main_window_fixture.h"
#include "presentation/board_drawing.h"
#include "presentation/image_store.h"

namespace {

using TPositionList = std::vector<std::tuple<int, int, int>>;

TPositionList PresentPositions(const TBoard& board)
{
    TPositionList positions;
    for (const TTileClass& tile : board.Tiles()) {
        positions.emplace_back(tile.X, tile.Y, tile.Z);
    }
    return positions;
}

// The window size whose board view is this many times the board.
QSize WindowForScale(const TMainForm& form, int scale)
{
    const QSize chrome = form.size() - form.BoardView()->size();
    return chrome + QSize(BoardImageWidth * scale, BoardImageHeight * scale);
}

void TypeText(TMainForm& form, const std::string& text)
{
    for (const char letter : text) {
        QTest::keyClick(&form, Qt::Key(Qt::Key_A + (letter - 'a')));
    }
}

} // namespace

class TestMainWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTileHitAtEverySize_data();
    void everyTileHitAtEverySize();
    void twiceTheSizeDrawsTheDenseCells();
    void changedBoardShowsAsAFullRedrawWould();
    void keys_data();
    void keys();
    void hintAndShuffleKeysWaitForAFollowingLetter();
    void arrowsMoveTheCursorAsTheGameChooses();
    void heldPressKeyPressesOnce_data();
    void heldPressKeyPressesOnce();
    void wholeGameWonWithTheKeyboardAlone();
    void playDealAsksForTheNumber();
    void pauseHidesTheBoardAndBlocksPresses();
    void windowSizeIsRemembered();

private:
    void Show();

    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TestMainWindowKeys::initTestCase()
{
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TestMainWindowKeys::init()
{
    m_environment->Prompts.Prompts.clear();
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
}

void TestMainWindowKeys::cleanup()
{
    m_form.reset();
}

void TestMainWindowKeys::Show()
{
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestMainWindowKeys::everyTileHitAtEverySize_data()
{
    QTest::addColumn<QSize>("boardArea");
    QTest::newRow("first-start size") << QSize(656, 494);
    QTest::newRow("smaller") << QSize(700, 300);
    QTest::newRow("wider") << QSize(1500, 600);
    QTest::newRow("fractional 1.37") << QSize(899, 677);
    QTest::newRow("twice") << QSize(1312, 988);
    QTest::newRow("2560 x 1440 maximised") << QSize(2560, 1370);
}

void TestMainWindowKeys::everyTileHitAtEverySize()
{
    QFETCH(QSize, boardArea);
    Show();
    m_form->resize(m_form->size() - m_form->BoardView()->size() + boardArea);
    QTRY_COMPARE(m_form->BoardView()->size(), boardArea);
    const TBoardFit fit = m_form->BoardView()->Fit();
    TGameControl& game = m_form->Game();
    int pressed = 0;
    for (const TTileClass& tile : game.Board().Tiles()) {
        if (!game.Board().IsFree(tile.Number())) {
            continue;
        }
        // The centre of the tile's picture, as the view shows it.
        const QPointF centre = fit.ToView(
            QPointF(TileLeft(tile) + TileWidth / 2 + 0.5, TileTop(tile) + TileHeight / 2 + 0.5));
        PressBoard(*m_form, centre.toPoint());
        QCOMPARE(game.Board().SelectedTile(), tile.Number());
        PressBoard(*m_form, centre.toPoint());
        QCOMPARE(game.Board().SelectedTile(), TTileNumber(0));
        ++pressed;
    }
    QVERIFY(pressed >= 2);
}

void TestMainWindowKeys::twiceTheSizeDrawsTheDenseCells()
{
    Show();
    m_form->resize(WindowForScale(*m_form, 2));
    QTRY_COMPARE(m_form->BoardView()->size(), QSize(2 * BoardImageWidth, 2 * BoardImageHeight));
    ArrangeBoard(*m_form, {{5, 10, 4, 0}, {6, 20, 8, 0}});
    const QImage& image = m_form->BoardView()->Image();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    const TGameControl& game = m_form->Game();
    const TTileClass& tile = game.Board().Tiles()[5];
    const QImage& atlas = game.Settings().FaceStyle == 0 ? m_environment->Images().TileAtlas1(2)
                                                         : m_environment->Images().TileAtlas2(2);
    // Tile 5 shows face 1: the second cell of the first row.
    QImage cell = atlas.copy(2 * TileWidth, 0, 2 * TileWidth, 2 * TileHeight)
                      .convertToFormat(QImage::Format_RGB32);
    cell.setDevicePixelRatio(1);
    // What the view shows, pixel for pixel, is the dense cell.
    const QImage shown =
        m_form->BoardView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(2 * BoardImageWidth, 2 * BoardImageHeight));
    QCOMPARE(shown.copy(2 * TileLeft(tile), 2 * TileTop(tile), 2 * TileWidth, 2 * TileHeight),
             cell);
}

void TestMainWindowKeys::changedBoardShowsAsAFullRedrawWould()
{
    Show();
    const QSize window = m_form->size() - m_form->BoardView()->size() + QSize(1103, 877);
    m_form->resize(window);
    QTRY_COMPARE(m_form->BoardView()->size(), QSize(1103, 877));
    m_form->BoardView()->grab();
    // Only the pressed tile is scaled again.
    const auto pair = m_form->Game().Board().FindMove();
    QVERIFY(pair.has_value());
    const TBoardFit fit = m_form->BoardView()->Fit();
    const TTileClass& tile = m_form->Game().Board().Tiles()[pair->First];
    PressBoard(*m_form, fit.ToView(QPointF(TileLeft(tile) + 20, TileTop(tile) + 28)).toPoint());
    QCOMPARE(m_form->Game().Board().SelectedTile(), pair->First);
    const QImage updated = m_form->BoardView()->grab().toImage();
    // A size change draws everything again.
    m_form->resize(window + QSize(1, 0));
    QTRY_VERIFY(m_form->BoardView()->width() != 1103);
    m_form->BoardView()->grab();
    m_form->resize(window);
    QTRY_COMPARE(m_form->BoardView()->size(), QSize(1103, 877));
    QCOMPARE(m_form->BoardView()->grab().toImage(), updated);
}

void TestMainWindowKeys::keys_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("New Game") << int(TMainAction::NewGame) << QKeySequence(QKeySequence::New);
    QTest::newRow("Undo") << int(TMainAction::Undo) << QKeySequence(QKeySequence::Undo);
    QTest::newRow("Redo") << int(TMainAction::Redo) << QKeySequence(QKeySequence::Redo);
    QTest::newRow("Help") << int(TMainAction::Help) << QKeySequence(Qt::Key_F1);
    QTest::newRow("Exit") << int(TMainAction::Exit) << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("Full Screen") << int(TMainAction::FullScreen) << QKeySequence(Qt::Key_F11);
    QTest::newRow("Hint") << int(TMainAction::Hint) << QKeySequence(Qt::Key_H);
    QTest::newRow("Shuffle") << int(TMainAction::Shuffle) << QKeySequence(Qt::Key_S);
    QTest::newRow("Pause") << int(TMainAction::Pause) << QKeySequence(Qt::Key_P);
}

void TestMainWindowKeys::keys()
{
    QFETCH(int, action);
    QFETCH(QKeySequence, keys);
    Show();
    QAction* found = m_form->Action(static_cast<TMainAction>(action));
    // Shown in the menu beside the caption.
    QVERIFY(found->shortcuts().contains(keys));
    TGameControl& game = m_form->Game();
    // Something to undo, then to redo.
    const auto pair = game.Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    PressTile(*m_form, pair->Second);
    if (static_cast<TMainAction>(action) == TMainAction::Redo) {
        game.UndoActionExecute();
    }
    const std::uint32_t deal = game.DealNumber();
    int triggered = 0;
    connect(found, &QAction::triggered, this, [&triggered] { ++triggered; });
    QTest::keySequence(m_form.get(), keys);
    QTRY_COMPARE_WITH_TIMEOUT(triggered, 1, 4 * TKeyboardPlay::PendingLetterMs);
    switch (static_cast<TMainAction>(action)) {
    case TMainAction::NewGame:
        QVERIFY(game.DealNumber() != deal);
        break;
    case TMainAction::Undo:
        QCOMPARE(game.Board().PresentCount(), TileCount);
        break;
    case TMainAction::Redo:
        QCOMPARE(game.Board().PresentCount(), TileCount - 2);
        break;
    case TMainAction::Help:
        QVERIFY(m_form->HelpForm()->isVisible());
        break;
    case TMainAction::Exit:
        QVERIFY(!m_form->isVisible());
        break;
    case TMainAction::FullScreen:
        QTRY_VERIFY(m_form->isFullScreen());
        break;
    case TMainAction::Hint:
        QCOMPARE(game.HintCount(), 1);
        break;
    case TMainAction::Shuffle:
        QCOMPARE(game.Board().UndoCount(), 0);
        break;
    case TMainAction::Pause:
        QVERIFY(game.IsPaused());
        break;
    default:
        QFAIL("no check for this key");
    }
}

void TestMainWindowKeys::hintAndShuffleKeysWaitForAFollowingLetter()
{
    Show();
    const TGameControl& game = m_form->Game();
    const auto faceOf = [](const std::string& romanisation) {
        TRomanisationTyping typing;
        std::optional<int> face;
        for (const char letter : romanisation) {
            face = typing.Type(letter);
        }
        return face.value_or(-1);
    };
    const TPositionList dealt = PresentPositions(game.Board());
    // "ha" and "shi" are romanisations, not Hint or Shuffle.
    const TTileNumber ha = NextFreeTileOfFace(game.Board(), faceOf("ha"), 0);
    TypeText(*m_form, "ha");
    QCOMPARE(m_form->CursorTile(), ha);
    const TTileNumber shi = NextFreeTileOfFace(game.Board(), faceOf("shi"), ha);
    TypeText(*m_form, "shi");
    QCOMPARE(m_form->CursorTile(), shi != 0 ? shi : ha);
    QTest::qWait(2 * TKeyboardPlay::PendingLetterMs);
    QCOMPARE(game.HintCount(), 0);
    QCOMPARE(PresentPositions(game.Board()), dealt);
}

void TestMainWindowKeys::arrowsMoveTheCursorAsTheGameChooses()
{
    Show();
    const TGameControl& game = m_form->Game();
    QCOMPARE(m_form->CursorTile(), TTileNumber(0));
    QTest::keyClick(m_form.get(), Qt::Key_Right);
    TTileNumber expected = FirstFreeTile(game.Board());
    QCOMPARE(m_form->CursorTile(), expected);
    const std::pair<Qt::Key, TDirection> moves[] = {{Qt::Key_Right, TDirection::Right},
                                                    {Qt::Key_Down, TDirection::Down},
                                                    {Qt::Key_Left, TDirection::Left},
                                                    {Qt::Key_Up, TDirection::Up}};
    for (const auto& [key, direction] : moves) {
        const TTileNumber next = NearestFreeTile(game.Board(), m_form->CursorTile(), direction);
        expected = next != 0 ? next : m_form->CursorTile();
        QTest::keyClick(m_form.get(), key);
        QCOMPARE(m_form->CursorTile(), expected);
    }
    // Space presses the tile under the cursor as the mouse would.
    QTest::keyClick(m_form.get(), Qt::Key_Space);
    QCOMPARE(game.Board().SelectedTile(), expected);
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindowKeys::heldPressKeyPressesOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestMainWindowKeys::heldPressKeyPressesOnce()
{
    QFETCH(int, key);
    Show();
    const TGameControl& game = m_form->Game();
    QTest::keyClick(m_form.get(), Qt::Key_Right);
    const TTileNumber cursor = m_form->CursorTile();
    QVERIFY(cursor != 0);
    QTest::keyPress(m_form.get(), Qt::Key(key));
    QCOMPARE(game.Board().SelectedTile(), cursor);
    // The repeats of the held key would press the tile again, letting it go.
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m_form.get(), &again);
        QCOMPARE(game.Board().SelectedTile(), cursor);
    }
    QTest::keyRelease(m_form.get(), Qt::Key(key));
}

void TestMainWindowKeys::wholeGameWonWithTheKeyboardAlone()
{
    Show();
    TGameControl& game = m_form->Game();
    game.PlayDeal(4242);
    // Each tile of the pair the game would hint is reached by typing its
    // romanisation (again, until the cursor reaches that very tile), then pressed.
    const auto reach = [this, &game](TTileNumber target) {
        const std::string romanisation =
            FaceTable[game.Board().Tiles()[target].Face()].Romanisation;
        const std::string typed = romanisation == "n" ? "nn" : romanisation;
        for (int attempt = 0; attempt < TilesPerFace && m_form->CursorTile() != target; ++attempt) {
            TypeText(*m_form, typed);
        }
        return m_form->CursorTile() == target;
    };
    int shuffles = 0;
    while (game.Board().PresentCount() > 0 && shuffles < 20) {
        const auto pair = game.Board().FindMove();
        if (!pair) {
            QTest::keyClick(m_form.get(), Qt::Key_S);
            QTest::qWait(TKeyboardPlay::PendingLetterMs + 200);
            ++shuffles;
            continue;
        }
        for (const TTileNumber target : {pair->First, pair->Second}) {
            QVERIFY(reach(target));
            QTest::keyClick(m_form.get(), target == pair->First ? Qt::Key_Return : Qt::Key_Space);
        }
    }
    QCOMPARE(game.Board().PresentCount(), 0);
    QVERIFY(m_form->NameForm()->isVisible());
}

void TestMainWindowKeys::playDealAsksForTheNumber()
{
    Show();
    m_environment->Prompts.NextInteger = 4242;
    m_form->Action(TMainAction::PlayDeal)->trigger();
    QCOMPARE(m_environment->Prompts.Texts("integer").size(), 1);
    QCOMPARE(m_form->Game().DealNumber(), 4242u);
    QCOMPARE(m_form->windowTitle(), QString::fromUtf8("Velumi \u2014 deal 4242"));
    // Cancelled, nothing changes.
    m_environment->Prompts.NextInteger.reset();
    m_form->Action(TMainAction::PlayDeal)->trigger();
    QCOMPARE(m_form->Game().DealNumber(), 4242u);
}

void TestMainWindowKeys::pauseHidesTheBoardAndBlocksPresses()
{
    Show();
    TGameControl& game = m_form->Game();
    const auto pair = game.Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    QVERIFY(m_form->IsGameTimerActive());
    const QPoint second = *PointHitting(game, pair->Second);
    QTest::keyClick(m_form.get(), Qt::Key_P);
    QVERIFY(game.IsPaused());
    QVERIFY(m_form->Action(TMainAction::Pause)->isChecked());
    QVERIFY(!m_form->IsGameTimerActive());
    QImage background(BoardImageWidth, BoardImageHeight, QImage::Format_RGB32);
    PaintBackground(background, m_environment->Images(), game.Settings().BackgroundIndex);
    QCOMPARE(m_form->BoardView()->Image(), background);
    // A press on the covered board only uncovers it.
    PressBoard(*m_form, second);
    QVERIFY(!game.IsPaused());
    QCOMPARE(game.Board().PresentCount(), TileCount);
    QVERIFY(!m_form->IsGameTimerActive());
    QVERIFY(m_form->BoardView()->Image() != background);
    PressBoard(*m_form, second);
    QCOMPARE(game.Board().PresentCount(), TileCount - 2);
}

void TestMainWindowKeys::windowSizeIsRemembered()
{
    Show();
    m_form->resize(900, 700);
    QTRY_COMPARE(m_form->size(), QSize(900, 700));
    m_form->close();
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
    QCOMPARE(m_form->size(), QSize(900, 700));
    m_form->showMaximized();
    QTRY_VERIFY(m_form->isMaximized());
    m_form->close();
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
    QTRY_VERIFY(m_form->isMaximized());
}

QTEST_MAIN(TestMainWindowKeys)
#include "tst_main_window_keys.moc"

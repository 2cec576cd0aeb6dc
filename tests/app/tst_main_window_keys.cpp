// The main window's additions through the real window: a board that scales
// with the window, every key, keyboard play up to a won game, Play Deal,
// the pause, and the remembered window size.
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

// How a held key repeats: flagged by Qt, or as X sends it, a release and a
// press at the same time that Qt does not always flag.
enum class TRepeat { Flagged, SameTime };

// A press as the window system delivers it: the shortcut override first, then
// the press itself unless a shortcut took it.
void DeliverPress(QWidget& target, int key, Qt::KeyboardModifiers modifiers, quint64 time,
                  bool flagged)
{
    if (qt_sendShortcutOverrideEvent(&target, time, key, modifiers, QString(), flagged)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), flagged);
    press.setTimestamp(time);
    QApplication::sendEvent(&target, &press);
}

void DeliverRelease(QWidget& target, int key, Qt::KeyboardModifiers modifiers, quint64 time)
{
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    release.setTimestamp(time);
    QApplication::sendEvent(&target, &release);
}

// A key pressed and held: the first press, then three repeats.
void HoldKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, TRepeat repeat)
{
    quint64 time = 1000;
    DeliverPress(target, key, modifiers, time, false);
    for (int count = 0; count < 3; ++count) {
        time += 33;
        if (repeat == TRepeat::SameTime) {
            DeliverRelease(target, key, modifiers, time);
        }
        DeliverPress(target, key, modifiers, time, repeat == TRepeat::Flagged);
    }
    DeliverRelease(target, key, modifiers, time + 200);
}

void TypeText(TMainForm& form, const std::string& text)
{
    for (const char letter : text) {
        QTest::keyClick(&form, Qt::Key(Qt::Key_A + (letter - 'a')));
    }
}

} // namespace

Q_DECLARE_METATYPE(TRepeat)

class TestMainWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTileHitAtEverySize_data();
    void everyTileHitAtEverySize();
    void twiceTheSizeDrawsTheDenseCells();
    void aboveScaleOneDrawsFromTheDensePictures_data();
    void aboveScaleOneDrawsFromTheDensePictures();
    void changedBoardShowsAsAFullRedrawWould();
    void keys_data();
    void keys();
    void aPauseInTypingChangesNoLetter_data();
    void aPauseInTypingChangesNoLetter();
    void typedLettersShowUntilResolved();
    void arrowsMoveTheCursorAsTheGameChooses();
    void cursorTileIsAnnouncedToScreenReaders();
    void heldPressKeyPressesOnce_data();
    void heldPressKeyPressesOnce();
    void heldCommandKeyActsOnce_data();
    void heldCommandKeyActsOnce();
    void keysReachTheBoardAfterAMenuIsClosed();
    void wholeGameWonWithTheKeyboardAlone();
    void playDealAsksForTheNumber();
    void pauseHidesTheBoardAndBlocksPresses();
    void pauseDisablesWhatCannotActAndResumesTheClock();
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

void TestMainWindowKeys::aboveScaleOneDrawsFromTheDensePictures_data()
{
    QTest::addColumn<QSize>("boardArea");
    QTest::addColumn<qreal>("density");
    QTest::newRow("1.0") << QSize(656, 494) << qreal(1);
    QTest::newRow("1.25") << QSize(820, 618) << qreal(2);
    QTest::newRow("1.45") << QSize(951, 716) << qreal(2);
    QTest::newRow("1.5") << QSize(984, 741) << qreal(2);
}

// Any size above the board's own is drawn from the 2x pictures, scaled
// down, never from the 1x pictures scaled up.
void TestMainWindowKeys::aboveScaleOneDrawsFromTheDensePictures()
{
    QFETCH(QSize, boardArea);
    QFETCH(qreal, density);
    Show();
    m_form->resize(m_form->size() - m_form->BoardView()->size() + boardArea);
    QTRY_COMPARE(m_form->BoardView()->size(), boardArea);
    m_form->BoardView()->grab();
    QCOMPARE(m_form->BoardView()->Image().devicePixelRatio(), density);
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
    // Letters spell romanisations alone: the commands take keys that begin none.
    QTest::newRow("Hint") << int(TMainAction::Hint) << QKeySequence(QStringLiteral("Ctrl+H"));
    QTest::newRow("Shuffle") << int(TMainAction::Shuffle)
                             << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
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
        game.Undo();
    }
    const std::uint32_t deal = game.DealNumber();
    int triggered = 0;
    connect(found, &QAction::triggered, this, [&triggered] { ++triggered; });
    QTest::keySequence(m_form.get(), keys);
    QCOMPARE(triggered, 1);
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

void TestMainWindowKeys::aPauseInTypingChangesNoLetter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("named");
    QTest::newRow("s, a pause, hi") << "s"
                                    << "hi"
                                    << "shi";
    QTest::newRow("h, a pause, e") << "h"
                                   << "e"
                                   << "he";
    QTest::newRow("n, a pause, a") << "n"
                                   << "a"
                                   << "na";
    QTest::newRow("s alone") << "s"
                             << ""
                             << "";
    QTest::newRow("h alone") << "h"
                             << ""
                             << "";
}

// However long the player waits between letters, they only ever spell a
// romanisation: no letter becomes Hint or Shuffle, none changes its meaning.
void TestMainWindowKeys::aPauseInTypingChangesNoLetter()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, named);
    Show();
    TGameControl& game = m_form->Game();
    const auto pair = game.Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    PressTile(*m_form, pair->Second);
    const TPositionList dealt = PresentPositions(game.Board());
    TypeText(*m_form, before.toStdString());
    QTest::qWait(1500);
    TypeText(*m_form, after.toStdString());
    QTest::qWait(100);
    QCOMPARE(game.HintCount(), 0);
    QCOMPARE(PresentPositions(game.Board()), dealt);
    QCOMPARE(game.Board().UndoCount(), 1);
    if (named.isEmpty()) {
        QCOMPARE(m_form->CursorTile(), TTileNumber(0));
        return;
    }
    int face = -1;
    for (std::size_t index = 0; index < FaceTable.size(); ++index) {
        if (named == QString::fromUtf8(FaceTable[index].Romanisation)) {
            face = int(index);
        }
    }
    QCOMPARE(m_form->CursorTile(), NextFreeTileOfFace(game.Board(), face, 0));
}

void TestMainWindowKeys::typedLettersShowUntilResolved()
{
    Show();
    QLabel* panel = m_form->TypedPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QString());
    TypeText(*m_form, "t");
    QCOMPARE(panel->text(), QStringLiteral("t"));
    TypeText(*m_form, "s");
    QCOMPARE(panel->text(), QStringLiteral("ts"));
    QTest::keyClick(m_form.get(), Qt::Key_Backspace);
    QCOMPARE(panel->text(), QStringLiteral("t"));
    // "t" then "a": た resolves the typing.
    TypeText(*m_form, "a");
    QCOMPARE(panel->text(), QString());
    QCOMPARE(m_form->CursorTile(), NextFreeTileOfFace(m_form->Game().Board(), 30, 0));
    TypeText(*m_form, "sh");
    QCOMPARE(panel->text(), QStringLiteral("sh"));
    // Escape clears the letters first, and leaves full screen only then.
    m_form->Action(TMainAction::FullScreen)->trigger();
    QTRY_VERIFY(m_form->isFullScreen());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QCOMPARE(panel->text(), QString());
    QVERIFY(m_form->isFullScreen());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QTRY_VERIFY(!m_form->isFullScreen());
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

// The board is named, and the tile in the keyboard's cursor is its value and
// description as the cursor moves (Qt sends their changes to screen readers
// only while one listens, so the test reads them from the interface).
void TestMainWindowKeys::cursorTileIsAnnouncedToScreenReaders()
{
    Show();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_form->BoardView());
    QVERIFY(board != nullptr);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QCOMPARE(board->text(QAccessible::Value), QString());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(m_form.get(), key);
        const TTileNumber cursor = m_form->CursorTile();
        QVERIFY(cursor != 0);
        const TFaceEntry& face = FaceTable.at(m_form->Game().Board().Tiles()[cursor].Face());
        const QString said = QString::fromUtf8(face.Character) + QLatin1Char(' ') +
                             QString::fromUtf8(face.Romanisation) + QStringLiteral(", free");
        QCOMPARE(board->text(QAccessible::Value), said);
        QCOMPARE(board->text(QAccessible::Description), said);
    }
    // Paused, the board hides its tiles: no tile is said.
    m_form->Action(TMainAction::Pause)->trigger();
    QCOMPARE(board->text(QAccessible::Value), QString());
}

void TestMainWindowKeys::heldPressKeyPressesOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TRepeat>("repeat");
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s, flagged", name) << int(key) << TRepeat::Flagged;
        QTest::addRow("%s, same-time", name) << int(key) << TRepeat::SameTime;
    }
}

void TestMainWindowKeys::heldPressKeyPressesOnce()
{
    QFETCH(int, key);
    QFETCH(TRepeat, repeat);
    Show();
    const TGameControl& game = m_form->Game();
    QTest::keyClick(m_form.get(), Qt::Key_Right);
    const TTileNumber cursor = m_form->CursorTile();
    QVERIFY(cursor != 0);
    // The repeats of the held key would press the tile again, letting it go.
    HoldKey(*m_form, key, Qt::NoModifier, repeat);
    QCOMPARE(game.Board().SelectedTile(), cursor);
    // A fresh press lets it go.
    QTest::keyClick(m_form.get(), Qt::Key(key));
    QCOMPARE(game.Board().SelectedTile(), TTileNumber(0));
}

void TestMainWindowKeys::heldCommandKeyActsOnce_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TRepeat>("repeat");
    const std::tuple<const char*, TMainAction, Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {"Pause", TMainAction::Pause, Qt::Key_P, Qt::NoModifier},
        {"Full Screen", TMainAction::FullScreen, Qt::Key_F11, Qt::NoModifier},
        {"Hint", TMainAction::Hint, Qt::Key_H, Qt::ControlModifier}};
    for (const auto& [name, action, key, modifiers] : keys) {
        QTest::addRow("%s, flagged", name)
            << int(action) << int(key) << int(modifiers) << TRepeat::Flagged;
        QTest::addRow("%s, same-time", name)
            << int(action) << int(key) << int(modifiers) << TRepeat::SameTime;
    }
}

// A command's key held down acts once, however its repeats arrive.
void TestMainWindowKeys::heldCommandKeyActsOnce()
{
    QFETCH(int, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(TRepeat, repeat);
    Show();
    int triggered = 0;
    connect(m_form->Action(TMainAction(action)), &QAction::triggered, this,
            [&triggered] { ++triggered; });
    HoldKey(*m_form, key, Qt::KeyboardModifiers(modifiers), repeat);
    QCOMPARE(triggered, 1);
    switch (TMainAction(action)) {
    case TMainAction::Pause:
        QVERIFY(m_form->Game().IsPaused());
        break;
    case TMainAction::FullScreen:
        QTRY_VERIFY(m_form->isFullScreen());
        break;
    default:
        QCOMPARE(m_form->Game().HintCount(), 1);
        break;
    }
}

// Escape closes a menu opened from the keyboard; the keys then go to the
// board again: the arrows move the cursor, Escape leaves full screen.
void TestMainWindowKeys::keysReachTheBoardAfterAMenuIsClosed()
{
    Show();
    m_form->Action(TMainAction::FullScreen)->trigger();
    QTRY_VERIFY(m_form->isFullScreen());
    m_form->menuBar()->setVisible(true);
    QTest::keyClick(m_form.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    // The window's keys go to its focus: the board again, not the menu bar.
    QTRY_COMPARE(m_form->focusWidget(), static_cast<QWidget*>(m_form->BoardView()));
    QTest::keyClick(m_form->focusWidget(), Qt::Key_Right);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(m_form->CursorTile(), FirstFreeTile(m_form->Game().Board()));
    QTest::keyClick(m_form->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_form->isFullScreen());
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
            QTest::keySequence(m_form.get(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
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
    // The pattern, and over it the word that says why the board is gone.
    QImage paused = background;
    DrawPausedNotice(paused);
    QVERIFY(paused != background);
    QCOMPARE(m_form->BoardView()->Image(), paused);
    // A press on the covered board only uncovers it; the clock runs on from there.
    PressBoard(*m_form, second);
    QVERIFY(!game.IsPaused());
    QCOMPARE(game.Board().PresentCount(), TileCount);
    QVERIFY(m_form->IsGameTimerActive());
    QVERIFY(m_form->BoardView()->Image() != background);
    PressBoard(*m_form, second);
    QCOMPARE(game.Board().PresentCount(), TileCount - 2);
}

void TestMainWindowKeys::pauseDisablesWhatCannotActAndResumesTheClock()
{
    Show();
    TGameControl& game = m_form->Game();
    // Something to undo and something to redo.
    for (int pairs = 0; pairs < 2; ++pairs) {
        const auto pair = game.Board().FindMove();
        QVERIFY(pair.has_value());
        PressTile(*m_form, pair->First);
        PressTile(*m_form, pair->Second);
    }
    m_form->Action(TMainAction::Undo)->trigger();
    const TMainAction blocked[] = {TMainAction::Hint, TMainAction::Shuffle, TMainAction::Undo,
                                   TMainAction::Redo};
    for (const TMainAction action : blocked) {
        QVERIFY(m_form->Action(action)->isEnabled());
    }
    m_form->Action(TMainAction::Pause)->trigger();
    QVERIFY(!m_form->IsGameTimerActive());
    for (const TMainAction action : blocked) {
        QVERIFY2(!m_form->Action(action)->isEnabled(), qPrintable(m_form->Action(action)->text()));
    }
    // What ends the pause stays at hand.
    for (const TMainAction action :
         {TMainAction::Pause, TMainAction::NewGame, TMainAction::Restart, TMainAction::PlayDeal}) {
        QVERIFY(m_form->Action(action)->isEnabled());
    }
    m_form->Action(TMainAction::Pause)->trigger();
    QVERIFY(!game.IsPaused());
    QVERIFY(m_form->IsGameTimerActive());
    for (const TMainAction action : blocked) {
        QVERIFY(m_form->Action(action)->isEnabled());
    }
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

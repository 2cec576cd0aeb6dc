// The first start on a screen smaller than the window's first-start size
// (1000 x 700 pixels at scale 2, 500 x 350 logical): the window fits, the
// board shrinks with it, and presses still hit their tiles.
#include <memory>

#include <QScreen>
#include <QTest>

#include "app/board_view.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "main_window_fixture.h"

class TestMainWindowSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void windowFitsTheScreen();
};

void TestMainWindowSmallScreen::windowFitsTheScreen()
{
    TWidgetTestEnvironment environment;
    TMainForm form(environment.Images(), environment.Store());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    QVERIFY(available.height() < DefaultClientHeight);
    QVERIFY(available.contains(form.geometry()));
    const QSize board = form.BoardView()->size();
    QVERIFY(board.height() < BoardImageHeight);
    QVERIFY(form.BoardView()->Fit().Scale < 1.0);
    const auto pair = form.Game().Board().FindMove();
    QVERIFY(pair.has_value());
    const TTileClass& tile = form.Game().Board().Tiles()[pair->First];
    const QPointF centre = form.BoardView()->Fit().ToView(
        QPointF(TileLeft(tile) + TileWidth / 2, TileTop(tile) + TileHeight / 2));
    PressBoard(form, centre.toPoint());
    QCOMPARE(form.Game().Board().SelectedTile(), pair->First);
}

QTEST_MAIN(TestMainWindowSmallScreen)
#include "tst_main_window_small_screen.moc"

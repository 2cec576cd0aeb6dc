// The main window on a screen scaled by 2: the board is drawn from the dense
// pictures at twice the placement, and presses still count in logical pixels.
#include <memory>

#include <QTest>

#include "app/board_view.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "main_window_fixture.h"
#include "presentation/image_store.h"

class TMainWindowDenseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boardImageIsTwiceAsDense();
    void tileIsTheDenseCellAtTwiceItsPlacement();
    void hitAreaEdgesStayInLogicalPixels_data();
    void hitAreaEdgesStayInLogicalPixels();

private:
    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TMainWindowDenseTest::initTestCase()
{
    QVERIFY2(qgetenv("QT_SCALE_FACTOR") == "2", "run with QT_SCALE_FACTOR=2");
    m_environment = std::make_unique<TWidgetTestEnvironment>();
    QVERIFY(m_environment->Images().HasHighDensity());
    m_form = std::make_unique<TMainForm>(m_environment->Images());
    m_form->show();
}

void TMainWindowDenseTest::boardImageIsTwiceAsDense()
{
    const QImage& image = m_form->BoardView()->Image();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.size(), QSize(2 * BoardImageWidth, 2 * BoardImageHeight));
    QCOMPARE(m_form->BoardView()->size(), QSize(BoardImageWidth, BoardImageHeight));
}

void TMainWindowDenseTest::tileIsTheDenseCellAtTwiceItsPlacement()
{
    // Tile 5 shows face 1, whose normal cell is the second of the first row.
    ArrangeBoard(*m_form, {{5, 10, 4, 0}, {6, 20, 8, 0}});
    const TGameControl& game = m_form->Game();
    const TTileClass& tile = game.Board.Tiles[5];
    const QImage& atlas = game.Settings.FaceStyle == 0 ? m_environment->Images().TileAtlas1(2)
                                                       : m_environment->Images().TileAtlas2(2);
    const QImage cell = atlas.copy(2 * TileWidth, 0, 2 * TileWidth, 2 * TileHeight)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage drawn =
        m_form->BoardView()
            ->Image()
            .copy(2 * TileLeft(tile), 2 * TileTop(tile), 2 * TileWidth, 2 * TileHeight)
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, cell);
}

void TMainWindowDenseTest::hitAreaEdgesStayInLogicalPixels_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("hits");
    QTest::newRow("left + 6, top + 2") << 6 << 2 << true;
    QTest::newRow("left + 5") << 5 << 2 << false;
    QTest::newRow("last hit column and row") << 37 << 49 << true;
    QTest::newRow("6 lowest rows") << 20 << 50 << false;
}

void TMainWindowDenseTest::hitAreaEdgesStayInLogicalPixels()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, hits);
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}});
    PressBoard(*m_form, TilePoint(m_form->Game(), 1, dx, dy));
    QCOMPARE(m_form->Game().Board.SelectedTile, hits ? 1 : 0);
}

QTEST_MAIN(TMainWindowDenseTest)
#include "tst_main_window_dense.moc"

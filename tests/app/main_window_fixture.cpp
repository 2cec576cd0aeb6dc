// Shared helpers of the main window's tests.
#include "main_window_fixture.h"

#include <QTest>

#include "app/board_view.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "presentation/image_store.h"

void TRecordingPrompts::Information(QWidget*, const QString& text)
{
    Informations << text;
}

void TRecordingPrompts::Error(QWidget*, const QString& text)
{
    Errors << text;
}

QString TRecordingPrompts::SaveFileName(QWidget*, const QString&, const QString&)
{
    return {};
}

std::optional<int> TRecordingPrompts::Integer(QWidget*, const QString&, const QString& label, int,
                                              int, int)
{
    IntegerLabels << label;
    return NextInteger;
}

TWidgetTestEnvironment::TWidgetTestEnvironment()
{
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
    SetModalPrompts(&Prompts);
    m_images = TImageForm::Load();
}

TWidgetTestEnvironment::~TWidgetTestEnvironment()
{
    SetModalPrompts(nullptr);
}

void ArrangeBoard(TMainForm& form, const std::vector<TPlacedTile>& tiles)
{
    TGameControl& game = form.Game();
    for (TTileClass& tile : game.Board.Tiles) {
        tile.Present = false;
    }
    for (const TPlacedTile& placed : tiles) {
        TTileClass& tile = game.Board.Tiles[placed.Number];
        tile.Present = true;
        tile.X = static_cast<std::uint8_t>(placed.X);
        tile.Y = static_cast<std::uint8_t>(placed.Y);
        tile.Z = static_cast<std::uint8_t>(placed.Z);
    }
    game.Board.ClearSelection();
    game.Board.UndoStack.Clear();
    form.EnableUndo(false);
    game.DrawBoard();
}

QPoint TilePoint(const TGameControl& game, TTileNumber number, int dx, int dy)
{
    const TTileClass& tile = game.Board.Tiles[number];
    return {TileLeft(tile) + dx, TileTop(tile) + dy};
}

std::optional<QPoint> PointHitting(const TGameControl& game, TTileNumber number)
{
    for (int dy = 0; dy < TileHeight; ++dy) {
        for (int dx = 0; dx < TileWidth; ++dx) {
            const QPoint point = TilePoint(game, number, dx, dy);
            if (game.HitTest(point.x(), point.y()) == number) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void PressBoard(TMainForm& form, QPoint point)
{
    QTest::mousePress(form.BoardView(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(form.BoardView(), Qt::LeftButton, Qt::NoModifier, point);
}

void PressTile(TMainForm& form, TTileNumber number)
{
    const std::optional<QPoint> point = PointHitting(form.Game(), number);
    QVERIFY2(point.has_value(), "the tile cannot be hit");
    PressBoard(form, *point);
}

// Costs of the main window: start-up up to the first painted board, one
// press on the board up to the repainted view (at the first-start size and
// maximised on 2560 x 1440), and the processor time a hint takes while it blinks.
#include <memory>
#include <optional>

#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/board_view.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "board/placement.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "store/reg_options.h"

namespace {

class TSilentPrompts : public TModalPrompts {
public:
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString&) override {}
    bool Confirm(QWidget*, const QString&) override { return false; }
    QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<int> Integer(QWidget*, const QString&, const QString&, int, int, int) override
    {
        return std::nullopt;
    }
};

const TImageForm* Images = nullptr;
TRegOptions* Store = nullptr;

std::optional<QPoint> PointHitting(const TGameControl& game, TTileNumber number)
{
    const TTileClass& tile = game.Board().Tiles()[number];
    for (int dy = 0; dy < TileHeight; ++dy) {
        for (int dx = 0; dx < TileWidth; ++dx) {
            const QPoint point(TileLeft(tile) + dx, TileTop(tile) + dy);
            if (game.HitTest(point.x(), point.y()) == number) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// A board pixel of a free tile, to press; skips the benchmark when there is none.
std::optional<QPoint> FreeTilePoint(TMainForm& form, benchmark::State& state)
{
    const std::optional<TTilePair> pair = form.Game().Board().FindMove();
    const std::optional<QPoint> point =
        pair ? PointHitting(form.Game(), pair->First) : std::nullopt;
    if (!point) {
        state.SkipWithError("no free tile to press");
    }
    return point;
}

void Press(TBoardView& view, QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<TImageForm> images = TImageForm::Load();
        TMainForm form(*images, *Store);
        form.show();
        form.BoardView()->repaint();
        benchmark::DoNotOptimize(form.BoardView()->Image().constBits());
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

// Selects and deselects a free tile: each press runs the hit test, the board
// analysis, the full redraw of the image and the repaint of the view.
void BM_PressToRepaint(benchmark::State& state)
{
    TMainForm form(*Images, *Store);
    form.show();
    const std::optional<QPoint> point = FreeTilePoint(form, state);
    if (!point) {
        return;
    }
    for (auto _ : state) {
        Press(*form.BoardView(), *point);
        form.BoardView()->repaint();
    }
}
BENCHMARK(BM_PressToRepaint)->Unit(benchmark::kMicrosecond);

// A window of 2560 x 1440 (a maximised window on such a screen), its board
// scaled from the 2x pictures. Repaint: the view painted again with the board
// unchanged (an expose). Press: a tile selected or deselected, so the board is
// drawn again, scaled into the view and painted.
void BM_RepaintMaximised(benchmark::State& state)
{
    TMainForm form(*Images, *Store);
    form.show();
    form.resize(2560, 1440);
    QCoreApplication::processEvents();
    form.BoardView()->repaint();
    for (auto _ : state) {
        form.BoardView()->repaint();
    }
    state.counters["boardScale"] = form.BoardView()->Fit().Scale;
}
// Qt may spread large image scaling over threads: count them all.
BENCHMARK(BM_RepaintMaximised)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PressToRepaintMaximised(benchmark::State& state)
{
    TMainForm form(*Images, *Store);
    form.show();
    form.resize(2560, 1440);
    QCoreApplication::processEvents();
    const std::optional<QPoint> point = FreeTilePoint(form, state);
    if (!point) {
        return;
    }
    const QPoint inView =
        form.BoardView()->Fit().ToView(QPointF(*point) + QPointF(0.5, 0.5)).toPoint();
    for (auto _ : state) {
        Press(*form.BoardView(), inView);
        form.BoardView()->repaint();
    }
}
BENCHMARK(BM_PressToRepaintMaximised)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One whole hint on the short setting (5 blinks of 2 x 0.4 s). Compare CPU
// with real time: the waits sleep in the event loop instead of spinning.
void BM_HintProcessorTime(benchmark::State& state)
{
    TMainForm form(*Images, *Store);
    form.show();
    TGameSettings settings = form.Game().Settings();
    settings.HintSpeed = 0;
    form.Game().SetSettings(settings);
    for (auto _ : state) {
        form.Game().Hint();
    }
}
BENCHMARK(BM_HintProcessorTime)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    TVelumiApplication app(argc, argv);
    TSilentPrompts prompts;
    SetModalPrompts(&prompts);
    const std::unique_ptr<TImageForm> images = TImageForm::Load();
    Images = images.get();
    TRegOptions store;
    Store = &store;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetModalPrompts(nullptr);
    return 0;
}

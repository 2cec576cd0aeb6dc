// Speed of the board drawing against the cost of copying the surface once.
#include <cstring>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "board/placement.h"
#include "board/tile_array.h"
#include "presentation/board_drawing.h"
#include "presentation/image_store.h"

namespace {

const TImageForm& Images()
{
    static const auto images = TImageForm::Load();
    return *images;
}

// 184 tiles on a pyramid of layers 0..4 over a 15 x 8 grid, every tile present.
TTileArray FullBoard()
{
    TTileArray tiles;
    int number = 1;
    for (int z = 0; z < 5 && number <= TileCount; ++z) {
        for (int y = z; y < 8 - z && number <= TileCount; ++y) {
            for (int x = z; x < 15 - z && number <= TileCount; ++x, ++number) {
                TTileClass& tile = tiles[number] = TTileClass(TTileNumber(number));
                tile.X = std::uint8_t(2 * x), tile.Y = std::uint8_t(2 * y);
                tile.Z = std::uint8_t(z);
            }
        }
    }
    return tiles;
}

QImage Target(int scale, QImage::Format format)
{
    QImage image = NewBoardImage(scale).convertToFormat(format);
    image.setDevicePixelRatio(scale);
    return image;
}

void DrawFullBoard(benchmark::State& state, int scale, QImage::Format format)
{
    const TImageForm& images = Images();
    const TTileArray tiles = FullBoard();
    QImage target = Target(scale, format);
    for (auto _ : state) {
        DrawBoard(target, tiles, 0, 3, images);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void PaintBackgroundAlone(benchmark::State& state, int scale, QImage::Format format)
{
    const TImageForm& images = Images();
    QImage target = Target(scale, format);
    for (auto _ : state) {
        PaintBackground(target, images, 3);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void CopyWholeSurface(benchmark::State& state, int scale)
{
    const QImage source = Target(scale, QImage::Format_RGB32);
    QImage target = Target(scale, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(DrawFullBoard, rows_1x, 1, QImage::Format_RGB32);
BENCHMARK_CAPTURE(DrawFullBoard, rows_2x, 2, QImage::Format_RGB32);
BENCHMARK_CAPTURE(DrawFullBoard, painter_1x, 1, QImage::Format_RGB888);
BENCHMARK_CAPTURE(PaintBackgroundAlone, rows_1x, 1, QImage::Format_RGB32);
BENCHMARK_CAPTURE(PaintBackgroundAlone, rows_2x, 2, QImage::Format_RGB32);
BENCHMARK_CAPTURE(PaintBackgroundAlone, painter_1x, 1, QImage::Format_RGB888);
BENCHMARK_CAPTURE(CopyWholeSurface, floor_1x, 1);
BENCHMARK_CAPTURE(CopyWholeSurface, floor_2x, 2);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

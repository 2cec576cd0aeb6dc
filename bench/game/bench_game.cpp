// Speed of the game rules core: the hit test, one press, a game played by
// presses, and a new game that searches for a winnable deal.
#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/placement.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"
#include "tests/support/quiet_effects.h"

namespace {

struct TBench {
    TQuietEffects Effects;
    TFixedSeedRandom Random{7};
    TGameControl Game{Effects, Random};

    explicit TBench(int map, bool winnable = false)
    {
        Game.SetWinnableDeals(winnable);
        TGameSettings settings = Game.Settings();
        settings.MapNumber = static_cast<std::uint8_t>(map);
        Game.SetSettings(settings);
        Game.Board().CreateTiles(map);
        Game.StartNewGame();
    }

    // A pixel inside the tile's hit area that the hit test maps to it.
    std::optional<std::pair<int, int>> PressPoint(TTileNumber number) const
    {
        const TTileClass& tile = Game.Board().Tiles()[number];
        for (int dy = 2; dy <= 49; dy += 4) {
            for (int dx = 6; dx <= 37; dx += 4) {
                const int x = TileLeft(tile) + dx;
                const int y = TileTop(tile) + dy;
                if (Game.HitTest(x, y) == number) {
                    return std::make_pair(x, y);
                }
            }
        }
        return std::nullopt;
    }

    // Presses the first playable pair, or shuffles; false once the game is over.
    bool Step()
    {
        const auto pair = Game.Board().FindMove();
        if (!pair) {
            if (Game.Board().PresentCount() == 0 || Game.Board().IsLostPosition()) {
                return false;
            }
            Game.Shuffle();
            return true;
        }
        for (const TTileNumber number : {pair->First, pair->Second}) {
            const auto point = PressPoint(number);
            if (!point) {
                return false;
            }
            Game.PressAt(point->first, point->second);
        }
        return true;
    }
};

void BM_HitTest(benchmark::State& state)
{
    TBench bench(static_cast<int>(state.range(0)));
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Game.HitTest(x % 656, 200));
        x += 7;
    }
}
BENCHMARK(BM_HitTest)->DenseRange(1, 7);

void BM_PressSelectDeselect(benchmark::State& state)
{
    TBench bench(1);
    const auto pair = bench.Game.Board().FindMove();
    const auto point = pair ? bench.PressPoint(pair->First) : std::nullopt;
    if (!point) {
        state.SkipWithError("no free tile to press");
        return;
    }
    for (auto _ : state) {
        bench.Game.PressAt(point->first, point->second);
    }
}
BENCHMARK(BM_PressSelectDeselect);

void BM_GameByPresses(benchmark::State& state)
{
    for (auto _ : state) {
        TBench bench(static_cast<int>(state.range(0)));
        int steps = 0;
        while (bench.Step() && ++steps < 400) {
        }
        benchmark::DoNotOptimize(bench.Game.Board().PresentCount());
    }
}
BENCHMARK(BM_GameByPresses)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

// A new game with Winnable Deals on, from the press of New Game to a board
// ready to draw, over as many fresh deal numbers as iterations; the median
// and the 99th percentile are the figures that count (aim: 300 ms at p99).
void BM_NewWinnableGame(benchmark::State& state)
{
    TBench bench(static_cast<int>(state.range(0)), true);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.Game.NewGame();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_NewWinnableGame)->DenseRange(1, 7)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Speed of the board core: analysis, the search for a pair, the deal, and a whole game.
#include <benchmark/benchmark.h>

#include "bench/board/bench_deal.h"
#include "board/random_source.h"

namespace {

struct TBench {
    TFixedSeedRandom Random{42};
    TBoard Board{Random};

    explicit TBench(int map) { DealBoard(Board, map); }

    void Analyse()
    {
        Board.MarkCovered();
        Board.LinkNeighbours();
    }

    // Removes the first playable pair, or shuffles; false once the game is over.
    bool Step()
    {
        if (const auto pair = Board.FindMove()) {
            Board.Tiles()[pair->First].Present = false;
            Board.Tiles()[pair->Second].Present = false;
            Analyse();
            return true;
        }
        if (Board.PresentCount() == 0 || Board.IsLostPosition()) {
            return false;
        }
        Board.DealTiles();
        return true;
    }
};

void BM_AnalyseFullBoard(benchmark::State& state)
{
    TBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.Analyse();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AnalyseFullBoard)->DenseRange(1, 7);

void BM_FindMoveFullBoard(benchmark::State& state)
{
    TBench bench(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Board.FindMove());
    }
}
BENCHMARK(BM_FindMoveFullBoard);

// Few tiles left and no pair among them: the search scans the whole board.
void BM_FindMoveNearlyEmpty(benchmark::State& state)
{
    TBench bench(1);
    for (TTileClass& tile : bench.Board.Tiles()) {
        tile.Present = tile.Number() % 4 == 1 && tile.Number() < 24;
    }
    bench.Analyse();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Board.FindMove());
    }
}
BENCHMARK(BM_FindMoveNearlyEmpty);

void BM_DealFullBoard(benchmark::State& state)
{
    TBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.Board.DealTiles();
    }
}
BENCHMARK(BM_DealFullBoard)->Arg(1)->Arg(6);

void BM_WholeGame(benchmark::State& state)
{
    TBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.Board.RestoreAllTiles();
        bench.Board.LoadMapPositions(static_cast<int>(state.range(0)));
        bench.Board.DealTiles();
        while (bench.Step()) {
        }
    }
}
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(7);

} // namespace

BENCHMARK_MAIN();

// Speed of the solver: search steps per second, and whole solves of deals it
// proves winnable. The figures over 1,000 deals per map come from measure_solver.
#include <benchmark/benchmark.h>

#include "bench/board/bench_deal.h"
#include "solver/solver.h"

namespace {

TSolveBudget Nodes(std::uint64_t count)
{
    TSolveBudget budget;
    budget.MaxNodes = count;
    return budget;
}

// A fixed number of steps on deal 1: the cost of one step.
void BM_SolverSteps(benchmark::State& state)
{
    const TSolverPosition position =
        TSolverPosition::FromNumberedDeal(static_cast<int>(state.range(0)), 1);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += SolveFrom(position, Nodes(200)).Nodes;
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverSteps)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The first deal of the map proven winnable within 2,000 steps, solved whole.
void BM_SolveWinnableDeal(benchmark::State& state)
{
    const int map = static_cast<int>(state.range(0));
    std::uint32_t deal = 1;
    while (deal < 100 &&
           SolveFrom(TSolverPosition::FromNumberedDeal(map, deal), Nodes(2000)).Verdict !=
               TSolveVerdict::Winnable) {
        ++deal;
    }
    const TSolverPosition position = TSolverPosition::FromNumberedDeal(map, deal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveFrom(position, Nodes(2000)));
    }
    state.counters["deal"] = deal;
}
BENCHMARK(BM_SolveWinnableDeal)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

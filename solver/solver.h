// Decides whether a position can be cleared by playable pairs without a shuffle,
// and finds the pairs that clear it.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "board/undo_stack.h"
#include "solver/solver_position.h"

enum class TSolveVerdict { Winnable, Unwinnable, Undecided };

// What one search may spend: nodes, and CPU time of the calling thread
// (never wall-clock time, so a loaded machine gets the same answers, later).
// Zero means no limit of that kind, so with both zero the search runs until
// it has an answer.
// A stop requested on Stop (from another thread) ends the search too, as undecided.
struct TSolveBudget {
    std::uint64_t MaxNodes = 0;
    std::chrono::milliseconds MaxCpuTime{0};
    std::stop_token Stop;
};

// A budget of CPU time alone.
inline TSolveBudget CpuBudget(std::chrono::milliseconds time)
{
    TSolveBudget budget;
    budget.MaxCpuTime = time;
    return budget;
}

struct TSolveResult {
    TSolveVerdict Verdict = TSolveVerdict::Undecided;
    // Winnable only: tile numbers, First < Second, in removal order. Each pair
    // is free and of one face at its turn, and the last one empties the board.
    std::vector<TTilePair> Sequence;
    // Positions the search expanded.
    std::uint64_t Nodes = 0;
};

// Winnable and Unwinnable are proven; Undecided means the budget ran out.
TSolveResult SolveFrom(const TSolverPosition& position, const TSolveBudget& budget);

const char* VerdictName(TSolveVerdict verdict);

// The solver's search, shared by the files that implement it: the search
// state, the moves it tries and the checks that cut lost lines short.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "board/solver.h"
#include "board/solver_state.h"
#include "board/solver_table.h"

enum class TSolveOutcome { Won, Lost, OutOfBudget, Restart };

struct TSolverMove {
    int First = 0;
    int Second = 0;
    int Score = 0;
};

// At most three pairs per face (three free tiles of four), four tiles per face.
inline constexpr int MaxMoves = 3 * TileCount / 4 + 3;
using TSolverMoves = std::array<TSolverMove, MaxMoves>;

struct TSolverFace {
    TTileSet Tiles;
    std::array<int, TilesPerFace> Members{}; // tile indices, ascending
    int Size = 0;
};

class TSolverSearch {
public:
    TSolverSearch(const TSolverPosition& position, const TSolveBudget& budget);
    TSolveResult Run();

private:
    TSolveOutcome Search();
    void TakeForced();
    bool IsHopeless() const;
    int Moves(TSolverMoves& moves) const;
    void AddFaceMoves(const TSolverFace& face, TSolverMoves& moves, int& count) const;
    bool Strands(const TSolverFace& face, int first, int second) const;
    bool MustPrecede(int from, int to) const;
    const TSolverFace& FaceOf(int index) const
    {
        return m_faces[static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)])];
    }
    int Score(int first, int second) const;
    void TakePair(int first, int second);
    void UndoTo(std::size_t mark);
    bool IsOutOfBudget();
    std::vector<TTilePair> Sequence() const;

    const TSolverPosition& m_position;
    TSolveBudget m_budget;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_runEnd = 0; // node count at which the current run gives up
    int m_noise = 0;
    mutable std::mt19937 m_engine;
    TSolverState m_state;
    std::vector<TSolverFace> m_faces;
    std::vector<int> m_faceOf; // face per tile index
    std::vector<std::pair<int, int>> m_path;
    TSolverTable m_lost;
};

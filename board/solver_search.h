// The solver's search, shared by the files that implement it: the search
// state, and the steps that settle, choose and check pairings.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "board/solver.h"
#include "board/solver_table.h"

enum class TSolveOutcome { Won, Lost, OutOfBudget, Restart };

inline constexpr int PairingCount = 3;
// The ways to split a face's four tiles (by rank) into two pairs; pairing p is entry p - 1.
inline constexpr std::array<std::array<int, 4>, PairingCount> PairingRanks = {{
    {0, 1, 2, 3},
    {0, 2, 1, 3},
    {0, 3, 1, 2},
}};

struct TSolverFace {
    TTileSet Tiles;
    std::array<int, TilesPerFace> Members{}; // tile indices, ascending
    int Size = 0;
    int Quad = -1;   // rank among the faces with four tiles, for the key
    int Pairing = 0; // 1..PairingCount once settled, 0 before
};

// How many of the face's tiles are present. Tiles go in pairs of one face and
// a face holds two or four (odd faces never reach the search), so the count
// follows without counting bits.
inline int Remaining(const TSolverFace& face, const TTileSet& present)
{
    const TTileSet remaining = present & face.Tiles;
    if (remaining.IsEmpty()) {
        return 0;
    }
    return remaining == face.Tiles ? face.Size : 2;
}

class TSolverSearch {
public:
    TSolverSearch(const TSolverPosition& position, const TSolveBudget& budget);
    TSolveResult Run();

private:
    TSolveOutcome Search(TTileSet present);
    TSolveOutcome Expand(TTileSet& present);
    bool Settle(TTileSet& present, TTileSet& free);
    TTileSet Close(TTileSet& present);
    bool RemoveFreePairs(TSolverFace& face, TTileSet& present, const TTileSet& free);
    void Remove(TTileSet& present, int first, int second);
    int ChooseFace(const TTileSet& present, const TTileSet& free) const;
    std::vector<int> PairingOrder(const TSolverFace& face, const TTileSet& present,
                                  const TTileSet& free) const;
    bool SplitsStack(const TSolverFace& face, int pairing) const;
    bool HasCycle(const TTileSet& present, const TSolverFace& face) const;
    bool PairHasCycle(const TTileSet& present, int first, int second) const;
    template <typename TReach>
    void ForEachBefore(int index, const TTileSet& present, TReach reach) const;
    int Partner(int index, const TTileSet& present) const;
    int Weight(int index, const TTileSet& present) const;
    int Noise(int range) const;
    void Commit(TSolverFace& face, int pairing);
    void Undo(std::size_t mark);
    TSolverKey Key(const TTileSet& present) const;
    bool IsOutOfBudget();
    std::vector<TTilePair> Sequence() const;

    TSolverFace& FaceOf(int index) { return m_faces[m_faceOf[static_cast<std::size_t>(index)]]; }
    const TSolverFace& FaceOf(int index) const
    {
        return m_faces[m_faceOf[static_cast<std::size_t>(index)]];
    }

    const TSolverPosition& m_position;
    TSolveBudget m_budget;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_runEnd = 0; // node count at which the current run gives up
    bool m_noisy = false;
    mutable std::mt19937 m_engine;
    std::vector<TSolverFace> m_faces;
    std::vector<std::size_t> m_faceOf; // face per tile index
    std::vector<std::pair<int, int>> m_path;
    std::vector<TSolverFace*> m_trail; // faces settled on the current line, to unsettle on return
    TSolverTable m_lost;
};

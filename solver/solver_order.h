// The order the remaining removals must keep: which tiles must go after which,
// and whether that order contradicts itself.
#pragma once

#include <array>
#include <vector>

#include "solver/solver_position.h"

/*
 * A directed graph on the present tiles. A tile above another in its stack
 * must go first. Two tiles bound to go together (a face's last two, or a
 * pair the search has settled on) are one node. A bound pair in one row of
 * one layer can only go when each is at an end of what is left of the row:
 * a row only shrinks from its ends, so the tiles beyond the pair go before
 * it, and those between go after it. A cycle means no order exists: lost.
 */
class TSolverOrder {
public:
    explicit TSolverOrder(const TSolverPosition& position);

    // partner[t] is the tile t must go together with, or -1. False on a cycle.
    bool Build(const TTileSet& present, const std::array<int, TileCount>& partner);
    // The present tiles that must go after this one (valid after Build returned true).
    const TTileSet& After(int index) const { return m_after[Node(index)]; }
    // The tiles of each node on a shortest path from one tile's node to
    // another's; empty when there is none.
    std::vector<TTileSet> Path(int from, int to) const;
    // After Build returned false: the tiles of each node on one cycle (or of
    // the bound pair that lies one on the other).
    std::vector<TTileSet> Cycle() const;

private:
    std::size_t Node(int index) const { return static_cast<std::size_t>(m_node[Index(index)]); }
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
    int Z(int index) const { return m_position.Tile(index).Z; }
    void LinkRuns();
    bool AddStackEdges(const TTileSet& present);
    void AddRowEdges(int first, int second, const TTileSet& present);
    void AddEdge(int from, int to) { m_edges.emplace_back(m_node[Index(from)], m_node[Index(to)]); }
    bool Sort();
    void Close();

    const TSolverPosition& m_position;
    std::vector<int> m_run;               // row-of-a-layer per tile, -1 when not used
    std::vector<std::vector<int>> m_runs; // the tiles of each, left to right
    std::array<int, TileCount> m_node{};  // node per tile: the lower of a bound pair
    std::array<TTileSet, TileCount> m_members{};
    std::vector<std::pair<int, int>> m_edges;
    std::array<int, TileCount + 1> m_start{}; // each node's successors in m_targets
    std::vector<int> m_targets;
    std::vector<int> m_order; // nodes, each before all it must precede
    std::array<TTileSet, TileCount> m_after{};
    TTileSet m_nodes;
    int m_nodeCount = 0;
    std::array<int, TileCount> m_inDegree{}; // after Sort, above 0 only on and past cycles
    int m_stackedNode = -1;                  // a bound pair lying one on the other
};

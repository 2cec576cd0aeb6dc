// The order graph of the remaining removals: building it, finding a cycle,
// and what must follow each tile.
#include "solver/solver_order.h"

#include <algorithm>
#include <limits>

TSolverOrder::TSolverOrder(const TSolverPosition& position)
    : m_position(position), m_run(static_cast<std::size_t>(position.Size()), -1)
{
    LinkRuns();
}

// Rows of three or more; a tile beside another is unique only with unique places.
void TSolverOrder::LinkRuns()
{
    if (!m_position.HasUniquePlaces()) {
        return;
    }
    for (int index = 0; index < m_position.Size(); ++index) {
        if (m_position.LeftOf(index) >= 0) {
            continue;
        }
        std::vector<int> run;
        for (int at = index; at >= 0 && run.size() <= TileCount; at = m_position.RightOf(at)) {
            run.push_back(at);
        }
        if (run.size() >= 3) {
            for (const int member : run) {
                m_run[Index(member)] = static_cast<int>(m_runs.size());
            }
            m_runs.push_back(std::move(run));
        }
    }
}

bool TSolverOrder::Build(const TTileSet& present, const std::array<int, TileCount>& partner)
{
    m_nodes = TTileSet{};
    m_nodeCount = 0;
    m_stackedNode = -1;
    m_edges.clear();
    present.ForEach([&](int index) {
        const int other = partner[Index(index)];
        const int node = other >= 0 ? std::min(index, other) : index;
        m_node[Index(index)] = node;
        if (node == index) {
            m_nodes.Insert(node);
            ++m_nodeCount;
            m_members[Index(node)] = TTileSet{};
        }
        m_members[Index(node)].Insert(index);
    });
    if (!AddStackEdges(present)) {
        return false;
    }
    present.ForEach([&](int index) {
        const int other = partner[Index(index)];
        if (other > index && m_run[Index(index)] >= 0 &&
            m_run[Index(index)] == m_run[Index(other)]) {
            AddRowEdges(index, other, present);
        }
    });
    if (!Sort()) {
        return false;
    }
    Close();
    return true;
}

/*
 * An edge to each present tile from those right above it in its stack (the
 * rest of the stack follows through them). False when a bound pair lies one
 * on the other: one of them must go first. A bound pair further apart in a
 * stack makes a cycle through the tiles between.
 */
bool TSolverOrder::AddStackEdges(const TTileSet& present)
{
    bool ordered = true;
    present.ForEach([&](int index) {
        const TTileSet above = m_position.Above(index) & present;
        int lowest = std::numeric_limits<int>::max();
        above.ForEach([&](int upper) { lowest = std::min(lowest, Z(upper)); });
        above.ForEach([&](int upper) {
            if (Z(upper) == lowest) {
                if (m_node[Index(upper)] == m_node[Index(index)]) {
                    ordered = false;
                    m_stackedNode = m_node[Index(index)];
                }
                AddEdge(upper, index);
            }
        });
    });
    return ordered;
}

void TSolverOrder::AddRowEdges(int first, int second, const TTileSet& present)
{
    const std::vector<int>& run = m_runs[Index(m_run[Index(first)])];
    const auto at = [&](int index) { return std::find(run.begin(), run.end(), index); };
    const auto low = std::min(at(first), at(second));
    const auto high = std::max(at(first), at(second));
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (!present.Contains(*it) || it == low || it == high) {
            continue;
        }
        if (it > low && it < high) {
            AddEdge(first, *it);
        } else {
            AddEdge(*it, first);
        }
    }
}

// Kahn's topological sort; false when some nodes stay on a cycle.
bool TSolverOrder::Sort()
{
    std::array<int, TileCount>& inDegree = m_inDegree;
    inDegree.fill(0);
    m_start.fill(0);
    for (const auto& [from, to] : m_edges) {
        ++m_start[Index(from) + 1];
        ++inDegree[Index(to)];
    }
    for (std::size_t node = 0; node < TileCount; ++node) {
        m_start[node + 1] += m_start[node];
    }
    m_targets.resize(m_edges.size());
    std::array<int, TileCount> fill{};
    for (const auto& [from, to] : m_edges) {
        m_targets[Index(m_start[Index(from)] + fill[Index(from)]++)] = to;
    }
    m_order.clear();
    m_nodes.ForEach([&](int node) {
        if (inDegree[Index(node)] == 0) {
            m_order.push_back(node);
        }
    });
    for (std::size_t next = 0; next < m_order.size(); ++next) {
        const std::size_t node = Index(m_order[next]);
        for (int edge = m_start[node]; edge < m_start[node + 1]; ++edge) {
            const int target = m_targets[Index(edge)];
            if (--inDegree[Index(target)] == 0) {
                m_order.push_back(target);
            }
        }
    }
    return static_cast<int>(m_order.size()) == m_nodeCount;
}

// Latest first, so each node's successors are complete when it is reached.
void TSolverOrder::Close()
{
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const std::size_t node = Index(*it);
        TTileSet after;
        for (int edge = m_start[node]; edge < m_start[node + 1]; ++edge) {
            const std::size_t target = Index(m_targets[Index(edge)]);
            after = after | m_members[target] | m_after[target];
        }
        m_after[node] = after;
    }
}

std::vector<TTileSet> TSolverOrder::Path(int from, int to) const
{
    const int start = m_node[Index(from)];
    const int goal = m_node[Index(to)];
    std::array<int, TileCount> cameFrom{};
    cameFrom.fill(-1);
    std::vector<int> queue{start};
    cameFrom[Index(start)] = start;
    for (std::size_t next = 0; next < queue.size() && cameFrom[Index(goal)] < 0; ++next) {
        const std::size_t node = Index(queue[next]);
        for (int edge = m_start[node]; edge < m_start[node + 1]; ++edge) {
            const int target = m_targets[Index(edge)];
            if (cameFrom[Index(target)] < 0) {
                cameFrom[Index(target)] = queue[next];
                queue.push_back(target);
            }
        }
    }
    std::vector<TTileSet> path;
    if (start == goal || cameFrom[Index(goal)] < 0) {
        return path;
    }
    for (int node = goal; node != start; node = cameFrom[Index(node)]) {
        path.push_back(m_members[Index(node)]);
    }
    path.push_back(m_members[Index(start)]);
    return path;
}

/*
 * Every node Kahn's sort left behind has a predecessor left behind too, so
 * walking back from one of them must come round to a node already passed.
 */
std::vector<TTileSet> TSolverOrder::Cycle() const
{
    std::vector<TTileSet> cycle;
    if (m_stackedNode >= 0) {
        cycle.push_back(m_members[Index(m_stackedNode)]);
        return cycle;
    }
    int node = -1;
    m_nodes.ForEach([&](int candidate) {
        node = node < 0 && m_inDegree[Index(candidate)] > 0 ? candidate : node;
    });
    std::array<int, TileCount> step{};
    step.fill(-1);
    std::vector<int> walk;
    while (node >= 0 && step[Index(node)] < 0) {
        step[Index(node)] = static_cast<int>(walk.size());
        walk.push_back(node);
        const int current = node;
        node = -1;
        for (const auto& [from, to] : m_edges) {
            if (to == current && m_inDegree[Index(from)] > 0) {
                node = from;
                break;
            }
        }
    }
    if (node < 0) {
        return cycle;
    }
    for (auto at = Index(step[Index(node)]); at < walk.size(); ++at) {
        cycle.push_back(m_members[Index(walk[at])]);
    }
    return cycle;
}

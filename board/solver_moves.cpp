// The solver's moves and early proofs of loss: which pairs to try in which
// order, and the faces that can no longer be cleared.
#include <algorithm>

#include "board/solver_search.h"

namespace {

constexpr int ThreeFreeBonus = 10;

// How many of the face's present tiles lie above this one in its stack.
int FaceTilesAbove(const TSolverPosition& position, const TSolverFace& face, int index,
                   const TTileSet& present)
{
    return (position.Above(index) & face.Tiles & present).Count();
}

} // namespace

// A face with an odd count can never be cleared; nor can one whose tile lies
// under half of the face's remaining tiles: the tiles above must each go with
// a partner outside the stack, and there are too few of those.
bool TSolverSearch::IsHopeless() const
{
    const TTileSet& present = m_state.Present();
    for (const TSolverFace& face : m_faces) {
        const int remaining = (face.Tiles & present).Count();
        if (remaining % 2 != 0) {
            return true;
        }
        for (int i = 0; i < face.Size; ++i) {
            const int index = face.Members[static_cast<std::size_t>(i)];
            if (present.Contains(index) &&
                2 * FaceTilesAbove(m_position, face, index, present) >= remaining) {
                return true;
            }
        }
        if (remaining == 2 && face.Size == 2 &&
            (MustPrecede(face.Members[0], face.Members[1]) ||
             MustPrecede(face.Members[1], face.Members[0]))) {
            return true;
        }
    }
    return false;
}

// Every playable pair worth trying, the most promising first.
int TSolverSearch::Moves(TSolverMoves& moves) const
{
    int count = 0;
    for (const TSolverFace& face : m_faces) {
        AddFaceMoves(face, moves, count);
    }
    std::stable_sort(moves.begin(), moves.begin() + count,
                     [](const TSolverMove& a, const TSolverMove& b) { return a.Score > b.Score; });
    return count;
}

void TSolverSearch::AddFaceMoves(const TSolverFace& face, TSolverMoves& moves, int& count) const
{
    std::array<int, TilesPerFace> free{};
    std::size_t size = 0;
    (m_state.Free() & face.Tiles).ForEach([&](int index) { free[size++] = index; });
    if (size < 2) {
        return;
    }
    // With three free, the one left waits for the last; with two, the two
    // left must both come free together, the deeper they lie the harder.
    int penalty = -ThreeFreeBonus;
    if (size == 2) {
        penalty = 0;
        TTileSet rest = m_state.Present() & face.Tiles;
        rest.ForEach([&](int index) {
            penalty += index == free[0] || index == free[1] ? 0 : m_state.Burial(index);
        });
    }
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = i + 1; j < size; ++j) {
            if (!Strands(face, free[i], free[j])) {
                moves[static_cast<std::size_t>(count++)] =
                    TSolverMove{free[i], free[j], Score(free[i], free[j]) - penalty};
            }
        }
    }
}

// Taking this pair leaves the face's last two tiles bound to go together,
// yet one of them must go strictly before the other: it lies higher in a
// stack over the other, or over a tile whose own last partner does, and so on.
bool TSolverSearch::Strands(const TSolverFace& face, int first, int second) const
{
    TTileSet rest = m_state.Present() & face.Tiles;
    rest.Erase(first);
    rest.Erase(second);
    std::array<int, 2> pair{};
    std::size_t size = 0;
    rest.ForEach([&](int index) { pair[size++ % 2] = index; });
    return size == 2 && (MustPrecede(pair[0], pair[1]) || MustPrecede(pair[1], pair[0]));
}

// Whether "from" must go before "to" by the stacks and the faces down to
// their last two tiles, which go together.
bool TSolverSearch::MustPrecede(int from, int to) const
{
    const TTileSet& present = m_state.Present();
    TTileSet seen;
    std::array<int, TileCount> stack{};
    std::size_t size = 0;
    const auto visit = [&](int index) {
        if (!seen.Contains(index)) {
            seen.Insert(index);
            stack[size++] = index;
        }
    };
    for (const int below : m_state.Below(from)) {
        visit(below);
    }
    while (size > 0) {
        const int index = stack[--size];
        if (index == to) {
            return true;
        }
        for (const int below : m_state.Below(index)) {
            visit(below);
        }
        const TTileSet partners = present & FaceOf(index).Tiles;
        if (partners.Count() == 2) {
            partners.ForEach(visit);
        }
    }
    return false;
}

// Prefers pairs that uncover the most: tiles on tall stacks and tiles that
// shield long rows.
int TSolverSearch::Score(int first, int second) const
{
    const auto value = [&](int index) {
        return 4 * m_state.HeightBelow(index) + m_state.RowShielded(index);
    };
    const int noise =
        m_noise == 0 ? 0 : static_cast<int>(m_engine() % static_cast<unsigned>(m_noise));
    return value(first) + value(second) + noise;
}

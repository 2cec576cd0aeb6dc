// What the solver learns from its losses.
#include "solver/solver_learning.h"

namespace {

// Enough to keep what recurs; more made no difference in a second of search.
constexpr std::size_t MaxNogoods = 20000;
// Recent losses weigh more: each bump is a little larger than the last.
constexpr double BumpGrowth = 1.05;
constexpr double ActivityCeiling = 1e100;

} // namespace

TSolverLearning::TSolverLearning(int faceCount)
    : m_watchers(static_cast<std::size_t>(3 * faceCount)),
      m_activity(static_cast<std::size_t>(faceCount), 0.0)
{
}

void TSolverLearning::Learn(const TTileSet& conflict, const std::vector<int>& chosen)
{
    Bump(conflict);
    if (!conflict.IsEmpty()) {
        Keep(conflict, chosen, -1, -1);
    }
}

void TSolverLearning::LearnRefutation(const TTileSet& reason, const std::vector<int>& chosen,
                                      int face, int pairing)
{
    Keep(reason, chosen, face, pairing);
}

// The faces' chosen pairings and, when face is not -1, that face's pairing as one nogood.
void TSolverLearning::Keep(const TTileSet& faces, const std::vector<int>& chosen, int face,
                           int pairing)
{
    const int size = faces.Count() + (face >= 0 ? 1 : 0);
    // A face named twice would have its two watches on itself.
    if (size > TSolverNogood::MaxSize || m_nogoods.size() >= MaxNogoods ||
        (face >= 0 && faces.Contains(face))) {
        return;
    }
    TSolverNogood nogood;
    const auto add = [&](int member, int memberPairing) {
        const auto slot = static_cast<std::size_t>(nogood.Size++);
        nogood.Faces[slot] = static_cast<std::uint8_t>(member);
        nogood.Pairings[slot] = static_cast<std::uint8_t>(memberPairing);
    };
    faces.ForEach([&](int member) { add(member, chosen[static_cast<std::size_t>(member)]); });
    if (face >= 0) {
        add(face, pairing);
    }
    m_nogoods.push_back(nogood);
}

void TSolverLearning::Watch(std::size_t index, int first, int second)
{
    TSolverNogood& nogood = m_nogoods[index];
    nogood.Watched = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    for (const int slot : {first, second}) {
        const auto at = static_cast<std::size_t>(slot);
        Watchers(nogood.Faces[at], nogood.Pairings[at]).push_back(static_cast<int>(index));
    }
}

void TSolverLearning::Bump(const TTileSet& conflict)
{
    conflict.ForEach([&](int face) { m_activity[static_cast<std::size_t>(face)] += m_bump; });
    m_bump *= BumpGrowth;
    if (m_bump > ActivityCeiling) {
        for (double& activity : m_activity) {
            activity /= ActivityCeiling;
        }
        m_bump /= ActivityCeiling;
    }
}

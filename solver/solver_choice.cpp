// The solver's choices: which tile goes with which, the pairings the order
// graph rules out, and which face to branch on in which order.
#include <algorithm>
#include <limits>

#include "solver/solver_search.h"

namespace {

// Ranks a pairing with no pair free now below every pairing that plays at once.
constexpr int WaitingScore = -1000;

} // namespace

// A face with an odd number of tiles can never be cleared.
bool TSolverSearch::IsHopeless() const
{
    return std::any_of(m_present.begin(), m_present.end(),
                       [](int count) { return count % 2 != 0; });
}

// The tile this one must go with: the other of a face's last two, or its
// partner in the face's settled pairing; -1 while that is still open.
int TSolverSearch::Partner(int index) const
{
    const TSolverFace& face = FaceOf(index);
    const int faceIndex = m_faceOf[static_cast<std::size_t>(index)];
    const int count = PresentOf(faceIndex);
    int partner = -1;
    if (count == 2) {
        (face.Tiles & m_state.Present()).ForEach([&](int other) {
            partner = other == index ? partner : other;
        });
        return partner >= 0 && m_position.CanPair(index, partner) ? partner : -1;
    }
    const int pairing = m_pairing[static_cast<std::size_t>(faceIndex)];
    if (count != TilesPerFace || pairing < 0) {
        return -1;
    }
    for (int slot = 0; slot < TilesPerFace; ++slot) {
        if (MemberAt(face, pairing, slot) == index) {
            return MemberAt(face, pairing, slot ^ 1);
        }
    }
    return -1;
}

// Rules out pairings on every open face of four; settles the faces left with
// one. Returns how many it settled, or -1 when a face has none left (lost).
int TSolverSearch::Propagate()
{
    if (!ApplyNogoods()) {
        return -1;
    }
    std::array<int, TileCount> settle{};
    int count = 0;
    for (std::size_t face = 0; face < m_faces.size(); ++face) {
        if (m_faces[face].Quad < 0 || m_pairing[face] >= 0 ||
            PresentOf(static_cast<int>(face)) != TilesPerFace) {
            continue;
        }
        const int viable = ViablePairings(m_faces[face], m_order) & ~m_refuted[face];
        m_viable[face] = viable;
        if (viable == 0) {
            m_conflict =
                ExclusionReason(static_cast<int>(face), 0, CommittedFacesPresent(), m_committed);
            return -1;
        }
        if (std::has_single_bit(static_cast<unsigned>(viable))) {
            settle[static_cast<std::size_t>(count++)] = static_cast<int>(face);
        }
    }
    // Each pairing ruled out stays ruled out under more constraints, so all settle together.
    for (int i = 0; i < count; ++i) {
        const int face = settle[static_cast<std::size_t>(i)];
        const int viable = m_viable[static_cast<std::size_t>(face)];
        Derive(face, std::countr_zero(static_cast<unsigned>(viable)));
    }
    return count;
}

// A bit per pairing whose two pairs could still go in some order: neither
// pair has one tile that must go before the other, and the two pairs do not
// each have a tile that must go before a tile of the other.
int TSolverSearch::ViablePairings(const TSolverFace& face, const TSolverOrder& order) const
{
    int viable = 0;
    for (int pairing = 0; pairing < static_cast<int>(FacePairings.size()); ++pairing) {
        const int a = MemberAt(face, pairing, 0);
        const int b = MemberAt(face, pairing, 1);
        const int c = MemberAt(face, pairing, 2);
        const int d = MemberAt(face, pairing, 3);
        const TTileSet afterAB = order.After(a) | order.After(b);
        const TTileSet afterCD = order.After(c) | order.After(d);
        const bool split = afterAB.Contains(a) || afterAB.Contains(b) || afterCD.Contains(c) ||
                           afterCD.Contains(d);
        const bool crossed = (afterAB.Contains(c) || afterAB.Contains(d)) &&
                             (afterCD.Contains(a) || afterCD.Contains(b));
        if (!split && !crossed) {
            viable |= 1 << pairing;
        }
    }
    return viable & face.Allowed;
}

// The open face of four with two or more free tiles that has the fewest
// pairings left, the best looking among equals, with its pairings best first.
// A face left with one pairing is settled on the way (Settled), and the
// search looks again; with none left, or no face to play, the choice is
// empty and the position is lost.
TSolverChoice TSolverSearch::Choose()
{
    TSolverChoice choice;
    int bestScore = 0;
    double bestActivity = 0;
    for (std::size_t face = 0; face < m_faces.size(); ++face) {
        const TSolverFace& entry = m_faces[face];
        if (entry.Quad < 0 || m_pairing[face] >= 0 || PresentOf(static_cast<int>(face)) != 4) {
            continue;
        }
        const TSolverChoice ranked = RankPairings(static_cast<int>(face));
        if (ranked.Count == 0) {
            return ranked;
        }
        if (ranked.Count == 1) {
            SettleUnit(ranked.Face, ranked.Pairings[0]);
            choice.Settled = true;
        }
        if (choice.Settled || !(entry.Tiles & m_state.Free()).HasSeveral()) {
            continue;
        }
        const int score = PairingScore(entry, ranked.Pairings[0]);
        const double activity = m_learning.Activity(static_cast<int>(face));
        const bool better =
            choice.Face < 0 || ranked.Count < choice.Count ||
            (ranked.Count == choice.Count &&
             (activity > bestActivity || (activity == bestActivity && score > bestScore)));
        if (better) {
            bestScore = score;
            bestActivity = activity;
            choice = ranked;
        }
    }
    return choice;
}

// Settles a face's only pairing left, so the optimistic plays of the faces
// after it in the same sweep already bind its pairs.
void TSolverSearch::SettleUnit(int face, int pairing)
{
    Derive(face, pairing);
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    for (int slot = 0; slot < TilesPerFace; ++slot) {
        m_partner[static_cast<std::size_t>(MemberAt(entry, pairing, slot))] =
            MemberAt(entry, pairing, slot ^ 1);
    }
}

// The face's pairings that the order graph and the optimistic play leave open, best first.
TSolverChoice TSolverSearch::RankPairings(int face)
{
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    std::array<std::pair<int, int>, 3> ranked{};
    ranked.fill({std::numeric_limits<int>::min(), -1});
    TSolverChoice choice;
    choice.Face = face;
    for (int pairing = 0; pairing < 3; ++pairing) {
        if ((m_viable[static_cast<std::size_t>(face)] >> pairing & 1) == 0) {
            continue;
        }
        if (SurvivesPairing(face, pairing)) {
            ranked[static_cast<std::size_t>(choice.Count++)] = {PairingScore(entry, pairing),
                                                                pairing};
        }
    }
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    for (int i = 0; i < choice.Count; ++i) {
        choice.Pairings[static_cast<std::size_t>(i)] = ranked[static_cast<std::size_t>(i)].second;
    }
    return choice;
}

// Whether the optimistic play still clears the board with this pairing
// settled; when not, the pairing is refuted with what the failure needs.
bool TSolverSearch::SurvivesPairing(int face, int pairing)
{
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    for (int slot = 0; slot < TilesPerFace; ++slot) {
        m_partner[static_cast<std::size_t>(MemberAt(entry, pairing, slot))] =
            MemberAt(entry, pairing, slot ^ 1);
    }
    const bool survives = RecordedPlayAllows(entry, pairing) ||
                          RecordedPlayCertifies(entry, pairing) || CanClearWithFaceBound(face);
    if (!survives) {
        const TTileSet why = ShrinkStuck();
        Refute(face, pairing, why);
        m_learning.LearnRefutation(why, m_chosen, face, pairing);
    }
    for (const int member : entry.Members) {
        m_partner[static_cast<std::size_t>(member)] = -1;
    }
    return survives;
}

// A pairing that plays a pair now scores what that pair uncovers, less how
// deep the two it leaves behind lie: they must come free together.
int TSolverSearch::PairingScore(const TSolverFace& face, int pairing) const
{
    const int noise =
        m_noise == 0 ? 0 : static_cast<int>(m_engine() % static_cast<unsigned>(m_noise));
    for (int first = 0; first < TilesPerFace; first += 2) {
        const int a = MemberAt(face, pairing, first);
        const int b = MemberAt(face, pairing, first + 1);
        if (m_state.IsFree(a) && m_state.IsFree(b)) {
            const int c = MemberAt(face, pairing, first ^ 2);
            const int d = MemberAt(face, pairing, (first ^ 2) + 1);
            return Value(a) + Value(b) - m_state.Burial(c) - m_state.Burial(d) + noise;
        }
    }
    return WaitingScore + noise;
}

// Prefers tiles on tall stacks and tiles that shield long rows.
int TSolverSearch::Value(int index) const
{
    return 4 * m_state.HeightBelow(index) + m_state.RowShielded(index);
}

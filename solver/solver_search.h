// The solver's search, shared by the files that implement it: the search
// state, the pairings it settles on and the checks that cut lost lines short.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "solver/cpu_clock.h"
#include "solver/solver.h"
#include "solver/solver_learning.h"
#include "solver/solver_order.h"
#include "solver/solver_state.h"
#include "solver/solver_table.h"

enum class TSolveOutcome { Won, Lost, OutOfBudget, Restart };

struct TSolverFace {
    TTileSet Tiles;
    std::array<int, TilesPerFace> Members{}; // tile indices, ascending
    int Size = 0;
    int Quad = -1; // index among the faces of four tiles, -1 for others
    // A bit per pairing of FacePairings whose pairs the pair rule allows: all
    // three in plain play, the two that pair kana with speaker in Sound pairs.
    int Allowed = 0b111;
};

// The three ways to split a face's four tiles into two pairs, as positions in Members.
inline constexpr std::array<std::array<int, 4>, 3> FacePairings = {
    {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};

// The tile at a slot (0..3) of a pairing: slots 0 and 1 make one pair, 2 and 3 the other.
inline int MemberAt(const TSolverFace& face, int pairing, int slot)
{
    const auto position =
        FacePairings[static_cast<std::size_t>(pairing)][static_cast<std::size_t>(slot)];
    return face.Members[static_cast<std::size_t>(position)];
}

// A face to branch on and its pairings worth trying, the most promising first.
struct TSolverChoice {
    int Face = -1;
    std::array<int, 3> Pairings{};
    int Count = 0;
    bool Settled = false; // faces were settled instead: look again
};

class TSolverSearch {
public:
    TSolverSearch(const TSolverPosition& position, const TSolveBudget& budget);
    TSolveResult Run();

private:
    // A removed pair (First >= 0, with the face's pairing it cleared), a
    // settled pairing (First -1) or a refuted one (RefuteStep, with the old
    // mask and the nogood that refuted it, or -1).
    static constexpr int RefuteStep = -2;
    struct TStep {
        int First = -1;
        int Second = -1;
        int Face = -1;
        int Pairing = -1;
    };

    // solver_random.cpp: true when one of the games cleared the board (m_randomLine).
    bool PlayRandomGames(int games);
    bool PlayRandomGame();
    bool ClearsWhole(std::array<int, TilesPerFace>& tiles, int count) const;
    TSolveOutcome Search();
    TSolveOutcome TryPairings(const TSolverChoice& choice);
    bool Settle();
    bool TakeForced();
    void TakePair(int first, int second);
    // A pairing the search branches on, and one the position forces (what
    // forced it is worked out if a conflict asks).
    void Decide(int face, int pairing);
    void Derive(int face, int pairing);
    void Commit(int face, int pairing);
    void SetPairing(int face, int pairing);
    void Refute(int face, int pairing, const TTileSet& why, int nogood = -1);
    void UndoTo(std::size_t mark);
    // solver_conflict.cpp
    TTileSet StuckCommittedFaces() const;
    TTileSet CommittedFacesPresent() const;
    bool OrderLosesFromStart(const TTileSet& faces, int face, int pairing);
    TTileSet ShrinkOrdered(const TTileSet& ordered, const TTileSet& committed, int face,
                           int pairing);
    TTileSet OrderWitness(const TTileSet& ordered, int face, int pairing) const;
    TTileSet ExclusionReason(int face, int pairingsTried, const TTileSet& ordered,
                             const TTileSet& committed);
    void ExplainDerived(std::size_t mark);
    // solver_nogoods.cpp
    bool ApplyNogoods();
    bool Holds(const TSolverNogood& nogood, int slot) const;
    bool Enforce(std::size_t nogoodIndex, int slot);
    bool Check(std::size_t index);
    bool PlaceWatches(std::size_t index);
    bool VisitWatchers(int face);
    bool IsOutOfBudget();
    std::vector<TTilePair> Sequence() const;
    TTilePair NumberedPair(int first, int second) const;
    TSolverKey Key() const { return TSolverKey{m_state.Present(), m_pairingBits}; }
    std::uint64_t Hash() const { return m_state.Hash() ^ m_pairingHash; }

    bool CanClearOptimistically(bool record);
    // Plays until the board clears or sticks, or once untilGone's tiles have all gone.
    bool PlayOn(int waiting, bool record, int untilGone = -1);
    bool PlaysOnWithout(int face);
    void Unbind(int face);
    int WaitingNow() const;
    void KeepSnapshot(int index);
    bool CanClearWithFaceBound(int face);
    TTileSet ShrinkStuck();
    bool CouldGoUnbound(int face) const;
    std::array<int, TilesPerFace> PartnersOf(int face) const;
    void Rebind(int face, const std::array<int, TilesPerFace>& partners);
    bool MayGoOptimistically(int index) const;
    int Released(int index) const;
    void WakeAfter(int index);
    int MatesFreeOrGone(int index) const;
    bool RecordedPlayAllows(const TSolverFace& face, int pairing) const;
    void RecordNeeds(int index);
    void RecordFreed(int index);
    bool RecordedPlayCertifies(const TSolverFace& face, int pairing) const;
    // solver_choice.cpp
    bool IsHopeless() const;
    int Partner(int index) const;
    int Propagate();
    int ViablePairings(const TSolverFace& face, const TSolverOrder& order) const;
    TSolverChoice Choose();
    TSolverChoice RankPairings(int face);
    void SettleUnit(int face, int pairing);
    bool SurvivesPairing(int face, int pairing);
    int PairingScore(const TSolverFace& face, int pairing) const;
    int Value(int index) const;
    const TSolverFace& FaceOf(int index) const
    {
        return m_faces[static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)])];
    }
    int PresentOf(int face) const { return m_present[static_cast<std::size_t>(face)]; }

    const TSolverPosition& m_position;
    TSolveBudget m_budget;
    TThreadCpuClock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_runEnd = 0; // node count at which the current run gives up
    int m_noise = 0;
    mutable std::mt19937 m_engine;
    TSolverState m_state;
    TSolverOrder m_order;
    std::vector<TSolverFace> m_faces;
    std::vector<int> m_faceOf;  // face per tile index
    std::vector<int> m_pairing; // settled pairing per face, -1 for none
    std::vector<int> m_present; // present tiles per face
    // Scratch for CanClearOptimistically.
    TTileSet m_opened; // faces, as for conflicts
    struct TPlaySnapshot {
        TFreeCounts Play;
        TTileSet Opened;
    };
    std::vector<TPlaySnapshot> m_snapshots; // per face, see KeepSnapshot
    TTileSet m_snapshotFaces;
    std::vector<int> m_work;
    TFreeCounts m_play;
    // Per tile, MatesFreeOrGone when the recorded play took it, -1 when it did not.
    std::array<int, TileCount> m_mates{};
    // Per tile, the tiles the recorded play took before it came free, and
    // before it could go (itself included).
    std::array<TTileSet, TileCount> m_needToFree{};
    std::array<TTileSet, TileCount> m_needToTake{};
    // Per side (above, left, right) and tile, what the recorded play took there.
    std::array<std::array<TTileSet, TileCount>, 3> m_sideNeeds{};
    std::vector<int> m_refuted; // per face, a bit per pairing the optimistic play ruled out
    std::vector<int> m_viable;  // per face, a bit per pairing not yet ruled out
    std::array<int, TileCount> m_partner{};
    std::array<std::uint64_t, 2> m_pairingBits{};
    std::uint64_t m_pairingHash = 0;
    std::vector<std::uint64_t> m_pairingKeys; // Zobrist key per face of four and pairing
    std::vector<TStep> m_trail;
    // Conflicts, as sets of face numbers (the bit set of tiles, indexed by
    // face): each stands for the pairing that face is committed to now.
    TTileSet m_committed;      // faces with a pairing committed on the trail
    std::vector<int> m_chosen; // per committed face its pairing, kept after a pair goes
    TSolverOrder m_startOrder;
    bool m_startCycle = false; // m_startOrder as drawn last has a cycle
    TTileSet m_decided;        // those the search branched on
    // Per face, what forced a derived commit: worked out when first asked, from
    // the faces committed when it was made (those with tiles left, and all).
    struct TReasonBasis {
        TTileSet Ordered;
        TTileSet Committed;
    };
    std::vector<TTileSet> m_reason;
    std::vector<TReasonBasis> m_reasonBasis;
    TTileSet m_reasonKnown;
    std::vector<std::array<TTileSet, 3>> m_refuteReason; // per face and pairing
    // After a Lost outcome: committed faces whose pairings alone lose.
    TTileSet m_conflict;
    TSolverLearning m_learning;
    // Nogoods seen, those still waiting for their watches (checked whole
    // each time; one of a single pairing always waits), those to check
    // again once a step back undid what they refuted, per face the trail
    // length at its commitment, and how far the trail's commitments have
    // been looked at.
    std::size_t m_learned = 0;
    std::vector<std::size_t> m_waitingNogoods;
    std::vector<std::size_t> m_recheckNogoods;
    std::vector<std::size_t> m_commitAt;
    std::size_t m_nogoodHead = 0;
    std::vector<std::pair<int, int>> m_randomLine; // tile indices of the last random game
    TSolverTable m_lost;
};

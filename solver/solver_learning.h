// What the solver learns from its losses: small sets of pairings proven to
// lose together wherever they meet, and which faces keep taking part.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/solver_position.h"

// Face numbers and the pairing each is committed to.
struct TSolverNogood {
    static constexpr int MaxSize = 16; // larger ones rarely meet again
    std::array<std::uint8_t, MaxSize> Faces{};
    std::array<std::uint8_t, MaxSize> Pairings{};
    int Size = 0;
    // The two slots watched for a pairing that comes to hold (see Watchers).
    std::array<std::uint8_t, 2> Watched{};
};

class TSolverLearning {
public:
    explicit TSolverLearning(int faceCount = 0);

    // A loss whose conflict (a set of face numbers) holds these faces'
    // pairings (chosen, per face): kept when small, and each face weighs more.
    void Learn(const TTileSet& conflict, const std::vector<int>& chosen);
    // A pairing of an open face that loses with these faces' pairings: kept
    // when small, so that it is ruled out wherever they meet again.
    void LearnRefutation(const TTileSet& reason, const std::vector<int>& chosen, int face,
                         int pairing);
    std::size_t Count() const { return m_nogoods.size(); }
    TSolverNogood& At(std::size_t index) { return m_nogoods[index]; }
    // The nogoods watching a face's pairing: each watches two of its slots,
    // and needs a look only when a watched pairing comes to hold.
    std::vector<int>& Watchers(int face, int pairing)
    {
        return m_watchers[3 * static_cast<std::size_t>(face) + static_cast<std::size_t>(pairing)];
    }
    void Watch(std::size_t index, int first, int second);
    // How often and how lately the face took part in a loss.
    double Activity(int face) const { return m_activity[static_cast<std::size_t>(face)]; }

private:
    void Bump(const TTileSet& conflict);
    void Keep(const TTileSet& faces, const std::vector<int>& chosen, int face, int pairing);

    std::vector<TSolverNogood> m_nogoods;
    std::vector<std::vector<int>> m_watchers; // per face and pairing
    std::vector<double> m_activity;
    double m_bump = 1;
};

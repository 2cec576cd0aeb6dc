// What the solver learns from its losses: small sets of pairings proven to
// lose together wherever they meet, and which faces keep taking part.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/solver_position.h"

// Face numbers and the pairing each is committed to.
struct TSolverNogood {
    static constexpr int MaxSize = 8;
    std::array<std::uint8_t, MaxSize> Faces{};
    std::array<std::uint8_t, MaxSize> Pairings{};
    int Size = 0;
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
    const std::vector<TSolverNogood>& Nogoods() const { return m_nogoods; }
    // Per nogood, a bit for each of its faces numbered below 64 (every face
    // on a real board): kept apart, so that passing over most of them is a
    // walk over one compact array.
    const std::vector<std::uint64_t>& LowFaces() const { return m_lowFaces; }
    // How often and how lately the face took part in a loss.
    double Activity(int face) const { return m_activity[static_cast<std::size_t>(face)]; }

private:
    void Bump(const TTileSet& conflict);
    void Keep(const TTileSet& faces, const std::vector<int>& chosen, int face, int pairing);

    std::vector<TSolverNogood> m_nogoods;
    std::vector<std::uint64_t> m_lowFaces;
    std::vector<double> m_activity;
    double m_bump = 1;
};

// The hint's search in the background: after the deal and after every move
// the position is solved on a worker thread, so that a hint can show a pair
// of a winning line at once. Plain C++ (std::jthread); how the answer reaches
// the game's thread is the caller's affair.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "solver/solver.h"

class THintWorker {
public:
    // Called on the worker thread with the number Start was given and the
    // answer; never called for a search that was cancelled or replaced.
    using TDone = std::function<void(std::uint64_t generation, TSolveResult result)>;

    explicit THintWorker(TDone done) : m_done(std::move(done)) {}
    // Cancels a search still running and waits for its thread.
    ~THintWorker() { Cancel(); }
    THintWorker(const THintWorker&) = delete;
    THintWorker& operator=(const THintWorker&) = delete;

    // Cancels the search before and solves this position within budget (its
    // Stop is replaced by the worker's own).
    void Start(TSolverPosition position, std::uint64_t generation, TSolveBudget budget);
    // Ends the running search (within one node of the solver) and waits for it.
    void Cancel();
    // Waits until the search running, if any, has ended and reported.
    void Wait();

private:
    TDone m_done;
    // Keeps a cancelled search from reporting after Cancel has returned.
    std::mutex m_report;
    std::jthread m_thread;
};

// The hint's background search: one thread per position, stopped by the next.
#include "game/hint_worker.h"

#include <exception>
#include <utility>

void THintWorker::Start(TSolverPosition position, std::uint64_t generation, TSolveBudget budget)
{
    Cancel();
    m_thread = std::jthread(
        [this, position = std::move(position), generation, budget](std::stop_token stop) mutable {
            budget.Stop = stop;
            TSolveResult result;
            try {
                result = SolveFrom(position, budget);
            } catch (const std::exception&) {
                // A position no real board has (a face of more than four): no answer.
                return;
            }
            const std::scoped_lock lock(m_report);
            if (!stop.stop_requested()) {
                m_done(generation, std::move(result));
            }
        });
}

void THintWorker::Cancel()
{
    if (m_thread.joinable()) {
        {
            // Once this lock is held, the search either has reported or never will.
            const std::scoped_lock lock(m_report);
            m_thread.request_stop();
        }
        m_thread.join();
    }
}

void THintWorker::Wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

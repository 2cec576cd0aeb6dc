// Queuing the learning events of play and writing them in batches.
#include "game/progress_recorder.h"

#include <utility>

#include "board/tile.h"
#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/progress_tables.h"
#include "store/settings_keeper.h"
#include "store/store_error.h"

// The store keeps its own count of faces, below the board; they must agree.
static_assert(KanaFaceCount == FaceCount);

namespace {

constexpr std::chrono::milliseconds WriteGap{1000};

std::int64_t UnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TProgressRecorder::TProgressRecorder(TGameEffects& effects, const TSettingsKeeper& settings)
    : m_effects(effects), m_settings(settings)
{
}

TProgressRecorder::~TProgressRecorder() = default;

void TProgressRecorder::Open(const std::filesystem::path& file)
{
    m_progress = std::make_unique<TKanaProgress>(file);
}

void TProgressRecorder::Record(TKanaEvent event)
{
    if (!m_progress) {
        return;
    }
    // While a flush is pending, it takes this event along.
    const bool flushPending = !m_queued.empty();
    event.At = UnixMilliseconds();
    m_queued.push_back(event);
    if (!flushPending && !m_effects.ScheduleProgressWrite()) {
        Flush();
    }
}

std::chrono::milliseconds TProgressRecorder::WriteDelay() const
{
    if (!m_lastWrite) {
        return std::chrono::milliseconds{0};
    }
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - *m_lastWrite);
    return since >= WriteGap ? std::chrono::milliseconds{0} : WriteGap - since;
}

void TProgressRecorder::Flush()
{
    // Taken out first: the error box of a failed write runs an event loop,
    // in which play may queue more and another flush may run.
    const std::vector<TKanaEvent> events = std::exchange(m_queued, {});
    if (events.empty() || !m_progress) {
        return;
    }
    m_lastWrite = std::chrono::steady_clock::now();
    try {
        m_progress->Append(events);
    } catch (const TStoreError& error) {
        // A store that cannot be saved has been told of once already.
        if (!m_failureShown && m_settings.NotSavedReason().empty()) {
            m_failureShown = true;
            m_effects.ShowStoreError(error.what());
        }
    }
}

std::optional<TRecallHistory> TProgressRecorder::ReadRecalls()
{
    if (!m_progress) {
        return std::nullopt;
    }
    Flush();
    try {
        return m_progress->ReadRecalls();
    } catch (const TStoreError&) {
        // The calls then follow this run's answers only; the write path tells the failure.
        return std::nullopt;
    }
}

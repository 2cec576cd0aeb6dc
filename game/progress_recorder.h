// The log of learning events as play makes them: each event stamped and
// queued, then written with the others of its repaint (or of up to a second)
// in one transaction once the window has repainted the board. A failure is
// shown once per game, through the one error box, unless the player has been
// told that nothing can be saved.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "store/kana_event.h"
#include "store/kana_progress.h"

class TGameEffects;
class TSettingsKeeper;

class TProgressRecorder {
public:
    // `settings` knows whether the player has been told that the store
    // cannot be saved.
    TProgressRecorder(TGameEffects& effects, const TSettingsKeeper& settings);
    ~TProgressRecorder();
    TProgressRecorder(const TProgressRecorder&) = delete;
    TProgressRecorder& operator=(const TProgressRecorder&) = delete;

    // Events are kept in this store file from now on; none before.
    void Open(const std::filesystem::path& file);
    // Stamps the event with the time, queues it, and asks the window to
    // write after the repaint (or writes at once where it cannot).
    void Record(TKanaEvent event);
    // Writes what is queued, all in one transaction.
    void Flush();
    bool HasQueued() const { return !m_queued.empty(); }
    // How long the window waits before Flush: nothing after a quiet second,
    // else the rest of the second since the last write.
    std::chrono::milliseconds WriteDelay() const;
    // The recalls logged so far (what is queued written first); nothing
    // without a store or when it cannot be read.
    std::optional<TRecallHistory> ReadRecalls();
    // A new game: a failure is told again.
    void NewGame() { m_failureShown = false; }

private:
    TGameEffects& m_effects;
    const TSettingsKeeper& m_settings;
    std::unique_ptr<TKanaProgress> m_progress;
    std::vector<TKanaEvent> m_queued;
    bool m_failureShown = false;
    std::optional<std::chrono::steady_clock::time_point> m_lastWrite;
};

// Effects that do nothing, for benchmarks and tests that drive the rules for
// what they compute rather than for what a window would show. A class that
// cares about one effect derives from it and overrides that one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "game/game_effects.h"

class TQuietEffects : public TGameEffects {
public:
    // With deferProgress the rules queue their progress events until the
    // caller flushes them, as the window does; otherwise they write at once.
    explicit TQuietEffects(bool deferProgress = false) : m_deferProgress(deferProgress) {}

    void ShowInformation(const std::string&) override {}
    void EnableGameTimer(bool) override {}
    void EnableUndo(bool) override {}
    void EnableHintAndShuffle(bool) override {}
    void EnableRedo(bool) override {}
    void ShowDealNumber(std::uint32_t) override {}
    void ShowPaused(bool) override {}
    void SetStatusText(TStatusPanel, const std::string&) override {}
    void RepaintBoard() override {}
    void ShowWinner(const std::string&, std::int32_t, const std::string&) override {}
    void StartBlinkTimer(std::chrono::microseconds) override {}
    void StopBlinkTimer() override {}
    void Speak(int) override {}
    void SpeakPair(int, int) override {}
    void ShowConfusion(int, int) override {}
    void ShowCall(bool) override {}
    void ShowLearnNotice(TLearnNotice, int) override {}
    void ShowLearnTally(const TLearnTally&) override {}
    bool ScheduleProgressWrite() override { return m_deferProgress; }
    void ShowStoreError(const std::string&) override {}
    void PostToGame(std::function<void()>) override {}

private:
    bool m_deferProgress;
};

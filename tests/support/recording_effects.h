// The recording double of the game's effects: every call in order as one line
// of text ("EnableUndo 0", "ShowInformation <text>", ...). Tests drive the
// blink timer by calling TGameControl::AdvanceHintBlink themselves.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/game_effects.h"

class TRecordingGameEffects final : public TGameEffects {
public:
    std::vector<std::string> Calls;

    void ShowInformation(const std::string& text) override
    {
        Calls.push_back("ShowInformation " + text);
    }
    void EnableGameTimer(bool enabled) override { Record("EnableGameTimer", enabled); }
    void EnableUndo(bool enabled) override { Record("EnableUndo", enabled); }

    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
    }
    int CountPrefix(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(Calls.begin(), Calls.end(), [&](const auto& c) {
            return c.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    std::string Last() const { return Calls.empty() ? std::string() : Calls.back(); }

    std::map<TStatusPanel, std::string> Status;
    bool BlinkTimerRunning = false;
    // What teaches the kana (speech, the confusion message), kept apart so
    // that the record of play stays as it was before the game taught.
    std::vector<std::string> Learning;
    // How often play asked for its progress to be written after the repaint;
    // unless the test defers them, the rules write at once.
    int ProgressWritesScheduled = 0;
    // The last tally shown before the winner dialog.
    TLearnTally Tally;
    bool DeferProgressWrites = false;

    void EnableHintAndShuffle(bool enabled) override { Record("EnableHintAndShuffle", enabled); }
    void EnableRedo(bool enabled) override { Record("EnableRedo", enabled); }
    void ShowDealNumber(std::uint32_t dealNumber) override
    {
        Calls.push_back("ShowDealNumber " + std::to_string(dealNumber));
    }
    void ShowPaused(bool paused) override { Record("ShowPaused", paused); }
    void SetStatusText(TStatusPanel panel, const std::string& text) override
    {
        Status[panel] = text;
        Calls.push_back("Status " + std::to_string(static_cast<int>(panel)) + " " + text);
    }
    void RepaintBoard() override { Calls.push_back("RepaintBoard"); }
    void ShowWinner(const std::string& scoreText, std::int32_t hintCount,
                    const std::string& mapName) override
    {
        Calls.push_back("ShowWinner " + scoreText + "|" + std::to_string(hintCount) + "|" +
                        mapName);
    }
    void StartBlinkTimer(std::chrono::microseconds half) override
    {
        Calls.push_back("StartBlinkTimer " + std::to_string(half.count()));
        BlinkTimerRunning = true;
    }
    void StopBlinkTimer() override
    {
        Calls.push_back("StopBlinkTimer");
        BlinkTimerRunning = false;
    }
    void Speak(int face) override { Learning.push_back("Speak " + std::to_string(face)); }
    void SpeakPair(int first, int second) override
    {
        Learning.push_back("SpeakPair " + std::to_string(first) + " " + std::to_string(second));
    }
    void ShowConfusion(int selected, int pressed) override
    {
        Learning.push_back("ShowConfusion " + std::to_string(selected) + " " +
                           std::to_string(pressed));
    }
    void ShowCall(bool called) override
    {
        Learning.push_back(called ? "ShowCall 1" : "ShowCall 0");
    }
    void ShowLearnNotice(TLearnNotice notice, int face) override
    {
        Learning.push_back(notice == TLearnNotice::ListenAgain
                               ? "ListenAgain " + std::to_string(face)
                               : std::string("FindItsSound"));
    }
    void ShowLearnTally(const TLearnTally& tally) override { Tally = tally; }
    void ShowStoreError(const std::string& text) override
    {
        Calls.push_back("ShowStoreError " + text);
    }
    bool ScheduleProgressWrite() override
    {
        ++ProgressWritesScheduled;
        return DeferProgressWrites;
    }
    // Tasks posted from other threads wait until the test runs them.
    void PostToGame(std::function<void()> task) override
    {
        const std::scoped_lock lock(m_postedMutex);
        m_posted.push_back(std::move(task));
    }
    // Runs what has been posted so far, on the test's thread; how many ran.
    int RunPosted()
    {
        std::vector<std::function<void()>> tasks;
        {
            const std::scoped_lock lock(m_postedMutex);
            tasks.swap(m_posted);
        }
        for (const auto& task : tasks) {
            task();
        }
        return static_cast<int>(tasks.size());
    }

private:
    void Record(const std::string& name, bool enabled)
    {
        Calls.push_back(name + (enabled ? " 1" : " 0"));
    }

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

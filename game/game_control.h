// The running game: play, undo, shuffle, new game, win and loss, the hint and
// the game clock. Plain C++; the main window owns it and delegates to it.
#pragma once

#include <bitset>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/undo_stack.h"
#include "game/call_scheduler.h"
#include "game/deal_source.h"
#include "game/game_settings.h"
#include "game/hint_blink.h"
#include "game/hint_worker.h"
#include "game/learn_tally.h"
#include "game/progress_recorder.h"
#include "game/proven_deals.h"
#include "game/winnable_deal.h"
#include "store/kana_event.h"
#include "store/settings_keeper.h"

class TGameEffects;
class TKanaProgress;
class TRandomSource;
class TRegOptions;

// Fresh deals are numbered 1..MaxFreshDealNumber; any number 1..MaxDealNumber
// can be asked for.
inline constexpr std::uint32_t MaxFreshDealNumber = 1000000;
inline constexpr std::uint32_t MaxDealNumber = 2147483647;

inline constexpr const char* LostGameText = "You have lost the game.\nPlease play another one.";
inline constexpr const char* NoMovesText =
    "There are no more moves available.\nPlease shuffle the tiles.";
// In the fourth status panel when the background search proves that no
// winning line is left while pairs can still be played.
inline constexpr const char* NoWinningLineText =
    "No winning line is left \u2014 Undo can take you back";

class TGameControl {
public:
    // random picks the number of each fresh deal; the deal itself draws from
    // a source derived from that number alone.
    TGameControl(TGameEffects& effects, TRandomSource& random);
    ~TGameControl();
    TGameControl(const TGameControl&) = delete;
    TGameControl& operator=(const TGameControl&) = delete;

    TBoard& Board() { return m_board; }
    const TBoard& Board() const { return m_board; }
    // Every setting, kept by the one owner the window also reaches.
    const TGameSettings& Settings() const { return m_settings.Settings(); }
    // Takes settings without storing them (tests, a saved game).
    void SetSettings(const TGameSettings& settings) { m_settings.Adopt(settings); }
    // Changes settings and stores what the edit changed. When they cannot be
    // stored the player is told once (ShowStoreError) and the change holds
    // for this run.
    void ChangeSettings(const TSettingsEdit& edit);
    // For Options, which shows the settings as last accepted and stores a choice.
    TSettingsKeeper& SettingsKeeper() { return m_settings; }
    // Winnable Deals: new games and shuffles the solver proves winnable, and
    // hints along a winning line.
    bool WinnableDeals() const { return Settings().WinnableDeals; }
    // Turning it on starts the background search on the position in play.
    void SetWinnableDeals(bool on);
    void SetWinnableBudget(const TWinnableBudget& budget) { m_winnableBudget = budget; }
    std::int32_t ElapsedSeconds() const { return m_elapsedSeconds; }
    std::int32_t HintCount() const { return m_hintCount; }
    // Puts the clock and the hint count where a saved or scripted game stands.
    void SetClock(std::int32_t elapsedSeconds, std::int32_t hintCount)
    {
        m_elapsedSeconds = elapsedSeconds;
        m_hintCount = hintCount;
    }

    // Start-up: reads the settings (writing the defaults on a first start) and
    // creates the tiles on the current map. Draws nothing. A store error is
    // shown once (ShowStoreError) and the game goes on with the settings it
    // could read. From then on the progress per kana is kept in the same file.
    void StartUp(TRegOptions& store);
    // First showing: the first deal, drawing and status. The clock waits for
    // the first press.
    void DealFirstGame();
    // The Options dialog reported its choices: takes face, background and hint
    // speed, and on a changed map the map too, with a new game; then redraws.
    // Closing the dialog after a map change is left to the caller.
    void OptionsChanged(const TOptionsChoice& choice);

    void UpdateStatus();
    // Brings coverage and neighbours up to date, then repaints.
    void DrawBoard();

    // A press on the board image at pixel (x, y): PressTile of the tile hit.
    void PressAt(int x, int y);
    // A press on this tile (0, or a tile that is not free, is a press beside
    // every tile). While paused, any press only resumes.
    void PressTile(TTileNumber number);
    // The topmost free tile whose hit area holds (x, y), or 0.
    TTileNumber HitTest(int x, int y) const;

    void Undo();
    // Removes again the pair the last undo brought back.
    void Redo();
    bool CanRedo() const { return m_redo.Count() > 0; }
    void Shuffle();
    void NewGame();
    // A new game on a fresh deal number; with Winnable Deals, on the first
    // deal from that number on that the solver proves winnable in time.
    void StartNewGame();
    // A new game on this deal number (0 counts as 1; numbers past
    // MaxDealNumber as MaxDealNumber).
    void PlayDeal(std::uint32_t dealNumber);
    // The current deal again, from its start.
    void Restart();
    std::uint32_t DealNumber() const { return m_deal.DealNumber(); }
    // The deal DealFirstGame starts with instead of a fresh one.
    void SetFirstDeal(std::uint32_t dealNumber) { m_firstDeal = dealNumber; }

    // Hides the board and stops the clock, or shows the board again and, with
    // tiles left, runs the clock again from then on.
    void TogglePause();
    bool IsPaused() const { return m_paused; }
    // Lights the first playable pair (with Winnable Deals, the first pair of a
    // winning line when the solver finds one in time) and charges for it; the blink then runs
    // on the blink timer. A hint during a blink replaces it.
    void Hint();
    // The background search reported on the position numbered generation (on
    // the game's thread, through TGameEffects::PostToGame); stale reports are dropped.
    void HintSearchDone(std::uint64_t generation, const TSolveResult& result);
    // The rest of a winning line from the position in play, as far as known.
    const std::vector<TTilePair>& WinningLine() const { return m_line; }
    // Waits until the background search has finished and posted its report.
    void WaitForHintSearch() { m_hintWorker.Wait(); }
    // The tables New Game draws proven deal numbers from (ProvenDealTables
    // unless a test gives others), map number m at index m - 1.
    void SetProvenDeals(std::span<const TProvenDealTable> tables) { m_provenDeals = tables; }
    // One half cycle of the blink has passed.
    void AdvanceHintBlink();
    // Ends a running blink at once, leaving no tile lit; the caller redraws.
    void EndHintBlink() { m_blink.End(); }
    bool IsBlinking() const { return m_blink.IsRunning(); }
    void TickClock();
    // Writes the progress events play has queued, all in one transaction; a
    // failure is shown once per game, play goes on, and what was stored stays.
    void FlushProgress() { m_progress.Flush(); }
    bool HasQueuedProgress() const { return m_progress.HasQueued(); }
    // How long the window waits before FlushProgress: nothing after a quiet
    // second, else the rest of the second since the last write, so that a
    // burst of play costs one transaction a second.
    std::chrono::milliseconds ProgressWriteDelay() const { return m_progress.WriteDelay(); }
    // Takes the romanisation setting (0 never, 1 selected tile only, 2
    // always) without storing it, as SetSettings does.
    void SetRomaji(int romaji);
    // The kana the learner knows, by face (kana_mastery): in "until learned"
    // their romanisation is hidden, so looking one up is a peek.
    void SetKnownFaces(const std::bitset<FaceCount>& known) { m_knownFaces = known; }
    // The player looked up the romanisation of this tile (its tooltip, or
    // typed to find it): logged as a peek when the board hides it.
    void RomajiLookedUp(TTileNumber tile);
    std::string NextElapsedText();

    TLearnMode LearnMode() const;
    // The learning mode in the settings changed: the tally starts afresh on
    // the position in play, and Listen calls its first kana (or stops
    // calling). Into or out of Sound pairs, the deal starts again instead.
    void LearnModeChanged();
    // Listen: the kana called, if one is.
    std::optional<int> CalledFace() const
    {
        return m_call ? std::optional(m_call->Face) : std::nullopt;
    }
    // Listen: says the call again (R, the status bar's speaker button).
    void RepeatCall();
    const TLearnTally& Tally() const { return m_tally; }
    // Takes the recall history the calls are scheduled by (tests; a game
    // with a store reads it from there at each new game).
    void SetRecallHistory(const TRecallHistory& history) { m_scheduler.Load(history); }

    // H:MM:SS with unpadded, unlimited hours; negative counts show as 0:00:00.
    static std::string ClockText(std::int32_t seconds);

private:
    void RemovePair(TTileNumber first, TTileNumber second);
    void ClearRedo();
    void SetPaused(bool paused);
    std::uint32_t FreshDealNumber();
    void Win();
    // A deal empties the undo stack; a lost board is told.
    void ReportDeal(TDealOutcome outcome);
    // Tells the player the game is lost and stops the clock.
    void TellLoss();
    // The board changed (played: the pair just removed): the known line is
    // kept when the pair was its first, and the background search starts over.
    void PositionChanged(std::optional<TTilePair> played);
    void ClearNotice();
    // A number from the map's table of proven deals; nothing when the table
    // cannot be used (said once per map on standard error).
    std::optional<std::uint32_t> ProvenDealNumber();
    // One event of the progress per kana, as play sees it.
    struct TProgressEvent {
        using TKind = TKanaEventKind;
        TKind Kind = TKind::Matched;
        int Face = 0;
        // The other face, for the kinds that have one (a mismatch: the pressed face).
        int OtherFace = 0;
        // The reaction time, where one is measured.
        std::optional<std::int64_t> Ms{};
    };
    // Queues one event and asks the window to write it after the repaint.
    void RecordProgress(const TProgressEvent& event);
    // Lights this pair as a hint does and charges for it; speaks its kana
    // unless the caller has just had it said.
    void ShowHint(const TTilePair& pair, bool speak);
    // Listen. A new game: the tally and the calls start afresh.
    void StartLearnGame();
    // After any change of position: a call whose kana has no free pair left
    // gives way to the next; with none standing, the next kana is called.
    void KeepCallCurrent();
    void CallNext();
    // A press on a free tile with nothing selected while a kana is called:
    // true when the press was taken (a miss), false when it selects as usual.
    bool ListenPress(TTileNumber hit);
    void ListenMiss(int pressedFace);
    // Sound pairs: a press on a free tile while another is selected. True
    // when it was taken here (two tiles of one kind, a wrong sound); false
    // when the pair is to be removed, or in other modes.
    bool SoundPairsPress(TTileNumber selected, TTileNumber hit);
    std::vector<TTilePair> FreePairsOf(int face) const;
    // Whether both tiles of the pair could be removed now.
    bool IsFreePair(const TTilePair& pair) const;
    // The pair of the called kana a hint lights: the winning line's, where it
    // takes one that is free now, so a hint never lights a pair that loses;
    // else the first of its free pairs; none when it has none.
    std::optional<TTilePair> CalledPairToShow(int face) const;
    // Takes a played pair out of the winning line; false when it is not on it.
    bool TakeFromLine(const TTilePair& played);
    std::vector<TCallCandidate> CallCandidates() const;
    static std::int32_t SaturatingAdd(std::int32_t value, std::int32_t increment);

    // Declared before the board, which keeps a reference to it.
    TDealSource m_deal;
    TBoard m_board;
    TSettingsKeeper m_settings;
    std::int32_t m_elapsedSeconds = 0;
    std::int32_t m_hintCount = 0;
    TGameEffects& m_effects;
    THintBlink m_blink{m_board, m_effects, [this] { DrawBoard(); }};
    TRandomSource& m_dealPicker;
    TUndoStack m_redo;
    std::uint32_t m_firstDeal = 0;
    bool m_paused = false;
    TProgressRecorder m_progress;
    TWinnableBudget m_winnableBudget;
    TWinningLine m_winningLine;
    std::vector<TTilePair> m_line;
    std::uint64_t m_generation = 0;
    bool m_noticeShown = false;
    std::span<const TProvenDealTable> m_provenDeals{ProvenDealTables};
    unsigned m_reportedTableFaults = 0;
    // The kana Listen has called, since when, how often it was missed and
    // whether its right answer has been logged.
    struct TCall {
        int Face = 0;
        std::chrono::steady_clock::time_point Since;
        int Misses = 0;
        bool Answered = false;
    };
    std::optional<TCall> m_call;
    // Said before the next call: the kana of the pair just removed.
    std::optional<int> m_sayFirst;
    TCallScheduler m_scheduler;
    TLearnTally m_tally;
    std::bitset<FaceCount> m_knownFaces;
    // Sound pairs: the selected tile has met a wrong sound.
    bool m_pairMissed = false;
    // Last, so that it stops before anything its report would touch goes.
    THintWorker m_hintWorker;
};

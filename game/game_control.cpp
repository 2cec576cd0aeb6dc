// The running game: start-up, presses, removal, undo and redo, win and loss.
// Deals, the hint, the clock and the progress per kana have files of their own.
#include "game/game_control.h"

#include "board/map_table.h"
#include "board/pair_rule.h"
#include "board/placement.h"
#include "game/game_effects.h"
#include "game/look_alikes.h"
#include "game/sound_pair_deal.h"
#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "store/store_error.h"

namespace {

// The responsive part of a tile's 40 x 56 picture, as offsets from its
// top-left corner: both bounds exclusive.
constexpr int HitLeftAfter = 5;
constexpr int HitRightBefore = 38;
constexpr int HitTopAfter = 1;
constexpr int HitBottomBefore = 50;

bool InHitArea(const TTileClass& tile, int x, int y)
{
    const int left = TileLeft(tile);
    const int top = TileTop(tile);
    return left + HitLeftAfter < x && x < left + HitRightBefore && top + HitTopAfter < y &&
           y < top + HitBottomBefore;
}

} // namespace

TGameControl::TGameControl(TGameEffects& effects, TRandomSource& random)
    : m_board(m_deal), m_effects(effects), m_dealPicker(random), m_progress(effects, m_settings),
      m_hintWorker([this](std::uint64_t generation, TSolveResult result) {
          // On the worker's thread: only the posting happens here.
          m_effects.PostToGame([this, generation, result = std::move(result)] {
              HintSearchDone(generation, result);
          });
      })
{
}

TGameControl::~TGameControl() = default;

void TGameControl::StartUp(TRegOptions& store)
{
    m_settings.Attach(store);
    if (const std::optional<std::string> problem = m_settings.Load()) {
        m_effects.ShowStoreError(*problem);
    }
    m_board.UndoStack().Clear();
    m_board.CreateTiles(Settings().MapNumber);
    m_progress.Open(store.DatabasePath());
}

void TGameControl::ChangeSettings(const TSettingsEdit& edit)
{
    try {
        m_settings.Change(edit);
    } catch (const TStoreError& error) {
        m_effects.ShowStoreError(error.what());
    }
}

void TGameControl::DealFirstGame()
{
    m_deal.Start(m_firstDeal != 0 ? m_firstDeal : FreshDealNumber());
    m_effects.ShowDealNumber(m_deal.DealNumber());
    ClearRedo();
    AssignTileKinds(m_board.Tiles(), false, m_deal.DealNumber());
    const TDealOutcome outcome = m_board.DealTiles();
    if (LearnMode() == TLearnMode::SoundPairs) {
        AssignSoundPairs(m_board, m_deal.DealNumber());
    }
    ReportDeal(outcome);
    DrawBoard();
    UpdateStatus();
    StartLearnGame();
    PositionChanged(std::nullopt);
}

void TGameControl::OptionsChanged(const TOptionsChoice& choice)
{
    TGameSettings settings = Settings();
    settings.FaceStyle = choice.Settings.FaceStyle;
    settings.BackgroundIndex = choice.Settings.BackgroundIndex;
    settings.HintSpeed = choice.Settings.HintSpeed;
    if (choice.MapChanged) {
        settings.MapNumber = choice.Settings.MapNumber;
    }
    m_settings.Adopt(settings);
    if (choice.MapChanged) {
        StartNewGame();
    }
    DrawBoard();
}

void TGameControl::UpdateStatus()
{
    m_effects.SetStatusText(TStatusPanel::TilesLeft,
                            "Tiles left:  " + std::to_string(m_board.PresentCount()) + "/" +
                                std::to_string(TileCount));
    m_effects.SetStatusText(TStatusPanel::Hints, "Hints:  " + std::to_string(m_hintCount));
}

void TGameControl::DrawBoard()
{
    m_board.MarkCovered();
    m_board.LinkNeighbours();
    m_effects.RepaintBoard();
}

TTileNumber TGameControl::HitTest(int x, int y) const
{
    TTileNumber hit = 0;
    int hitLayer = -1;
    for (const TTileClass& tile : m_board.Tiles()) {
        // Ties keep the lowest number: only a strictly higher layer replaces it.
        if (tile.Z > hitLayer && InHitArea(tile, x, y) && m_board.IsFree(tile.Number())) {
            hit = tile.Number();
            hitLayer = tile.Z;
        }
    }
    return hit;
}

void TGameControl::PressAt(int x, int y)
{
    PressTile(m_paused ? 0 : HitTest(x, y));
}

void TGameControl::PressTile(TTileNumber number)
{
    if (m_paused) {
        SetPaused(false);
        return;
    }
    m_effects.EnableGameTimer(true);
    const TTileNumber hit =
        number >= 1 && number <= TileCount && m_board.IsFree(number) ? number : 0;
    const TTileNumber selected = m_board.SelectedTile();
    if (hit == selected) {
        m_board.ClearSelection();
        DrawBoard();
    } else if (selected != 0 && hit != 0 && SoundPairsPress(selected, hit)) {
        // Sound pairs said what the press was.
    } else if (selected != 0 && hit != 0 &&
               TilesPair(m_board.Tiles()[selected], m_board.Tiles()[hit])) {
        // The selected tile is not tested again: it was free when selected.
        ClearRedo();
        RemovePair(selected, hit);
    } else if (selected != 0 && hit != 0) {
        // Nothing changes in play; the player hears and sees both kana. A
        // change of mind is no confusion: only a miss in recall counts as one.
        const int selectedFace = m_board.Tiles()[selected].Face();
        const int pressedFace = m_board.Tiles()[hit].Face();
        m_effects.SpeakPair(selectedFace, pressedFace);
        m_effects.ShowConfusion(selectedFace, pressedFace);
        RecordProgress({TKanaEventKind::Mismatched, selectedFace, pressedFace});
    } else if (selected == 0 && hit != 0 && !ListenPress(hit)) {
        m_board.Select(hit);
        m_pairMissed = false;
        // Sound first: it should start as close to the press as it can. A
        // kana tile of Sound pairs keeps its sound for the learner to recall.
        if (m_board.Tiles()[hit].Kind != TTileKind::Kana) {
            m_effects.Speak(m_board.Tiles()[hit].Face());
        }
        DrawBoard();
    }
}

void TGameControl::RemovePair(TTileNumber first, TTileNumber second)
{
    if (m_blink.Involves(first) || m_blink.Involves(second)) {
        EndHintBlink();
    }
    const int face = m_board.Tiles()[first].Face();
    if (m_call && SameSound(face, m_call->Face)) {
        // Answered: the next kana is called, after this one is heard.
        ++m_tally.Asked;
        m_call.reset();
        m_sayFirst = face;
    } else {
        m_effects.Speak(face);
    }
    m_board.UndoStack().Push(TTilePair{first, second});
    m_effects.EnableUndo(true);
    m_board.ClearSelection();
    for (const TTileNumber number : {first, second}) {
        m_board.Tiles()[number].Present = false;
    }
    UpdateStatus();
    DrawBoard();
    PositionChanged(TTilePair{first, second});
    // A redo removes the pair again, and counts again: it is played once more.
    RecordProgress({TKanaEventKind::Matched, face});
    const int left = m_board.PresentCount();
    if (left >= 1 && left <= 9 && m_board.IsLostPosition()) {
        TellLoss();
        return;
    }
    if (left == 0) {
        Win();
    } else if (!m_board.FindMove()) {
        m_effects.ShowInformation(NoMovesText);
    }
}

void TGameControl::ReportDeal(TDealOutcome outcome)
{
    m_effects.EnableUndo(false);
    if (outcome == TDealOutcome::Lost) {
        TellLoss();
    }
}

void TGameControl::TellLoss()
{
    m_effects.ShowInformation(LostGameText);
    m_effects.EnableGameTimer(false);
}

void TGameControl::Win()
{
    const std::string scoreText = NextElapsedText();
    const std::int32_t hints = m_hintCount;
    const std::string mapName = MapName(Settings().MapNumber);
    m_board.UndoStack().Clear();
    ClearRedo();
    m_effects.EnableUndo(false);
    m_effects.EnableHintAndShuffle(false);
    m_effects.EnableGameTimer(false);
    m_effects.ShowLearnTally(m_tally);
    m_effects.ShowWinner(scoreText, hints, mapName);
}

void TGameControl::Undo()
{
    EndHintBlink();
    if (m_paused) {
        return;
    }
    if (const auto pair = m_board.UndoStack().Pop()) {
        m_board.Tiles()[pair->First].Present = true;
        m_board.Tiles()[pair->Second].Present = true;
        m_redo.Push(*pair);
        m_effects.EnableRedo(true);
        DrawBoard();
        PositionChanged(std::nullopt);
    }
    if (m_board.UndoCount() == 0) {
        m_effects.EnableUndo(false);
    }
    UpdateStatus();
}

void TGameControl::Redo()
{
    if (m_paused) {
        return;
    }
    const auto pair = m_redo.Pop();
    if (!pair) {
        return;
    }
    if (m_redo.Count() == 0) {
        m_effects.EnableRedo(false);
    }
    // Nothing but undo and redo changed the board since the pair came back,
    // so both tiles are free again; a selection elsewhere is dropped.
    m_board.ClearSelection();
    RemovePair(pair->First, pair->Second);
}

void TGameControl::ClearRedo()
{
    // Reported only when something could be redone, so that plain play asks
    // nothing new of the window.
    if (m_redo.Count() > 0) {
        m_redo.Clear();
        m_effects.EnableRedo(false);
    }
}

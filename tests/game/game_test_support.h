// Test doubles and small board builders shared by the game rules tests.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QMetaType>

#include "board/map_table.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"

// Records every call in order as one line of text; a wait can run a scripted
// action nested inside it, as the window's event loop would.
class TRecordingEffects final : public TGameEffects {
public:
    std::vector<std::string> Calls;
    std::map<TStatusPanel, std::string> Status;
    std::function<void(int waitIndex)> OnWait;
    int WaitCount = 0;

    void ShowInformation(const std::string& text) override
    {
        Calls.push_back("ShowInformation " + text);
    }
    void EnableGameTimer(bool enabled) override { Record("EnableGameTimer", enabled); }
    void EnableUndo(bool enabled) override { Record("EnableUndo", enabled); }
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
    void WaitProcessingEvents(std::chrono::microseconds duration) override
    {
        Calls.push_back("Wait " + std::to_string(duration.count()));
        const int index = WaitCount++;
        if (OnWait) {
            OnWait(index);
        }
    }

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

private:
    void Record(const std::string& name, bool enabled)
    {
        Calls.push_back(name + (enabled ? " 1" : " 0"));
    }
};

// The game with its doubles, built in the order the references need.
struct TTestGame {
    TRecordingEffects Effects;
    TFixedSeedRandom Random{20261215u};
    TGameControl Game{Effects, Random};
};

struct TPlace {
    int Number;
    int X;
    int Y;
    int Z;
};
using TPlaces = std::vector<TPlace>;
Q_DECLARE_METATYPE(TPlaces)

inline const std::string LossText = "You have lost the game.\nPlease play another one.";

// Only the listed tiles present, at the listed positions; nothing selected,
// nothing to undo, analysis current, and the call record empty.
inline void BuildBoard(TTestGame& test, const TPlaces& places)
{
    TBoard& board = test.Game.Board;
    board.CreateTiles(1);
    for (TTileClass& tile : board.Tiles) {
        tile.Present = false;
        tile.Selected = false;
        tile.Hinted = false;
    }
    for (const TPlace& place : places) {
        TTileClass& tile = board.Tiles[place.Number];
        tile.X = static_cast<std::uint8_t>(place.X);
        tile.Y = static_cast<std::uint8_t>(place.Y);
        tile.Z = static_cast<std::uint8_t>(place.Z);
        tile.Present = true;
    }
    board.SelectedTile = 0;
    board.UndoStack.Clear();
    test.Game.DrawBoard();
    test.Effects.Calls.clear();
}

// The tiles side by side with a gap between each two, so every one is free.
inline TPlaces Spread(const std::vector<int>& numbers)
{
    TPlaces places;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        places.push_back(TPlace{numbers[i], static_cast<int>(4 * i), 0, 0});
    }
    return places;
}

// A press in the middle of the tile's picture, worked out from the drawing
// geometry: 40 x 56 pixels per tile, 5 pixels per layer, 20 pixels margin.
inline void PressTile(TTestGame& test, int number)
{
    const TTileClass& tile = test.Game.Board.Tiles[number];
    const int left = 40 * (tile.X / 2) + 5 * tile.Z + 20;
    const int top = 56 * (tile.Y / 2) - 5 * tile.Z + 20;
    test.Game.BackgroundImageMouseDown(left + 20, top + 30);
}

inline void PressEmptyBoard(TTestGame& test)
{
    test.Game.BackgroundImageMouseDown(-50, -50);
}

using TPositionList = std::vector<std::tuple<int, int, int>>;

// The occupied positions of the present tiles, sorted.
inline TPositionList PresentPositions(const TBoard& board)
{
    TPositionList positions;
    for (const TTileClass& tile : board.Tiles) {
        if (tile.Present) {
            positions.emplace_back(tile.X, tile.Y, tile.Z);
        }
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

inline TPositionList MapPositions(int mapNumber)
{
    TPositionList positions;
    for (const TMapPosition& entry : MapLayout(mapNumber)) {
        positions.emplace_back(entry.X, entry.Y, entry.Z);
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// Test doubles and small board builders shared by the game rules tests.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>

#include "board/map_table.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"
#include "store/reg_options.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_statement.h"
#include "tests/support/board_builder.h"
#include "tests/support/recording_effects.h"

inline void SetHintSpeed(TGameControl& game, std::uint8_t speed)
{
    TGameSettings settings = game.Settings();
    settings.HintSpeed = speed;
    game.SetSettings(settings);
}

// The game with its doubles, built in the order the references need.
struct TTestGame {
    TRecordingGameEffects Effects;
    TFixedSeedRandom Random{20261215u};
    TGameControl Game{Effects, Random};
};

// A game started on a settings file of its own in a temporary folder, keeping
// its progress there.
struct TStoredGame {
    QTemporaryDir Dir;
    std::filesystem::path Path{Dir.path().toStdString() + "/store.db"};
    TRegOptions Store{Path};
    TTestGame Test;
    TStoredGame() { Test.Game.StartUp(Store); }
    // A folder where the store file must be: every write fails from now on.
    void BreakStore() const
    {
        std::filesystem::remove(Path);
        std::filesystem::create_directory(Path);
    }
};

using TPlace = TTilePlacement;
using TPlaces = std::vector<TPlace>;
Q_DECLARE_METATYPE(TPlaces)

inline const std::string LossText = "You have lost the game.\nPlease play another one.";

// Only the listed tiles present, at the listed positions; nothing selected,
// nothing to undo, analysis current, and the call record empty.
inline void BuildBoard(TTestGame& test, const TPlaces& places)
{
    test.Game.Board().CreateTiles(1);
    ArrangeTiles(test.Game.Board(), places);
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
    const TTileClass& tile = test.Game.Board().Tiles()[number];
    const int left = 40 * (tile.X / 2) + 5 * tile.Z + 20;
    const int top = 56 * (tile.Y / 2) - 5 * tile.Z + 20;
    test.Game.PressAt(left + 20, top + 30);
}

inline void PressEmptyBoard(TTestGame& test)
{
    test.Game.PressAt(-50, -50);
}

using TPositionList = std::vector<std::tuple<int, int, int>>;

// The occupied positions of the present tiles, sorted.
inline TPositionList PresentPositions(const TBoard& board)
{
    TPositionList positions;
    for (const TTileClass& tile : board.Tiles()) {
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

// The learning log of a store file, one line per event: "face kind [other]
// mode M", with " ms" after an event that was timed when `timings` is true.
// Empty before the first event has made the table.
inline QStringList LoggedEvents(const std::filesystem::path& file, bool timings)
{
    QStringList lines;
    TSqliteConnection connection(file);
    if (!TSqliteStatement(connection, "SELECT 1 FROM sqlite_schema WHERE name = 'kana_event'")
             .Step()) {
        return lines;
    }
    TSqliteStatement row(connection,
                         "SELECT face, kind, other, mode, ms FROM kana_event ORDER BY rowid");
    while (row.Step()) {
        QString line = QString::number(row.Integer(0)) + ' ' + QString::fromStdString(row.Text(1));
        if (!row.IsNull(2)) {
            line += ' ' + QString::number(row.Integer(2));
        }
        line += " mode " + QString::number(row.Integer(3));
        if (timings && !row.IsNull(4)) {
            line += " ms";
        }
        lines << line;
    }
    return lines;
}

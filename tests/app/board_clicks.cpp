// velumi_board_clicks: finds a numbered deal and the presses that bring it to a
// board with no playable pair (stuck), to a lost board, or to a won one, for
// the end-to-end tests of the real window. Prints the deal, then each press in board-image
// pixels at scale 1, each checked through the game's own press path.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/map_table.h"
#include "board/placement.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "solver/solver_position.h"
#include "tests/support/recording_effects.h"

namespace {

constexpr std::uint32_t LastDealTried = 2000;
constexpr int StuckDepth = 10;
constexpr std::size_t StuckNodeBudget = 2000;
constexpr std::size_t LostNodeBudget = 200000;
const std::string LossText = "You have lost the game.\nPlease play another one.";

using TPairs = std::vector<TTilePair>;

struct TSetHash {
    std::size_t operator()(const TTileSet& set) const
    {
        std::size_t hash = 0;
        for (const std::uint64_t word : set.Words) {
            hash = hash * 1000003U ^ std::hash<std::uint64_t>{}(word);
        }
        return hash;
    }
};

// The deal as the game deals it, on a fresh game.
struct TDealtGame {
    TRecordingGameEffects Effects;
    TFixedSeedRandom Random{1U};
    TGameControl Game{Effects, Random};

    TDealtGame(int map, std::uint32_t deal)
    {
        TGameSettings settings;
        settings.MapNumber = static_cast<std::uint8_t>(map);
        Game.SetSettings(settings);
        Game.Board().CreateTiles(map);
        Game.PlayDeal(deal);
        Effects.Calls.clear();
    }
};

// Every playable pair of the present set, as solver indices; tiles in keep
// are never played.
std::vector<std::pair<int, int>> Moves(const TSolverPosition& position, const TTileSet& present,
                                       const TTileSet& keep)
{
    std::vector<int> free;
    position.FreeTiles(present).ForEach([&](int index) {
        if (!keep.Contains(index)) {
            free.push_back(index);
        }
    });
    std::vector<std::pair<int, int>> moves;
    for (std::size_t i = 0; i < free.size(); ++i) {
        for (std::size_t j = i + 1; j < free.size(); ++j) {
            if (position.Tile(free[i]).Face == position.Tile(free[j]).Face) {
                moves.emplace_back(free[i], free[j]);
            }
        }
    }
    return moves;
}

TTileSet After(const TTileSet& present, const std::pair<int, int>& move)
{
    TTileSet next = present;
    next.Erase(move.first);
    next.Erase(move.second);
    return next;
}

TTilePair ToPair(const TSolverPosition& position, int first, int second)
{
    return {position.Tile(first).Number, position.Tile(second).Number};
}

// A short line after which no pair is playable on a board that is not lost:
// the pairs that leave the fewest pairs playable are tried first.
struct TStuckSearch {
    const TSolverPosition& Position;
    std::unordered_set<TTileSet, TSetHash> Seen;
    TPairs Line;

    bool From(const TTileSet& present, int depth)
    {
        const auto moves = Moves(Position, present, TTileSet{});
        if (moves.empty()) {
            return !Line.empty();
        }
        if (depth == 0 || Seen.size() >= StuckNodeBudget || !Seen.insert(present).second) {
            return false;
        }
        std::vector<std::pair<std::size_t, std::pair<int, int>>> ranked;
        for (const auto& move : moves) {
            ranked.emplace_back(Moves(Position, After(present, move), TTileSet{}).size(), move);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [count, move] : ranked) {
            Line.push_back(ToPair(Position, move.first, move.second));
            if (From(After(present, move), depth - 1)) {
                return true;
            }
            Line.pop_back();
        }
        return false;
    }
};

// A line that removes every tile but one stack, so that the board is lost.
struct TLostSearch {
    const TSolverPosition& Position;
    TTileSet Keep;
    std::unordered_set<TTileSet, TSetHash> Seen;
    TPairs Line;

    bool From(const TTileSet& present)
    {
        if (present == Keep) {
            return true;
        }
        if (Seen.size() >= LostNodeBudget || !Seen.insert(present).second) {
            return false;
        }
        for (const auto& [first, second] : Moves(Position, present, Keep)) {
            TTileSet next = present;
            next.Erase(first);
            next.Erase(second);
            Line.push_back(ToPair(Position, first, second));
            if (From(next)) {
                return true;
            }
            Line.pop_back();
        }
        return false;
    }
};

// The stacks of two or more tiles whose faces pair up among themselves, so
// that everything else can be played away.
std::vector<TTileSet> LosableStacks(const TSolverPosition& position)
{
    std::vector<TTileSet> stacks;
    for (int index = 0; index < position.Size(); ++index) {
        if (!position.Below(index).empty() || position.Above(index).IsEmpty()) {
            continue;
        }
        TTileSet stack = position.Above(index);
        stack.Insert(index);
        std::vector<int> faceCounts(FaceCount + 1, 0);
        stack.ForEach([&](int member) { ++faceCounts[position.Tile(member).Face]; });
        bool even = true;
        for (const int count : faceCounts) {
            even = even && count % 2 == 0;
        }
        if (even) {
            stacks.push_back(stack);
        }
    }
    return stacks;
}

std::optional<TPairs> FindLostLine(const TSolverPosition& position)
{
    for (const TTileSet& stack : LosableStacks(position)) {
        TLostSearch search{position, stack, {}, {}};
        if (search.From(position.AllTiles())) {
            return search.Line;
        }
    }
    return std::nullopt;
}

// A point of the tile's picture that the game's hit test gives to this tile,
// nearest the middle first.
std::optional<std::pair<int, int>> PointOn(const TGameControl& game, TTileNumber number)
{
    const TTileClass& tile = game.Board().Tiles()[number];
    const int middleX = TileLeft(tile) + TileWidth / 2;
    const int middleY = TileTop(tile) + TileHeight / 2 - 4;
    for (int reach = 0; reach < TileHeight / 2; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const bool ring = dx == -reach || dx == reach || dy == -reach || dy == reach;
                if (ring && game.HitTest(middleX + dx, middleY + dy) == number) {
                    return std::pair{middleX + dx, middleY + dy};
                }
            }
        }
    }
    return std::nullopt;
}

// Presses each pair through the game's press path, printing the points;
// true when the only message is expected, at the last press, or, with no
// message expected, when the last press wins.
bool PlayAndPrint(int map, std::uint32_t deal, const TPairs& line,
                  const std::optional<std::string>& expected)
{
    TDealtGame dealt(map, deal);
    std::vector<std::pair<int, int>> points;
    for (const TTilePair& pair : line) {
        for (const TTileNumber number : {pair.First, pair.Second}) {
            const auto point = PointOn(dealt.Game, number);
            if (!point || dealt.Effects.CountPrefix("ShowInformation") != 0) {
                return false;
            }
            points.push_back(*point);
            dealt.Game.PressAt(point->first, point->second);
        }
    }
    const bool ended = expected ? dealt.Effects.CountPrefix("ShowInformation") == 1 &&
                                      dealt.Effects.Count("ShowInformation " + *expected) == 1
                                : dealt.Effects.CountPrefix("ShowInformation") == 0 &&
                                      dealt.Game.Board().PresentCount() == 0 &&
                                      dealt.Effects.CountPrefix("ShowWinner") == 1;
    if (!ended) {
        return false;
    }
    std::printf("deal %u\n", deal);
    for (const auto& [x, y] : points) {
        std::printf("click %d %d\n", x, y);
    }
    return true;
}

int Usage()
{
    std::fputs("Usage: velumi_board_clicks stuck|lost|won [map 1..7 [first deal tried]]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        return Usage();
    }
    const bool lost = std::strcmp(argv[1], "lost") == 0;
    const bool won = std::strcmp(argv[1], "won") == 0;
    if (!lost && !won && std::strcmp(argv[1], "stuck") != 0) {
        return Usage();
    }
    const int map = argc >= 3 ? std::atoi(argv[2]) : 1;
    const long first = argc == 4 ? std::atol(argv[3]) : 1;
    if (map < 1 || map > MapCount || first < 1 || first > long{LastDealTried}) {
        return Usage();
    }
    for (auto deal = static_cast<std::uint32_t>(first); deal <= LastDealTried; ++deal) {
        TDealtGame dealt(map, deal);
        const TSolverPosition position = TSolverPosition::FromBoard(dealt.Game.Board());
        std::optional<TPairs> line;
        if (lost) {
            line = FindLostLine(position);
        } else if (won) {
            // Played down to no tile at all: the lost search keeping nothing.
            if (TLostSearch search{position, TTileSet{}, {}, {}};
                search.From(position.AllTiles())) {
                line = search.Line;
            }
        } else if (TStuckSearch search{position, {}, {}};
                   search.From(position.AllTiles(), StuckDepth)) {
            line = search.Line;
        }
        const std::optional<std::string> expected =
            won ? std::nullopt : std::optional<std::string>(lost ? LossText : NoMovesText);
        if (line && PlayAndPrint(map, deal, *line, expected)) {
            return 0;
        }
    }
    std::fputs("no deal found\n", stderr);
    return 1;
}

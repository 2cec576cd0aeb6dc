// velumi-solve: deals a numbered deal of a map as the game does, prints the
// board and whether it can be cleared, and a winning sequence when it can.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/map_table.h"
#include "board/numbered_deal.h"
#include "solver/solver.h"

namespace {

constexpr int UsageExitCode = 2;
constexpr std::uint32_t DefaultBudgetMs = 1000;
constexpr std::uint32_t MaxBudgetMs = 24U * 60U * 60U * 1000U;

constexpr const char* Usage =
    "Usage: velumi-solve --map M --deal N [--budget-ms B]\n"
    "       velumi-solve --help | --version\n"
    "  --map M        map number 1..7\n"
    "  --deal N       deal number 0..4294967295\n"
    "  --budget-ms B  CPU time the search may take, 1..86400000 ms (default 1000)\n"
    "Prints 184 lines \"T X Y Z F\" (tile, place, face), then winnable, unwinnable\n"
    "or undecided, then for winnable 92 lines \"A B\": the pairs in removal order.\n";

struct TOptions {
    std::optional<std::uint32_t> Map;
    std::optional<std::uint32_t> Deal;
    std::optional<std::uint32_t> BudgetMs;
};

// Digits only, no sign, no spaces, within low..high.
std::optional<std::uint32_t> ParseNumber(std::string_view text, std::uint32_t low,
                                         std::uint32_t high)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc{} || stop != end || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

// The options, or why they cannot be used (in reason).
std::optional<TOptions> ParseOptions(int argc, char** argv, std::string& reason)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        std::optional<std::uint32_t>* target = nullptr;
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (name == "--map") {
            target = &options.Map;
            low = 1;
            high = MapCount;
        } else if (name == "--deal") {
            target = &options.Deal;
            high = UINT32_MAX;
        } else if (name == "--budget-ms") {
            target = &options.BudgetMs;
            low = 1;
            high = MaxBudgetMs;
        } else {
            reason = "unknown option \"" + name + "\"";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            reason = name + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        const std::optional<std::uint32_t> parsed = ParseNumber(value, low, high);
        if (target->has_value()) {
            reason = name + " is given twice";
            return std::nullopt;
        }
        if (!parsed) {
            reason = name + " takes a whole number " + std::to_string(low) + ".." +
                     std::to_string(high) + ", not \"" + value + "\"";
            return std::nullopt;
        }
        *target = parsed;
    }
    if (!options.Map || !options.Deal) {
        reason = !options.Map ? "--map is missing" : "--deal is missing";
        return std::nullopt;
    }
    return options;
}

void PrintBoard(const TBoard& board)
{
    for (const TTileClass& tile : board.Tiles()) {
        std::printf("%d %d %d %d %d\n", tile.Number(), tile.X, tile.Y, tile.Z, tile.Face());
    }
}

void Solve(const TOptions& options)
{
    const TNumberedDeal deal(static_cast<int>(*options.Map), *options.Deal);
    const TBoard& board = deal.Board();
    PrintBoard(board);
    TSolveBudget budget;
    budget.MaxCpuTime = std::chrono::milliseconds(options.BudgetMs.value_or(DefaultBudgetMs));
    const TSolveResult result = SolveFrom(TSolverPosition::FromBoard(board), budget);
    std::printf("%s\n", VerdictName(result.Verdict));
    for (const TTilePair& pair : result.Sequence) {
        std::printf("%d %d\n", pair.First, pair.Second);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("velumi-solve %s\n", VELUMI_VERSION);
        return 0;
    }
    std::string reason;
    const std::optional<TOptions> options = ParseOptions(argc, argv, reason);
    if (!options) {
        std::fprintf(stderr, "velumi-solve: %s\n%s", reason.c_str(), Usage);
        return UsageExitCode;
    }
    Solve(*options);
    return 0;
}

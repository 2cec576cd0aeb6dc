// make_deal_tables: proves numbered deals winnable in advance, map by map, in
// number order, and writes the game's table of proven numbers.
//
//   make_deal_tables --state DIR [--budget-ms B] [--threads T] [--proven P]
//                    [--retry-below B] [--emit FILE]
//
// DIR holds one file per map (map1.txt ... map7.txt): a line "N verdict
// budget-ms" for every number tried. A run reads them, goes on from where
// they end (so a later run extends them), and appends each answer as soon as
// it has it, so it can be stopped at any time. Each map is worked on until it
// has P proven numbers (default 2000), the map with the fewest first; numbers
// left undecided within a budget below --retry-below are tried again first.
// --emit writes the C++ table (game/proven_deals.cpp) from DIR and stops.
// Budgets are CPU time of the solving thread.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "board/map_table.h"
#include "game/proven_deals.h"
#include "game/winnable_deal.h"
#include "solver/solver.h"

namespace {

struct TSettings {
    std::string StateDir;
    std::string EmitFile;
    int BudgetMs = 3000;
    int Threads = 2;
    int Proven = 2000;
    int RetryBelowMs = 0;
};

struct TAnswer {
    TSolveVerdict Verdict = TSolveVerdict::Undecided;
    int BudgetMs = 0;
};

// What is known of one map: the answer per number tried.
struct TMapState {
    std::map<std::uint32_t, TAnswer> Answers;
    std::uint32_t Next = 1;
    int Proven = 0;
    int Running = 0;
};

std::optional<TSolveVerdict> ParseVerdict(std::string_view name)
{
    for (const TSolveVerdict verdict :
         {TSolveVerdict::Winnable, TSolveVerdict::Unwinnable, TSolveVerdict::Undecided}) {
        if (name == VerdictName(verdict)) {
            return verdict;
        }
    }
    return std::nullopt;
}

std::string StatePath(const TSettings& settings, int map)
{
    return settings.StateDir + "/map" + std::to_string(map) + ".txt";
}

bool ReadState(const std::string& path, TMapState& state)
{
    std::ifstream in(path);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::uint32_t number = 0;
        std::string verdict;
        int budget = 0;
        fields >> number >> verdict >> budget;
        const std::optional<TSolveVerdict> parsed = ParseVerdict(verdict);
        if (!fields || number == 0 || !parsed) {
            std::fprintf(stderr, "%s:%d: not \"number verdict budget-ms\"\n", path.c_str(),
                         lineNumber);
            return false;
        }
        // A later line (a retry) replaces an earlier one.
        state.Answers[number] = TAnswer{*parsed, budget};
    }
    for (const auto& [number, answer] : state.Answers) {
        state.Proven += answer.Verdict == TSolveVerdict::Winnable ? 1 : 0;
        state.Next = std::max(state.Next, number + 1);
    }
    return true;
}

class TGenerator {
public:
    explicit TGenerator(const TSettings& settings) : m_settings(settings) {}

    bool Load()
    {
        for (int map = 1; map <= MapCount; ++map) {
            if (!ReadState(StatePath(m_settings, map), m_maps[Slot(map)])) {
                return false;
            }
        }
        return true;
    }

    void Run()
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < m_settings.Threads; ++i) {
            workers.emplace_back([this] { Work(); });
        }
    }

private:
    static std::size_t Slot(int map) { return static_cast<std::size_t>(map - 1); }

    struct TTask {
        int Map = 0;
        std::uint32_t Number = 0;
    };

    // The map with the fewest proven numbers (counting those in hand), and
    // its first undecided number worth a retry, else its next new one.
    std::optional<TTask> Take()
    {
        const std::scoped_lock lock(m_mutex);
        int best = 0;
        for (int map = 1; map <= MapCount; ++map) {
            const TMapState& state = m_maps[Slot(map)];
            if (state.Proven + state.Running >= m_settings.Proven) {
                continue;
            }
            if (best == 0 || state.Proven + state.Running <
                                 m_maps[Slot(best)].Proven + m_maps[Slot(best)].Running) {
                best = map;
            }
        }
        if (best == 0) {
            return std::nullopt;
        }
        TMapState& state = m_maps[Slot(best)];
        ++state.Running;
        for (auto& [number, answer] : state.Answers) {
            if (answer.Verdict == TSolveVerdict::Undecided && answer.BudgetMs >= 0 &&
                answer.BudgetMs < m_settings.RetryBelowMs) {
                answer.BudgetMs = -1; // taken
                return TTask{best, number};
            }
        }
        return TTask{best, state.Next++};
    }

    void Record(const TTask& task, TSolveVerdict verdict)
    {
        const std::scoped_lock lock(m_mutex);
        TMapState& state = m_maps[Slot(task.Map)];
        --state.Running;
        state.Answers[task.Number] = TAnswer{verdict, m_settings.BudgetMs};
        state.Proven += verdict == TSolveVerdict::Winnable ? 1 : 0;
        std::ofstream out(StatePath(m_settings, task.Map), std::ios::app);
        out << task.Number << ' ' << VerdictName(verdict) << ' ' << m_settings.BudgetMs << '\n';
        if (++m_done % 50 == 0) {
            std::fprintf(stderr, "proven so far:");
            for (const TMapState& map : m_maps) {
                std::fprintf(stderr, " %d", map.Proven);
            }
            std::fprintf(stderr, "\n");
        }
    }

    void Work()
    {
        while (const std::optional<TTask> task = Take()) {
            TSolveBudget budget;
            budget.MaxCpuTime = std::chrono::milliseconds(m_settings.BudgetMs);
            const TSolveVerdict verdict =
                SolveFrom(TSolverPosition::FromNumberedDeal(task->Map, task->Number), budget)
                    .Verdict;
            Record(*task, verdict);
        }
    }

    const TSettings& m_settings;
    std::mutex m_mutex;
    std::array<TMapState, MapCount> m_maps{};
    int m_done = 0;
};

bool Emit(const TSettings& settings)
{
    std::ostringstream out;
    out << "// Generated by tools/dealtables (make_deal_tables --emit) from its files\n"
           "// tools/dealtables/map*.txt; do not edit. Deal numbers proven winnable.\n"
           "#include \"game/proven_deals.h\"\n\n"
           "// Laid out by the generator, ten numbers a line.\n// clang-format off\nnamespace {\n";
    std::array<std::uint64_t, MapCount> checksums{};
    for (int map = 1; map <= MapCount; ++map) {
        TMapState state;
        if (!ReadState(StatePath(settings, map), state)) {
            return false;
        }
        std::vector<std::uint32_t> proven;
        int undecided = 0;
        int unwinnable = 0;
        for (const auto& [number, answer] : state.Answers) {
            if (answer.Verdict == TSolveVerdict::Winnable) {
                proven.push_back(number);
            }
            undecided += answer.Verdict == TSolveVerdict::Undecided ? 1 : 0;
            unwinnable += answer.Verdict == TSolveVerdict::Unwinnable ? 1 : 0;
        }
        checksums[static_cast<std::size_t>(map - 1)] = DealTableChecksum(proven);
        out << "\n// " << MapName(map) << ": " << state.Answers.size() << " numbers tried, "
            << proven.size() << " proven winnable, " << unwinnable << " proven unwinnable, "
            << undecided << " undecided.\nconstexpr std::uint32_t Map" << map << "[] = {";
        for (std::size_t i = 0; i < proven.size(); ++i) {
            out << (i % 10 == 0 ? "\n    " : " ") << proven[i] << ',';
        }
        out << "\n};\n";
    }
    out << "\n} // namespace\n\nconst std::array<TProvenDealTable, MapCount> ProvenDealTables = "
           "{{\n";
    for (int map = 1; map <= MapCount; ++map) {
        out << "    {Map" << map << ", 0x" << std::hex
            << checksums[static_cast<std::size_t>(map - 1)] << std::dec << "ULL},\n";
    }
    out << "}};\n// clang-format on\n";
    std::ofstream file(settings.EmitFile);
    file << out.str();
    return static_cast<bool>(file);
}

std::optional<TSettings> ReadSettings(int argc, char** argv)
{
    TSettings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--state") {
            settings.StateDir = value;
        } else if (name == "--emit") {
            settings.EmitFile = value;
        } else if (name == "--budget-ms") {
            settings.BudgetMs = std::atoi(value.c_str());
        } else if (name == "--threads") {
            settings.Threads = std::atoi(value.c_str());
        } else if (name == "--proven") {
            settings.Proven = std::atoi(value.c_str());
        } else if (name == "--retry-below") {
            settings.RetryBelowMs = std::atoi(value.c_str());
        } else {
            std::fprintf(stderr, "make_deal_tables: unknown option %s\n", argv[i]);
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || settings.StateDir.empty() || settings.BudgetMs <= 0 ||
        settings.Threads <= 0) {
        std::fprintf(stderr, "Usage: make_deal_tables --state DIR [--budget-ms B] [--threads T] "
                             "[--proven P] [--retry-below B] [--emit FILE]\n");
        return std::nullopt;
    }
    return settings;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TSettings> settings = ReadSettings(argc, argv);
    if (!settings) {
        return 2;
    }
    if (!settings->EmitFile.empty()) {
        return Emit(*settings) ? 0 : 1;
    }
    TGenerator generator(*settings);
    if (!generator.Load()) {
        return 1;
    }
    generator.Run();
    return 0;
}

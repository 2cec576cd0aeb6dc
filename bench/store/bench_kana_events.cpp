// What the progress log costs per event: written one transaction per event
// (as every event was before batching) and in batches; and a burst of Hint
// presses through the rules, written after each press or once a second.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "tests/support/quiet_effects.h"

namespace {

// A fresh settings file in a temporary folder, removed afterwards.
class TScratchFile {
public:
    TScratchFile()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("velumi_bench_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder);
        std::filesystem::remove(Path());
    }
    ~TScratchFile() { std::filesystem::remove_all(m_folder); }
    std::filesystem::path Path() const { return m_folder / "registry.sqlite3"; }

private:
    std::filesystem::path m_folder;
};

TKanaEvent Hint(int face)
{
    TKanaEvent event;
    event.At = 1772445600000;
    event.Game = 1;
    event.Face = face % KanaFaceCount;
    event.Kind = TKanaEventKind::Hinted;
    return event;
}

// Per event: a batch of range(0) events in one transaction.
void BM_AppendBatch(benchmark::State& state)
{
    const TScratchFile file;
    TRegOptions(file.Path()).EnsureDefaults(); // the settings file as the game leaves it
    TKanaProgress progress(file.Path());
    std::vector<TKanaEvent> batch;
    for (int i = 0; i < state.range(0); ++i) {
        batch.push_back(Hint(i));
    }
    for (auto _ : state) {
        progress.Append(batch);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendBatch)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 2,000 Hint presses, each followed by the window's turn to write: range(0)
// 1 writes whatever is queued after every press, 0 only once the rules'
// second has passed (and at the end, as closing does).
void BM_HintBurst(benchmark::State& state)
{
    const bool everyPress = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TScratchFile file;
        TRegOptions store(file.Path());
        TQuietEffects effects(true);
        TFixedSeedRandom random{7};
        TGameControl game(effects, random);
        game.StartUp(store);
        game.SetWinnableDeals(false);
        game.PlayDeal(4242);
        state.ResumeTiming();
        for (int press = 0; press < 2000; ++press) {
            game.Hint();
            if (everyPress || game.ProgressWriteDelay() == std::chrono::milliseconds{0}) {
                game.FlushProgress();
            }
        }
        game.FlushProgress();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_HintBurst)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// What the spoken kana cost on first use: finding the audio output, and
// loading the voice module (the first iteration) with its player.
#include <benchmark/benchmark.h>

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>

#include "presentation/kana_voice.h"

namespace {

// Done once per process by the first voice; the later lookups are cached.
void BM_FindOutput(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(QMediaDevices::defaultAudioOutput().isNull());
    }
}
BENCHMARK(BM_FindOutput)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindOutput)->Unit(benchmark::kMicrosecond);

// A voice made and preloaded; the first also loads the module and Qt Multimedia.
void BM_PreloadVoice(benchmark::State& state)
{
    for (auto _ : state) {
        TKanaVoice voice;
        voice.Preload();
        benchmark::DoNotOptimize(voice.IsSilent());
    }
}
BENCHMARK(BM_PreloadVoice)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreloadVoice)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Without an audio output Qt warns once per loaded clip; that is not what is measured.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// What the spoken kana cost at start-up: finding the audio output, and loading
// all 46 clips into sound effects (the first load decodes, later ones hit Qt's cache).
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>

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

// A voice made and preloaded; on a machine without output it loads nothing.
void BM_PreloadVoice(benchmark::State& state)
{
    for (auto _ : state) {
        TKanaVoice voice;
        voice.Preload();
        benchmark::DoNotOptimize(voice.IsSilent());
    }
}
BENCHMARK(BM_PreloadVoice)->Unit(benchmark::kMicrosecond);

// Loading every clip as a voice with an output does, until all are ready to play.
void BM_LoadAllClips(benchmark::State& state)
{
    for (auto _ : state) {
        std::array<std::unique_ptr<QSoundEffect>, SpokenFaceCount> effects;
        for (int face = 0; face < SpokenFaceCount; ++face) {
            effects[std::size_t(face)] = std::make_unique<QSoundEffect>();
            effects[std::size_t(face)]->setSource(TKanaVoice::ClipUrl(face));
        }
        for (const auto& effect : effects) {
            while (effect->status() == QSoundEffect::Loading ||
                   effect->status() == QSoundEffect::Null) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
        }
    }
}
BENCHMARK(BM_LoadAllClips)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllClips)->Unit(benchmark::kMillisecond);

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

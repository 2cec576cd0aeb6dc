// Plays the clips: a new audio sink for each, holding the whole clip; the
// second of a pair starts once the first has sounded to its end.
#include "presentation/voice/sink_voice.h"

#include <chrono>

#include <QAudioSink>
#include <QMediaDevices>

namespace {

// How long the clip sounds, its silent tail included: a pause before the next.
std::chrono::milliseconds ClipLength(const TClipPcm& clip)
{
    const qint64 frames =
        clip.Samples.size() / qsizetype(sizeof(qint16)) / clip.Format.channelCount();
    return std::chrono::milliseconds(frames * 1000 / clip.Format.sampleRate());
}

} // namespace

TSinkPlayer::TSinkPlayer() : m_output(QMediaDevices::defaultAudioOutput())
{
    m_clipEnd.setSingleShot(true);
    connect(&m_clipEnd, &QTimer::timeout, this, &TSinkPlayer::StartQueued);
}

TSinkPlayer::~TSinkPlayer()
{
    Stop();
}

void TSinkPlayer::Play(int first, int second)
{
    Stop();
    m_queued = second;
    Start(first);
}

// Silences both sinks and forgets the kana queued.
void TSinkPlayer::Stop()
{
    m_queued = -1;
    m_clipEnd.stop();
    for (std::unique_ptr<TPlay>* play : {&m_playing, &m_ending}) {
        if (*play) {
            (*play)->Sink->stop();
            play->reset();
        }
    }
}

const TClipPcm& TSinkPlayer::Clip(int face)
{
    TClipPcm& clip = m_clips[std::size_t(face)];
    if (clip.Samples.isEmpty()) {
        clip = ReadClipPcm(SpokenClipUrl(face).toString().mid(3)); // qrc:/ -> :/
    }
    return clip;
}

void TSinkPlayer::Start(int face)
{
    if (IsSilent() || face < 0 || face >= FaceCount) {
        return;
    }
    const TClipPcm& clip = Clip(face);
    if (clip.Samples.isEmpty()) {
        return;
    }
    auto play = std::make_unique<TPlay>();
    play->Source = std::make_unique<QBuffer>();
    play->Source->setData(clip.Samples);
    play->Source->open(QIODevice::ReadOnly);
    play->Sink = std::make_unique<QAudioSink>(m_output, clip.Format);
    play->Sink->setBufferSize(clip.Samples.size());
    play->Sink->start(play->Source.get());
    m_playing = std::move(play);
    if (m_queued >= 0) {
        m_clipEnd.start(ClipLength(clip));
    }
}

// The first clip has sounded to its end; its sink is let go on the next Stop.
void TSinkPlayer::StartQueued()
{
    if (m_queued < 0) {
        return;
    }
    const int next = m_queued;
    m_queued = -1;
    m_ending = std::move(m_playing);
    Start(next);
}

std::unique_ptr<TVoicePlayer> TSinkVoiceModule::NewPlayer()
{
    return std::make_unique<TSinkPlayer>();
}

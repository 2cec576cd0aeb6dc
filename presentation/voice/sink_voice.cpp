// Plays the clips: a new audio sink for each, the second of a pair started
// when the first has handed all its samples to the server.
#include "presentation/voice/sink_voice.h"

#include <QAudioSink>
#include <QMediaDevices>

TSinkPlayer::TSinkPlayer() : m_output(QMediaDevices::defaultAudioOutput()) {}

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

// The queue is emptied first: stopping changes the sink's state, which must not start it.
void TSinkPlayer::Stop()
{
    m_queued = -1;
    for (std::unique_ptr<TPlay>* play : {&m_playing, &m_ending}) {
        if (*play) {
            (*play)->Sink->disconnect(this);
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
    if (IsSilent() || face < 0 || face >= SpokenFaceCount) {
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
    connect(play->Sink.get(), &QAudioSink::stateChanged, this, &TSinkPlayer::OnStateChanged);
    play->Sink->start(play->Source.get());
    m_playing = std::move(play);
}

// Idle: every sample is with the server; the clip's silent tail covers what
// it still has to sound, so the next clip may start on a sink of its own.
void TSinkPlayer::OnStateChanged()
{
    if (!m_playing || m_playing->Sink->state() != QAudio::IdleState || m_queued < 0) {
        return;
    }
    const int next = m_queued;
    m_queued = -1;
    m_playing->Sink->disconnect(this);
    m_ending = std::move(m_playing);
    Start(next);
}

std::unique_ptr<TVoicePlayer> TSinkVoiceModule::NewPlayer()
{
    return std::make_unique<TSinkPlayer>();
}

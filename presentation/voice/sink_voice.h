// The voice module: plays each clip through a fresh Qt Multimedia audio sink
// fed from memory. A reused player asked the sound server for a smaller
// buffer at every play until clips fell silent; a new sink per play starts
// from the same request every time, and asks for a buffer that holds the
// whole clip, so the server has all of it from the start.
#pragma once

#include <array>
#include <memory>

#include <QAudioDevice>
#include <QBuffer>
#include <QObject>
#include <QTimer>

#include "presentation/voice/clip_pcm.h"
#include "presentation/voice_player.h"

class QAudioSink;

class TSinkPlayer final : public QObject, public TVoicePlayer {
    Q_OBJECT
public:
    TSinkPlayer();
    ~TSinkPlayer() override;

    void Play(int first, int second) override;
    void Stop() override;
    bool IsSilent() const override { return m_output.isNull(); }

private:
    // One play: the sink and the memory it reads from.
    struct TPlay {
        std::unique_ptr<QBuffer> Source;
        std::unique_ptr<QAudioSink> Sink;
    };
    void Start(int face);
    void StartQueued();
    const TClipPcm& Clip(int face);

    QAudioDevice m_output;
    std::array<TClipPcm, FaceCount> m_clips;
    std::unique_ptr<TPlay> m_playing;
    // The first of a pair, played to its end; let go at the next Stop.
    std::unique_ptr<TPlay> m_ending;
    int m_queued = -1;
    // Fires when the clip playing has sounded to its end: the queued one follows.
    QTimer m_clipEnd;
};

class TSinkVoiceModule final : public QObject, public TVoiceModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TVoiceModule_iid)
    Q_INTERFACES(TVoiceModule)
public:
    std::unique_ptr<TVoicePlayer> NewPlayer() override;
};

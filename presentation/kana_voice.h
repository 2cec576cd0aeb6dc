// Speaks the kana of a tile face from the compiled-in clips, one sound at a
// time; silent, without a word, when there is no audio output or the voice
// module cannot be loaded.
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

#include "presentation/voice_player.h"

class TKanaVoice : public QObject {
    Q_OBJECT

public:
    // Loads nothing: the voice module and its output are looked for on the
    // first Speak (or Preload), after the first window is painted.
    explicit TKanaVoice(QObject* parent = nullptr);
    ~TKanaVoice() override;

    // Stops the sound playing and speaks face 0..45; other numbers are ignored.
    void Speak(int face);
    // Speaks `first`, then `second` once the first has ended.
    void SpeakTwo(int first, int second);
    void Stop();

    // Loads the voice module and finds the output now.
    void Preload();
    bool IsSilent() const { return m_loaded && m_player == nullptr; }

    // The compiled-in clip of a face: qrc:/velumi/sounds/kana_NN.wav.
    static QUrl ClipUrl(int face);
    // Where the voice module is looked for, in order.
    static QStringList ModuleCandidates();

private:
    bool m_loaded = false;
    std::unique_ptr<TVoicePlayer> m_player;
};

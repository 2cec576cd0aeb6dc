// Speaks the kana of a tile face from the compiled-in clips, one sound at a
// time; silent, without a word, when there is no audio output.
#pragma once

#include <array>

#include <QObject>
#include <QUrl>

class QSoundEffect;

inline constexpr int SpokenFaceCount = 46;

class TKanaVoice : public QObject {
    Q_OBJECT

public:
    // Loads the clips once the event loop runs, so that the first window is
    // painted first; a Speak before then loads them on the spot.
    explicit TKanaVoice(QObject* parent = nullptr);

    // Stops the sound playing and speaks face 0..45; other numbers are ignored.
    void Speak(int face);
    // Speaks `first`, then `second` once the first has ended.
    void SpeakTwo(int first, int second);
    void Stop();

    // Loads every clip now (decoding continues in Qt's loader thread). Finds
    // the output device once: without one the voice stays silent and loads nothing.
    void Preload();
    bool IsSilent() const { return m_loaded && !m_audible; }

    // The compiled-in clip of a face: qrc:/velumi/sounds/kana_NN.wav.
    static QUrl ClipUrl(int face);

private:
    void Start(int face);
    void OnPlayingChanged(int face);

    std::array<QSoundEffect*, SpokenFaceCount> m_effects{};
    bool m_loaded = false;
    bool m_audible = false;
    int m_current = -1;
    int m_queued = -1;
};

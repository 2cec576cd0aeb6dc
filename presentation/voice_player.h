// What the voice module offers the game: players of the compiled-in clips.
// The module links Qt Multimedia, which the game loads only when a kana is
// first spoken, so that it costs nothing at start-up.
#pragma once

#include <memory>

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include "board/tile.h"

// The compiled-in clip of a face: qrc:/velumi/sounds/kana_NN.wav.
inline QUrl SpokenClipUrl(int face)
{
    return QUrl(
        QStringLiteral("qrc:/velumi/sounds/kana_%1.wav").arg(face, 2, 10, QLatin1Char('0')));
}

class TVoicePlayer {
public:
    virtual ~TVoicePlayer() = default;
    // Stops the sound playing, then speaks `first` and, once it has ended,
    // `second` (-1: none). Faces are 0..45.
    virtual void Play(int first, int second) = 0;
    virtual void Stop() = 0;
    // True when there is no audio output: nothing is played.
    virtual bool IsSilent() const = 0;
};

class TVoiceModule {
public:
    virtual ~TVoiceModule() = default;
    virtual std::unique_ptr<TVoicePlayer> NewPlayer() = 0;
};

#define TVoiceModule_iid "org.velumi.VoiceModule/1"
Q_DECLARE_INTERFACE(TVoiceModule, TVoiceModule_iid)

// Playing the spoken clips with QSoundEffect, one at a time.
#include "presentation/kana_voice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>

namespace {

bool IsFace(int face)
{
    return face >= 0 && face < SpokenFaceCount;
}

} // namespace

TKanaVoice::TKanaVoice(QObject* parent) : QObject(parent)
{
    QTimer::singleShot(0, this, &TKanaVoice::Preload);
}

QUrl TKanaVoice::ClipUrl(int face)
{
    return QUrl(
        QStringLiteral("qrc:/velumi/sounds/kana_%1.wav").arg(face, 2, 10, QLatin1Char('0')));
}

// Qt warns once per clip when it cannot open an output, so without one no clip is loaded.
void TKanaVoice::Preload()
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    m_audible = !output.isNull();
    if (!m_audible) {
        return;
    }
    for (int face = 0; face < SpokenFaceCount; ++face) {
        auto* effect = new QSoundEffect(output, this);
        effect->setSource(ClipUrl(face));
        connect(effect, &QSoundEffect::playingChanged, this,
                [this, face] { OnPlayingChanged(face); });
        m_effects[std::size_t(face)] = effect;
    }
}

void TKanaVoice::Speak(int face)
{
    if (!IsFace(face)) {
        return;
    }
    Stop();
    Start(face);
}

void TKanaVoice::SpeakTwo(int first, int second)
{
    if (!IsFace(first)) {
        Speak(second);
        return;
    }
    Speak(first);
    if (IsFace(second) && m_current == first) {
        m_queued = second;
    }
}

// The queue is emptied first: stopping emits playingChanged, which must not start it.
void TKanaVoice::Stop()
{
    m_queued = -1;
    if (m_current >= 0) {
        m_effects[std::size_t(m_current)]->stop();
        m_current = -1;
    }
}

void TKanaVoice::Start(int face)
{
    Preload();
    if (!m_audible) {
        return;
    }
    m_current = face;
    m_effects[std::size_t(face)]->play();
}

void TKanaVoice::OnPlayingChanged(int face)
{
    if (face != m_current || m_effects[std::size_t(face)]->isPlaying() || m_queued < 0) {
        return;
    }
    const int next = m_queued;
    m_queued = -1;
    Start(next);
}

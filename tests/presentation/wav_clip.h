// The compiled-in clips as the tests read them: the RIFF chunks of a WAV file.
#pragma once

#include <QFile>
#include <QList>
#include <QtEndian>

#include "presentation/kana_voice.h"

struct TClip {
    int Format = 0, Channels = 0, Rate = 0, Bits = 0;
    QList<qint16> Samples;
};

// Reads the RIFF chunks of a WAV file; an empty clip when they are not there.
inline TClip ReadClip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return {};
    }
    TClip clip;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char* body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size()) {
            return {};
        }
        if (id == "fmt " && size >= 16) {
            clip.Format = qFromLittleEndian<quint16>(body);
            clip.Channels = qFromLittleEndian<quint16>(body + 2);
            clip.Rate = int(qFromLittleEndian<quint32>(body + 4));
            clip.Bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                clip.Samples.append(qFromLittleEndian<qint16>(body + i));
            }
        }
        at += 8 + size + (size & 1);
    }
    return clip;
}

// The clip's path in the resources: qrc:/... -> :/...
inline QString ClipPath(int face)
{
    return TKanaVoice::ClipUrl(face).toString().mid(3);
}

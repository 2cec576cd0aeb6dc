// A compiled-in clip as raw samples, read from its WAV file's chunks.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

struct TClipPcm {
    QAudioFormat Format;
    QByteArray Samples; // empty when the file is missing or not 16-bit PCM
};

TClipPcm ReadClipPcm(const QString& path);

// What a recording of the voice holds: the stretches of sound in it, found by
// the loudness of 10 ms windows, with the short pauses inside a kana bridged.
#pragma once

#include <cmath>

#include <QList>

struct TSpan {
    double Begin = 0; // seconds
    double End = 0;
    double Length() const { return End - Begin; }
};

inline constexpr int HeardRate = 22050;
inline constexpr int HeardWindow = HeardRate / 100;
// About -40 dBFS: well below speech, well above the null sink's digital silence.
inline constexpr double HeardThreshold = 0.01;
// Longer than the closure of a consonant, shorter than the gap between two plays.
inline constexpr double HeardBridge = 0.15;

inline double WindowRms(const QList<qint16>& samples, qsizetype from)
{
    double sum = 0;
    for (qsizetype i = from; i < from + HeardWindow; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return std::sqrt(sum / HeardWindow) / 32768.0;
}

inline QList<TSpan> SoundSpans(const QList<qint16>& samples)
{
    QList<TSpan> spans;
    for (qsizetype at = 0; at + HeardWindow <= samples.size(); at += HeardWindow) {
        if (WindowRms(samples, at) < HeardThreshold) {
            continue;
        }
        const double begin = double(at) / HeardRate;
        const double end = double(at + HeardWindow) / HeardRate;
        if (!spans.isEmpty() && begin - spans.last().End < HeardBridge) {
            spans.last().End = end;
        } else {
            spans.append({begin, end});
        }
    }
    return spans;
}

// The length of a clip's own sound, measured as a recording is.
inline double SoundLength(const QList<qint16>& clip)
{
    const QList<TSpan> spans = SoundSpans(clip);
    return spans.isEmpty() ? 0 : spans.last().End - spans.first().Begin;
}

// Reads the RIFF chunks of a PCM WAV file: the format, then the samples.
#include "presentation/voice/clip_pcm.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int PcmFormat = 1;

void ReadFormat(const char* body, TClipPcm& clip)
{
    const int format = qFromLittleEndian<quint16>(body);
    const int channels = qFromLittleEndian<quint16>(body + 2);
    const int rate = int(qFromLittleEndian<quint32>(body + 4));
    const int bits = qFromLittleEndian<quint16>(body + 14);
    if (format == PcmFormat && bits == 16 && channels >= 1 && rate > 0) {
        clip.Format.setSampleFormat(QAudioFormat::Int16);
        clip.Format.setChannelCount(channels);
        clip.Format.setSampleRate(rate);
    }
}

} // namespace

TClipPcm ReadClipPcm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return {};
    }
    TClipPcm clip;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        if (size < 0 || at + 8 + size > bytes.size()) {
            return {};
        }
        if (id == "fmt " && size >= 16) {
            ReadFormat(bytes.constData() + at + 8, clip);
        } else if (id == "data") {
            clip.Samples = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return clip.Format.isValid() ? clip : TClipPcm{};
}

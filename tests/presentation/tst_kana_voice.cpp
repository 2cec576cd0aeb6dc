// The spoken clips as compiled in (46 PCM WAV files, length, loudness, trim)
// and the voice that plays them, which must stay quiet without an audio output.
#include <cmath>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include "presentation/face_table.h"
#include "presentation/kana_voice.h"

namespace {

struct TClip {
    int Format = 0, Channels = 0, Rate = 0, Bits = 0;
    QList<qint16> Samples;
};

// Reads the RIFF chunks of a WAV file; an empty clip when they are not there.
TClip ReadClip(const QString& path)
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

QString ClipPath(int face)
{
    return TKanaVoice::ClipUrl(face).toString().mid(3); // qrc:/... -> :/...
}

double Rms(const QList<qint16>& samples, qsizetype from, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return std::sqrt(sum / double(count)) / 32768.0;
}

constexpr int Rate = 22050;
constexpr int Window = Rate / 100;

} // namespace

class TestKanaVoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clipIsSpeechInPcm_data();
    void clipIsSpeechInPcm();
    void clipsShareOneLoudness();
    void clipUrlsNameTheFaces();
    void staysQuietWithoutOutput();
    void ignoresOtherNumbers();

private:
    bool m_hasOutput = false;
};

// Qt's audio back end says once that it found no sound server; that is not a press.
void TestKanaVoice::initTestCase()
{
    m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
}

void TestKanaVoice::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestKanaVoice::clipIsSpeechInPcm_data()
{
    QTest::addColumn<int>("face");
    for (int face = 0; face < int(FaceTable.size()); ++face) {
        QTest::newRow(FaceTable[std::size_t(face)].Romanisation) << face;
    }
}

void TestKanaVoice::clipIsSpeechInPcm()
{
    QFETCH(int, face);
    const TClip clip = ReadClip(ClipPath(face));
    QCOMPARE(clip.Format, 1);
    QCOMPARE(clip.Channels, 1);
    QCOMPARE(clip.Rate, Rate);
    QCOMPARE(clip.Bits, 16);
    const double seconds = double(clip.Samples.size()) / Rate;
    QVERIFY2(seconds >= 0.2 && seconds <= 1.5, qPrintable(QString::number(seconds)));
    QVERIFY(Rms(clip.Samples, 0, clip.Samples.size()) > 0.05);
    // Trimmed: speech within 40 ms of either end; faded: no click at the cut.
    const qsizetype n = clip.Samples.size();
    const double loudest = [&] {
        double most = 0;
        for (qsizetype at = 0; at + Window <= n; at += Window) {
            most = std::max(most, Rms(clip.Samples, at, Window));
        }
        return most;
    }();
    QVERIFY(Rms(clip.Samples, 0, 4 * Window) > 0.03 * loudest / 2);
    QVERIFY(Rms(clip.Samples, n - 4 * Window, 4 * Window) > 0.03 * loudest / 2);
    QVERIFY(std::abs(clip.Samples.first()) < 200);
    QVERIFY(std::abs(clip.Samples.last()) < 200);
}

void TestKanaVoice::clipsShareOneLoudness()
{
    double quietest = 1, loudest = 0;
    for (int face = 0; face < SpokenFaceCount; ++face) {
        const TClip clip = ReadClip(ClipPath(face));
        QVERIFY(!clip.Samples.isEmpty());
        const double level = Rms(clip.Samples, 0, clip.Samples.size());
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    QVERIFY2(loudest / quietest < 1.25,
             qPrintable(QStringLiteral("%1 .. %2").arg(quietest).arg(loudest)));
}

void TestKanaVoice::clipUrlsNameTheFaces()
{
    QCOMPARE(SpokenFaceCount, int(FaceTable.size()));
    QCOMPARE(TKanaVoice::ClipUrl(7), QUrl(QStringLiteral("qrc:/velumi/sounds/kana_07.wav")));
    QCOMPARE(TKanaVoice::ClipUrl(45), QUrl(QStringLiteral("qrc:/velumi/sounds/kana_45.wav")));
    QVERIFY(!QFile::exists(ClipPath(46)));
}

// No output (as on a build machine): every call returns at once, loads nothing and logs nothing.
void TestKanaVoice::staysQuietWithoutOutput()
{
    if (m_hasOutput) {
        QSKIP("this machine has an audio output");
    }
    TKanaVoice voice;
    QVERIFY(!voice.IsSilent()); // not yet looked for an output
    QCoreApplication::processEvents();
    QVERIFY(voice.IsSilent());
    QVERIFY(voice.findChildren<QObject*>().isEmpty());
    for (int face = 0; face < SpokenFaceCount; ++face) {
        voice.Speak(face);
        voice.SpeakTwo(face, SpokenFaceCount - 1 - face);
    }
    voice.Stop();
    QTest::qWait(20);
    QVERIFY(voice.IsSilent());
}

void TestKanaVoice::ignoresOtherNumbers()
{
    TKanaVoice voice;
    for (int face : {-1, SpokenFaceCount, 1000}) {
        voice.Speak(face);
        voice.SpeakTwo(face, face);
    }
    voice.SpeakTwo(-1, 3);
    voice.SpeakTwo(3, -1);
    voice.Stop();
    QVERIFY(voice.IsSilent() == !m_hasOutput);
}

QTEST_MAIN(TestKanaVoice)
#include "tst_kana_voice.moc"

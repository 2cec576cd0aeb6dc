// The spoken clips as compiled in (46 PCM WAV files, length, loudness, trim,
// the silent tail) and the voice that plays them, which loads Qt Multimedia
// only when first asked to speak and stays quiet without an audio output.
#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "board/face_table.h"
#include "presentation/kana_voice.h"
#include "tests/presentation/wav_clip.h"

namespace {

// Whether Qt Multimedia is mapped into this process.
bool MultimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// How many samples at the end of the clip are exactly zero.
qsizetype SilentTail(const QList<qint16>& samples)
{
    qsizetype count = 0;
    while (count < samples.size() && samples[samples.size() - 1 - count] == 0) {
        ++count;
    }
    return count;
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
    void clipEndsInSilence_data();
    void clipEndsInSilence();
    void oAndWoShareOneClip();
    void clipsShareOneLoudness();
    void multimediaLoadsOnFirstUse();
    void clipUrlsNameTheFaces();
    void staysQuietWithoutOutput();
    void ignoresOtherNumbers();
};

// The first test loads the module, whose output settles the others.
void TestKanaVoice::initTestCase()
{
    QVERIFY(!MultimediaLoaded());
}

void TestKanaVoice::init()
{
    // Qt's audio back end says once that it found no sound server; that is not a press.
    if (QByteArray(QTest::currentTestFunction()) != "multimediaLoadsOnFirstUse") {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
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
    // Trimmed: speech within 40 ms of either end of the sound, which the
    // silent tail follows; faded: no click at the cut.
    const qsizetype n = clip.Samples.size() - SilentTail(clip.Samples);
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
    // The fade's last step before the silence: within 2 % of full scale.
    QVERIFY(std::abs(clip.Samples[n - 1]) < 655);
}

void TestKanaVoice::clipEndsInSilence_data()
{
    clipIsSpeechInPcm_data();
}

// A sound server may drop the last hundredths of a stream: they must be silence.
void TestKanaVoice::clipEndsInSilence()
{
    QFETCH(int, face);
    const TClip clip = ReadClip(ClipPath(face));
    QVERIFY(!clip.Samples.isEmpty());
    QVERIFY2(SilentTail(clip.Samples) >= Rate / 5,
             qPrintable(QStringLiteral("%1 ms").arg(SilentTail(clip.Samples) * 1000 / Rate)));
    QVERIFY(SilentTail(clip.Samples) <= Rate * 3 / 10);
}

// を is read "o" today, as お is.
void TestKanaVoice::oAndWoShareOneClip()
{
    const auto faceOf = [](const char* character) {
        for (std::size_t face = 0; face < FaceTable.size(); ++face) {
            if (QByteArray(FaceTable[face].Character) == character) {
                return int(face);
            }
        }
        return -1;
    };
    const TClip o = ReadClip(ClipPath(faceOf("お")));
    QVERIFY(!o.Samples.isEmpty());
    QCOMPARE(ReadClip(ClipPath(faceOf("を"))).Samples, o.Samples);
    QVERIFY(ReadClip(ClipPath(faceOf("わ"))).Samples != o.Samples);
}

void TestKanaVoice::clipsShareOneLoudness()
{
    double quietest = 1, loudest = 0;
    for (int face = 0; face < FaceCount; ++face) {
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
    QCOMPARE(TKanaVoice::ClipUrl(7), QUrl(QStringLiteral("qrc:/velumi/sounds/kana_07.wav")));
    QCOMPARE(TKanaVoice::ClipUrl(45), QUrl(QStringLiteral("qrc:/velumi/sounds/kana_45.wav")));
    QVERIFY(QFile::exists(ClipPath(FaceCount - 1)));
    QVERIFY(!QFile::exists(ClipPath(FaceCount)));
}

// The game starts without Qt Multimedia; the first voice to speak loads it,
// with the module, from where this build put it.
void TestKanaVoice::multimediaLoadsOnFirstUse()
{
    TKanaVoice voice;
    QCoreApplication::processEvents();
    QVERIFY(!MultimediaLoaded());
    QVERIFY(!voice.IsSilent()); // not yet looked for
    voice.Preload();
    QVERIFY(MultimediaLoaded());
}

// No output (as on a build machine): every call returns at once and logs nothing.
void TestKanaVoice::staysQuietWithoutOutput()
{
    TKanaVoice voice;
    voice.Preload();
    if (!voice.IsSilent()) {
        QSKIP("this machine has an audio output");
    }
    for (int face = 0; face < FaceCount; ++face) {
        voice.Speak(face);
        voice.SpeakTwo(face, FaceCount - 1 - face);
    }
    voice.Stop();
    QTest::qWait(20);
    QVERIFY(voice.IsSilent());
}

void TestKanaVoice::ignoresOtherNumbers()
{
    TKanaVoice voice;
    for (int face : {-1, FaceCount, 1000}) {
        voice.Speak(face);
        voice.SpeakTwo(face, face);
    }
    voice.SpeakTwo(-1, 3);
    voice.SpeakTwo(3, -1);
    voice.Stop();
    QTest::qWait(20);
    QVERIFY(voice.findChildren<QObject*>().isEmpty());
}

QTEST_MAIN(TestKanaVoice)
#include "tst_kana_voice.moc"

// The voice as a listener hears it: played to a private PulseAudio null sink
// and recorded from its monitor, every clip must sound every time, whole.
// Skips when pulseaudio or parec is missing. The run over all 46 clips and a
// whole game, about fifteen minutes, is its own CTest test (VELUMI_VOICE_ALL set).
#include <functional>
#include <memory>

#include <QTest>
#include <QThread>

#include "board/face_table.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"
#include "presentation/kana_voice.h"
#include "tests/presentation/heard_sound.h"
#include "tests/presentation/wav_clip.h"
#include "tests/support/null_sink.h"
#include "tests/support/quiet_effects.h"

namespace {

constexpr int PlaysPerClip = 12;
constexpr int PlayGapMs = 1200;
// A play counts as whole when this share of the clip's sound is heard.
constexpr double WholeShare = 0.9;

double ClipSoundLength(int face)
{
    return SoundLength(ReadClip(ClipPath(face)).Samples);
}

QString Describe(const QList<TSpan>& spans)
{
    QStringList parts;
    for (const TSpan& span : spans) {
        parts << QStringLiteral("%1+%2").arg(span.Begin, 0, 'f', 2).arg(span.Length(), 0, 'f', 3);
    }
    return parts.join(QLatin1Char(' '));
}

// The game's effects that matter here: what it speaks goes to the voice.
class TSpeakingEffects final : public TQuietEffects {
public:
    explicit TSpeakingEffects(TKanaVoice& voice) : m_voice(voice) {}
    void Speak(int face) override
    {
        Spoken.push_back(face);
        m_voice.Speak(face);
    }
    void SpeakPair(int first, int second) override { m_voice.SpeakTwo(first, second); }

    std::vector<int> Spoken;

private:
    TKanaVoice& m_voice;
};

} // namespace

class TestVoiceHeard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clipHeardEveryTime_data();
    void clipHeardEveryTime();
    void selectionThenMatchBothHeard();
    void confusionHeardInOrder();
    void heardWholeWhileTheLoopIsBusy();
    void wholeGameHeard();

private:
    // Plays `face` PlaysPerClip times, PlayGapMs apart; the sounds recorded.
    QList<TSpan> PlayRepeatedly(int face);
    QList<TSpan> Record(const std::function<void()>& play, int waitMs);

    TNullSink m_sink;
    std::unique_ptr<TKanaVoice> m_voice;
};

void TestVoiceHeard::initTestCase()
{
    if (const QString reason = m_sink.Start(); !reason.isEmpty()) {
        QSKIP(qPrintable(reason + ": the voice cannot be heard here"));
    }
    m_voice = std::make_unique<TKanaVoice>();
    m_voice->Preload();
    QVERIFY2(!m_voice->IsSilent(), "the voice finds no output on the null sink");
}

QList<TSpan> TestVoiceHeard::Record(const std::function<void()>& play, int waitMs)
{
    if (!m_sink.StartRecording()) {
        return {};
    }
    QTest::qWait(200);
    play();
    QTest::qWait(waitMs);
    return SoundSpans(m_sink.StopRecording());
}

void TestVoiceHeard::clipHeardEveryTime_data()
{
    QTest::addColumn<int>("face");
    // A few faces in every run: short and long clips, stops and nasals.
    const bool all = qEnvironmentVariableIsSet("VELUMI_VOICE_ALL");
    for (int face = 0; face < FaceCount; ++face) {
        const QByteArray name = FaceTable[std::size_t(face)].Romanisation;
        if (all || name == "a" || name == "tsu" || name == "n") {
            QTest::newRow(name.constData()) << face;
        }
    }
}

void TestVoiceHeard::clipHeardEveryTime()
{
    QFETCH(int, face);
    const QList<TSpan> spans = Record(
        [&] {
            for (int play = 0; play < PlaysPerClip; ++play) {
                m_voice->Speak(face);
                QTest::qWait(PlayGapMs);
            }
        },
        0);
    const double whole = WholeShare * ClipSoundLength(face);
    const QString heard = Describe(spans);
    QVERIFY2(spans.size() == PlaysPerClip, qPrintable(heard));
    for (const TSpan& span : spans) {
        QVERIFY2(span.Length() >= whole,
                 qPrintable(QStringLiteral("under %1 s: ").arg(whole) + heard));
    }
}

// The match cuts the selection's sound short; both must be heard.
void TestVoiceHeard::selectionThenMatchBothHeard()
{
    const int face = 0;
    const QList<TSpan> spans = Record(
        [&] {
            m_voice->Speak(face);
            QTest::qWait(300);
            m_voice->Speak(face);
        },
        PlayGapMs);
    const QString heard = Describe(spans);
    QVERIFY2(!spans.isEmpty(), "nothing heard");
    const double length = spans.last().End - spans.first().Begin;
    QVERIFY2(length >= 0.25 + WholeShare * ClipSoundLength(face), qPrintable(heard));
}

// A press on the wrong face: the selected kana, then the pressed one.
void TestVoiceHeard::confusionHeardInOrder()
{
    const auto faceOf = [](const char* romanisation) {
        for (std::size_t face = 0; face < FaceTable.size(); ++face) {
            if (QByteArray(FaceTable[face].Romanisation) == romanisation) {
                return int(face);
            }
        }
        return -1;
    };
    // Two clips of clearly different length, so the order shows.
    const int first = faceOf("n");
    const int second = faceOf("tsu");
    const double firstLength = ClipSoundLength(first);
    const double secondLength = ClipSoundLength(second);
    QVERIFY(secondLength - firstLength > 0.1);
    const QList<TSpan> spans = Record([&] { m_voice->SpeakTwo(first, second); }, 2 * PlayGapMs);
    const QString heard = Describe(spans);
    QVERIFY2(spans.size() == 2, qPrintable(heard));
    QVERIFY2(spans[0].Length() >= WholeShare * firstLength && spans[0].Length() < secondLength,
             qPrintable(heard));
    QVERIFY2(spans[1].Length() >= WholeShare * secondLength, qPrintable(heard));
}

// The event loop blocked right after the press (as a solver at work blocks
// it): the server already holds the whole clip, so nothing is cut.
void TestVoiceHeard::heardWholeWhileTheLoopIsBusy()
{
    const int face = 9; // shi, one of the longest
    const int plays = 4;
    const QList<TSpan> spans = Record(
        [&] {
            for (int play = 0; play < plays; ++play) {
                m_voice->Speak(face);
                QThread::msleep(700);
                QTest::qWait(PlayGapMs - 700);
            }
        },
        0);
    const QString heard = Describe(spans);
    QVERIFY2(spans.size() == plays, qPrintable(heard));
    for (const TSpan& span : spans) {
        QVERIFY2(span.Length() >= WholeShare * ClipSoundLength(face), qPrintable(heard));
    }
}

// Deal 4242 played to its end by matching pictures, a press every 1.2 s:
// every kana spoken on selection and on removal is heard whole.
void TestVoiceHeard::wholeGameHeard()
{
    if (!qEnvironmentVariableIsSet("VELUMI_VOICE_ALL")) {
        QSKIP("played by tst_presentation_voice_heard_all");
    }
    TSpeakingEffects effects(*m_voice);
    TFixedSeedRandom random(1);
    TGameControl game(effects, random);
    game.SetWinnableDeals(false);
    game.Board().CreateTiles(1);
    game.PlayDeal(4242);
    const QList<TSpan> spans = Record(
        [&] {
            while (game.Board().PresentCount() > 0) {
                const std::optional<TTilePair> pair = game.Board().FindMove();
                if (!pair) {
                    game.Shuffle();
                    continue;
                }
                for (const TTileNumber tile : {pair->First, pair->Second}) {
                    game.PressTile(tile);
                    QTest::qWait(PlayGapMs);
                }
            }
        },
        0);
    const QString heard = Describe(spans);
    QCOMPARE(effects.Spoken.size(), std::size_t(2 * 92));
    QVERIFY2(spans.size() == int(effects.Spoken.size()), qPrintable(heard));
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const double whole = WholeShare * ClipSoundLength(effects.Spoken[std::size_t(i)]);
        QVERIFY2(spans[i].Length() >= whole,
                 qPrintable(QStringLiteral("kana %1 under %2 s: ").arg(i).arg(whole) + heard));
    }
}

QTEST_MAIN(TestVoiceHeard)
#include "tst_voice_heard.moc"

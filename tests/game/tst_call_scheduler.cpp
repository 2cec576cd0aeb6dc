// The scheduler of Listen's calls: Leitner boxes replayed from the log, a
// kana missed in this game called again within it, the fixed tie rule and the
// discrimination trials.
#include <QTest>

#include "game/call_scheduler.h"
#include "game/look_alikes.h"

using TFaces = std::vector<int>;
using THistory = std::vector<TRecallRecord>;
Q_DECLARE_METATYPE(TFaces)
Q_DECLARE_METATYPE(THistory)

namespace {

std::vector<TCallCandidate> Candidates(const TFaces& faces)
{
    std::vector<TCallCandidate> candidates;
    for (const int face : faces) {
        candidates.push_back({face, false});
    }
    return candidates;
}

// Calls `count` times with the same candidates every time.
TFaces CallsOf(TCallScheduler& scheduler, const TFaces& faces, int count)
{
    TFaces calls;
    for (int call = 0; call < count; ++call) {
        calls.push_back(scheduler.Choose(Candidates(faces)).value_or(-1));
    }
    return calls;
}

} // namespace

class TestCallScheduler : public QObject {
    Q_OBJECT

private slots:
    void boxesReplayTheLog_data();
    void boxesReplayTheLog();
    void tiesGoToTheLeastRecentThenTheLowestFace();
    void missedKanaComesBackAfterTwoCalls_data();
    void missedKanaComesBackAfterTwoCalls();
    void dueKanaComeBeforeOnesNotDue();
    void everyFourthCallIsADiscriminationTrial();
    void noCandidateNoCall();
    void lookAlikesGoBothWays();
};

void TestCallScheduler::boxesReplayTheLog_data()
{
    QTest::addColumn<THistory>("history");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("overdue");
    // Face 4, today is day 20.
    QTest::newRow("never recalled") << THistory{} << 1 << 0;
    QTest::newRow("right once") << THistory{{4, 19, true}} << 2 << 0;
    QTest::newRow("right twice the same day") << THistory{{4, 19, true}, {4, 19, true}} << 2 << 0;
    QTest::newRow("right on four days")
        << THistory{{4, 16, true}, {4, 17, true}, {4, 18, true}, {4, 19, true}} << 5 << -7;
    QTest::newRow("a miss drops to box one")
        << THistory{{4, 16, true}, {4, 17, true}, {4, 19, false}} << 1 << 1;
    QTest::newRow("right after a miss the same day stays")
        << THistory{{4, 17, true}, {4, 18, false}, {4, 18, true}} << 1 << 2;
    QTest::newRow("other faces leave it alone") << THistory{{5, 19, true}, {3, 2, false}} << 1 << 0;
}

void TestCallScheduler::boxesReplayTheLog()
{
    QFETCH(THistory, history);
    QFETCH(int, box);
    QFETCH(int, overdue);
    TCallScheduler scheduler;
    scheduler.Load({20, history});
    QCOMPARE(scheduler.Box(4), box);
    QCOMPARE(scheduler.Overdue(4), std::int64_t{overdue});
}

void TestCallScheduler::tiesGoToTheLeastRecentThenTheLowestFace()
{
    TCallScheduler scheduler;
    scheduler.Load({5, {}});
    QCOMPARE(CallsOf(scheduler, {9, 2, 5}, 5), (TFaces{2, 5, 9, 2, 5}));
}

void TestCallScheduler::missedKanaComesBackAfterTwoCalls_data()
{
    QTest::addColumn<bool>("missed");
    QTest::addColumn<TFaces>("calls");
    QTest::newRow("missed") << true << TFaces{1, 2, 0, 3};
    // Recalled right, it is not due again before tomorrow.
    QTest::newRow("recalled") << false << TFaces{1, 2, 3, 1};
}

void TestCallScheduler::missedKanaComesBackAfterTwoCalls()
{
    QFETCH(bool, missed);
    QFETCH(TFaces, calls);
    TCallScheduler scheduler;
    scheduler.Load({5, {}});
    QCOMPARE(scheduler.Choose(Candidates({0, 1, 2, 3})), std::optional<int>(0));
    scheduler.Answered(0, !missed);
    QCOMPARE(CallsOf(scheduler, {0, 1, 2, 3}, 4), calls);
}

void TestCallScheduler::dueKanaComeBeforeOnesNotDue()
{
    TCallScheduler scheduler;
    // Face 2 was recalled on three days: box 4, due four days after day 9.
    scheduler.Load({10, {{2, 7, true}, {2, 8, true}, {2, 9, true}}});
    QCOMPARE(CallsOf(scheduler, {2, 30}, 3), (TFaces{30, 30, 30}));
    // With no other free pair it is called all the same.
    QCOMPARE(CallsOf(scheduler, {2}, 1), TFaces{2});
}

void TestCallScheduler::everyFourthCallIsADiscriminationTrial()
{
    TCallScheduler scheduler;
    scheduler.Load({5, {}});
    std::vector<TCallCandidate> candidates{{0, false}, {1, false}, {2, false},
                                           {3, false}, {4, false}, {35, true}};
    TFaces calls;
    for (int call = 0; call < 6; ++call) {
        calls.push_back(scheduler.Choose(candidates).value_or(-1));
    }
    // Unasked 3 would come before 35, but the fourth call is a trial.
    QCOMPARE(calls, (TFaces{0, 1, 2, 35, 3, 4}));
}

void TestCallScheduler::noCandidateNoCall()
{
    TCallScheduler scheduler;
    QCOMPARE(scheduler.Choose({}), std::nullopt);
    QCOMPARE(scheduler.Choose(Candidates({-1, FaceCount})), std::nullopt);
}

void TestCallScheduler::lookAlikesGoBothWays()
{
    constexpr int Nu = 35;
    constexpr int Me = 17;
    QVERIFY(IsLookAlike(Nu, Me) && IsLookAlike(Me, Nu));
    QVERIFY(!IsLookAlike(Nu, Nu) && !IsLookAlike(0, 1));
    QVERIFY(SameSound(3, 21) && SameSound(21, 3) && !SameSound(3, 13));
}

QTEST_GUILESS_MAIN(TestCallScheduler)
#include "tst_call_scheduler.moc"

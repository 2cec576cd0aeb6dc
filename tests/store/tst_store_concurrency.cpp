// The store shared by several copies of the game: concurrent writers, a
// reader beside a held write, a writer killed mid-transaction.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "score_players.h"
#include "store/reg_options.h"
#include "store/settings_keeper.h"
#include "store/store_error.h"
#include "store_error_check.h"
#include "store_fixture.h"

class TestStoreConcurrency : public QObject {
    Q_OBJECT

private slots:
    void init() { m_config = std::make_unique<TTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void ConcurrentWritersBothArrive();
    void EightWritersAndAReaderLoseNothing();
    void ReaderBesideAHeldWriteAnswersAtOnce_data();
    void ReaderBesideAHeldWriteAnswersAtOnce();
    void WriterBesideAHeldReadCommits();
    void KilledWriterLosesNothingCommitted();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestStoreConcurrency::ConcurrentWritersBothArrive()
{
    const QString database = QString::fromStdString(m_config->DatabasePath().string());
    std::array<QProcess, 2> writers;
    writers[0].start(STORE_WRITER, {database, "A", "15"});
    writers[1].start(STORE_WRITER, {database, "B", "15"});
    for (QProcess& writer : writers) {
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    }

    TRegOptions options;
    const QStringList players = PlayersInTable(options);
    QCOMPARE(players.size(), 30);
    for (const QString prefix : {"A", "B"}) {
        QStringList expected;
        for (int n = 1; n <= 15; ++n) {
            expected << prefix + QString::number(n);
        }
        QCOMPARE(players.filter(QRegularExpression("^" + prefix)), expected);
    }
}

// Eight processes add results for a few seconds while this one keeps reading
// the table: no call fails, and the table holds the newest results of each.
void TestStoreConcurrency::EightWritersAndAReaderLoseNothing()
{
    const QString database = QString::fromStdString(m_config->DatabasePath().string());
    TRegOptions options;
    options.AddScore("Z0", "0:00:01", 0, "Babel");
    std::array<QProcess, 8> writers;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i].start(STORE_WRITER, {database, QString(QChar('A' + int(i))), "0", "3"});
    }
    QStringList readErrors;
    int reads = 0;
    const auto running = [&writers] {
        bool any = false;
        for (QProcess& writer : writers) {
            if (writer.state() != QProcess::NotRunning && !writer.waitForFinished(5)) {
                any = true;
            }
        }
        return any;
    };
    while (running()) {
        try {
            QVERIFY(!PlayersInTable(options).isEmpty());
            ++reads;
        } catch (const TStoreError& error) {
            readErrors << QString::fromUtf8(error.what());
        }
    }
    QCOMPARE(readErrors, QStringList());
    QVERIFY(reads > 0);

    QMap<QString, int> lastCommitted;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        QProcess& writer = writers[i];
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
        const QStringList lines =
            QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        lastCommitted[QString(QChar('A' + int(i)))] = lines.last().toInt();
    }
    const QStringList players = PlayersInTable(options);
    QCOMPARE(players.size(), MaxScoreRecords);
    // The oldest drop out first, so what is left of each writer is an unbroken
    // run ending at the last result it committed.
    for (auto writer = lastCommitted.cbegin(); writer != lastCommitted.cend(); ++writer) {
        const QStringList own = players.filter(QRegularExpression("^" + writer.key()));
        for (int i = 0; i < own.size(); ++i) {
            QCOMPARE(own[i], writer.key() + QString::number(writer.value() - own.size() + 1 + i));
        }
    }
}

void TestStoreConcurrency::ReaderBesideAHeldWriteAnswersAtOnce_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scores") << "scores"
                            << "Ann";
    QTest::newRow("settings") << "settings"
                              << "0 1 6 1";
    QTest::newRow("defaults in place") << "defaults"
                                       << "in place";
    QTest::newRow("window placement") << "placement"
                                      << "800 600 1";
    QTest::newRow("every setting at start-up") << "start-up"
                                               << "0 7 1 1 800";
}

// Another program in the middle of writing neither delays nor fails a read.
void TestStoreConcurrency::ReaderBesideAHeldWriteAnswersAtOnce()
{
    QFETCH(QString, read);
    QFETCH(QString, expected);
    const std::map<QString, std::function<QString(TRegOptions&)>> reads{
        {"scores", [](TRegOptions& o) { return PlayersInTable(o).join(' '); }},
        {"settings",
         [](TRegOptions& o) {
             return QStringList{QString::number(o.ReadFace()), QString::number(o.ReadBackground()),
                                QString::number(o.ReadMapId()), QString::number(o.ReadHintSpeed())}
                 .join(' ');
         }},
        {"defaults", [](TRegOptions& o) { return o.EnsureDefaults() ? "written" : "in place"; }},
        {"placement",
         [](TRegOptions& o) {
             const std::optional<TWindowPlacement> placement = o.ReadWindowPlacement();
             return placement ? QStringLiteral("%1 %2 %3")
                                    .arg(placement->Width)
                                    .arg(placement->Height)
                                    .arg(placement->State)
                              : QStringLiteral("none");
         }},
        {"start-up",
         [](TRegOptions& o) {
             TSettingsKeeper keeper(o);
             const std::optional<std::string> told = keeper.Load();
             const TGameSettings& s = keeper.Settings();
             return told ? QString::fromStdString(*told)
                         : QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(s.FaceStyle)
                               .arg(s.MapNumber)
                               .arg(s.BackgroundIndex)
                               .arg(s.HintSpeed)
                               .arg(s.Placement ? s.Placement->Width : 0);
         }},
    };
    TRegOptions options;
    QVERIFY(options.EnsureDefaults());
    options.WriteSettings({{TSetting::Face, 0}, {TSetting::MapId, 6}});
    options.AddScore("Ann", "0:01:00", 1, "Babel");
    options.WriteWindowPlacement({800, 600, 1});
    TRawDatabase other(m_config->DatabasePath());
    other.Exec(R"(BEGIN IMMEDIATE; DELETE FROM "value";)");
    QElapsedTimer clock;
    clock.start();
    QString seen;
    QCOMPARE(ErrorOf([&] { seen = reads.at(read)(options); }), QString());
    QCOMPARE(seen, expected);
    // Loose on purpose: a read that waited would take the full ten seconds.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    other.Exec("ROLLBACK");
}

// Another program in the middle of reading does not stop a result being added.
void TestStoreConcurrency::WriterBesideAHeldReadCommits()
{
    TRegOptions options;
    options.AddScore("Ann", "0:01:00", 1, "Babel");
    TRawDatabase other(m_config->DatabasePath());
    other.Exec("BEGIN");
    QCOMPARE(other.Query(R"(SELECT count(*) FROM "value")"), QStringList{"1"});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(ErrorOf([&] { options.AddScore("Bob", "0:01:00", 1, "Babel"); }), QString());
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(other.Query(R"(SELECT count(*) FROM "value")"), QStringList{"1"});
    other.Exec("COMMIT");
    QCOMPARE(PlayersInTable(options), (QStringList{"Ann", "Bob"}));
}

void TestStoreConcurrency::KilledWriterLosesNothingCommitted()
{
    const QString database = QString::fromStdString(m_config->DatabasePath().string());
    QProcess writer;
    writer.start(STORE_WRITER, {database, "K", "0"});
    QStringList committed;
    while (committed.size() < 40 && writer.waitForReadyRead(30000)) {
        while (writer.canReadLine()) {
            committed << QString::fromLatin1(writer.readLine()).trimmed();
        }
    }
    writer.kill();
    QVERIFY(writer.waitForFinished(30000));
    committed +=
        QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(committed.size() >= 40);
    const int lastCommitted = committed.last().toInt();

    TRawDatabase db(m_config->DatabasePath());
    QCOMPARE(db.Query("PRAGMA integrity_check"), QStringList{"ok"});
    TRegOptions options;
    const QStringList players = PlayersInTable(options);
    QCOMPARE(players.size(), MaxScoreRecords);
    const int newest = players.last().mid(1).toInt();
    QVERIFY(newest == lastCommitted || newest == lastCommitted + 1);
    for (int i = 0; i < players.size(); ++i) {
        QCOMPARE(players[i], "K" + QString::number(newest - MaxScoreRecords + 1 + i));
    }
}

QTEST_GUILESS_MAIN(TestStoreConcurrency)
#include "tst_store_concurrency.moc"

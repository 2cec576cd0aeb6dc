// Faults around the store: unwritable place, foreign files, concurrent and killed writers.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "store/delimited.h"
#include "store/reg_options.h"
#include "store/store_error.h"
#include "store_fixture.h"

namespace {

struct TOperation {
    const char* Name;
    std::function<void(TRegOptions&)> Run;
};

const std::vector<TOperation>& AllOperations()
{
    static const std::vector<TOperation> operations{
        {"EnsureDefaults", [](TRegOptions& o) { o.EnsureDefaults(); }},
        {"ReadFace", [](TRegOptions& o) { o.ReadFace(); }},
        {"WriteFace", [](TRegOptions& o) { o.WriteFace(1); }},
        {"ReadBackground", [](TRegOptions& o) { o.ReadBackground(); }},
        {"WriteBackground", [](TRegOptions& o) { o.WriteBackground(1); }},
        {"ReadMapId", [](TRegOptions& o) { o.ReadMapId(); }},
        {"WriteMapId", [](TRegOptions& o) { o.WriteMapId(1); }},
        {"ReadHintSpeed", [](TRegOptions& o) { o.ReadHintSpeed(); }},
        {"WriteHintSpeed", [](TRegOptions& o) { o.WriteHintSpeed(1); }},
        {"AddScore", [](TRegOptions& o) { o.AddScore("Ann", "0:01:00", 1, "Babel"); }},
        {"ReadScore", [](TRegOptions& o) { o.ReadScore(1); }},
    };
    return operations;
}

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TStoreError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QStringList PlayersInTable(TRegOptions& options)
{
    QStringList players;
    for (int n = 1; n <= 255; ++n) {
        const auto record = options.ReadScore(static_cast<std::uint8_t>(n));
        if (!record) {
            break;
        }
        players << QString::fromStdString(
            SplitDelimited(*record, ScoreSeparator, ScoreQuote).at(1));
    }
    return players;
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { m_config = std::make_unique<TTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void UnwritablePlaceRaisesStoreErrors_data();
    void UnwritablePlaceRaisesStoreErrors();
    void ForeignFileIsLeftUnchanged_data();
    void ForeignFileIsLeftUnchanged();
    void ConcurrentWritersBothArrive();
    void KilledWriterLosesNothingCommitted();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestStoreFaults::UnwritablePlaceRaisesStoreErrors_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("kind");
    QTest::newRow("file where the folder goes") << "velumi"
                                                << "file";
    QTest::newRow("folder where the database goes") << "velumi/registry.sqlite3"
                                                    << "folder";
    QTest::newRow("file below a file") << "velumi"
                                       << "file below";
}

// No setting silently falls back: every read says it failed.
void TestStoreFaults::UnwritablePlaceRaisesStoreErrors()
{
    QFETCH(QString, blocker);
    QFETCH(QString, kind);
    const QString path = QString::fromStdString(m_config->Root().string()) + "/" + blocker;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("occupied");
    }
    if (kind == "file below") {
        qputenv("XDG_CONFIG_HOME", (path + "/below").toLocal8Bit());
    }

    TRegOptions options;
    QCOMPARE(ErrorOf([&] { options.ReadFace(); }), "Failed to get data for 'face'");
    QCOMPARE(ErrorOf([&] { options.ReadBackground(); }), "Failed to get data for 'bgd'");
    QCOMPARE(ErrorOf([&] { options.ReadMapId(); }), "Failed to get data for 'mapId'");
    QCOMPARE(ErrorOf([&] { options.ReadHintSpeed(); }), "Failed to get data for 'hintSpeed'");
    QCOMPARE(options.ReadScore(1), std::nullopt);
    QCOMPARE(ErrorOf([&] { options.WriteFace(1); }), "Failed to set data for 'face'");
    QCOMPARE(ErrorOf([&] { options.WriteBackground(1); }), "Failed to set data for 'bgd'");
    QCOMPARE(ErrorOf([&] { options.WriteMapId(1); }), "Failed to set data for 'mapId'");
    QCOMPARE(ErrorOf([&] { options.WriteHintSpeed(1); }), "Failed to set data for 'hintSpeed'");
    QCOMPARE(ErrorOf([&] { options.EnsureDefaults(); }), "Failed to set data for 'face'");
    QCOMPARE(ErrorOf([&] {
                 options.WriteSettings({{TSetting::MapId, 1}, {TSetting::HintSpeed, 1}});
             }),
             "Failed to set data for 'mapId'");
    QCOMPARE(ErrorOf([&] { options.AddScore("Ann", "0:01:00", 1, "Babel"); }),
             "Failed to set data for '1'");
}

void TestStoreFaults::ForeignFileIsLeftUnchanged_data()
{
    QTest::addColumn<QByteArray>("sql");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text file") << QByteArray() << QByteArray("not a database\n").repeated(200);
    QTest::newRow("short binary file") << QByteArray() << QByteArray("\x00\x01\x02 SQLite", 10);
    QTest::newRow("other tables") << QByteArray("CREATE TABLE settings(face, bgd);"
                                                "INSERT INTO settings VALUES(1, 2);")
                                  << QByteArray();
    QTest::newRow("tables of other shape")
        << QByteArray(R"(CREATE TABLE "key"(id INTEGER); CREATE TABLE "value"(x);)")
        << QByteArray();
}

void TestStoreFaults::ForeignFileIsLeftUnchanged()
{
    QFETCH(QByteArray, sql);
    QFETCH(QByteArray, bytes);
    const std::filesystem::path file = m_config->DatabasePath();
    if (sql.isEmpty()) {
        std::filesystem::create_directories(file.parent_path());
        QFile out(QString::fromStdString(file.string()));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    } else {
        TRawDatabase(file).Exec(sql.toStdString());
    }
    const QByteArray before = FileBytes(file);

    for (const TOperation& operation : AllOperations()) {
        TRegOptions options;
        const QString error = ErrorOf([&] { operation.Run(options); });
        QVERIFY2(error.contains(QString::fromStdString(file.string())), operation.Name);
        QVERIFY2(error.contains("not a Velumi settings database"), qPrintable(error));
    }
    QCOMPARE(FileBytes(file), before);
    QCOMPARE(QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files),
             QStringList{"registry.sqlite3"});
}

void TestStoreFaults::ConcurrentWritersBothArrive()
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

void TestStoreFaults::KilledWriterLosesNothingCommitted()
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

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"

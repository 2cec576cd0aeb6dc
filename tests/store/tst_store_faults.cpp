// Faults around the store: unwritable place, foreign files, concurrent and killed writers.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "store/delimited.h"
#include "store/reg_options.h"
#include "store/store_error.h"
#include "store_error_check.h"
#include "store_fixture.h"
#include "tests/permission_override.h"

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
    void EightWritersAndAReaderLoseNothing();
    void ReaderBesideAHeldWriteAnswersAtOnce_data();
    void ReaderBesideAHeldWriteAnswersAtOnce();
    void WriterBesideAHeldReadCommits();
    void ScoresRaiseWhenTheStoreCannotBeOpened_data();
    void ScoresRaiseWhenTheStoreCannotBeOpened();
    void ReadOnlyStoreStillReads_data();
    void ReadOnlyStoreStillReads();
    void KilledWriterLosesNothingCommitted();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestStoreFaults::UnwritablePlaceRaisesStoreErrors_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("scoresRaise");
    QTest::newRow("file where the folder goes") << "velumi"
                                                << "file" << false;
    QTest::newRow("folder where the database goes") << "velumi/registry.sqlite3"
                                                    << "folder" << true;
    QTest::newRow("file below a file") << "velumi"
                                       << "file below" << false;
}

// No setting silently falls back: every read says it failed.
void TestStoreFaults::UnwritablePlaceRaisesStoreErrors()
{
    QFETCH(QString, blocker);
    QFETCH(QString, kind);
    QFETCH(bool, scoresRaise);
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
    const std::filesystem::path file = options.DatabasePath();
    CompareStoreError(ErrorOf([&] { options.ReadFace(); }), "Failed to get data for 'face'", file);
    CompareStoreError(ErrorOf([&] { options.ReadBackground(); }), "Failed to get data for 'bgd'",
                      file);
    CompareStoreError(ErrorOf([&] { options.ReadMapId(); }), "Failed to get data for 'mapId'",
                      file);
    CompareStoreError(ErrorOf([&] { options.ReadHintSpeed(); }),
                      "Failed to get data for 'hintSpeed'", file);
    // Nothing there and no place for it is a first start; a database that is
    // there but cannot be opened is a fault.
    if (scoresRaise) {
        CompareStoreError(ErrorOf([&] { options.ReadScore(1); }), "Failed to get data for '1'",
                          file);
    } else {
        QCOMPARE(options.ReadScore(1), std::nullopt);
    }
    CompareStoreError(ErrorOf([&] { options.WriteFace(1); }), "Failed to set data for 'face'",
                      file);
    CompareStoreError(ErrorOf([&] { options.WriteBackground(1); }), "Failed to set data for 'bgd'",
                      file);
    CompareStoreError(ErrorOf([&] { options.WriteMapId(1); }), "Failed to set data for 'mapId'",
                      file);
    CompareStoreError(ErrorOf([&] { options.WriteHintSpeed(1); }),
                      "Failed to set data for 'hintSpeed'", file);
    CompareStoreError(ErrorOf([&] { options.EnsureDefaults(); }), "Failed to set data for 'face'",
                      file);
    CompareStoreError(ErrorOf([&] {
                          options.WriteSettings({{TSetting::MapId, 1}, {TSetting::HintSpeed, 1}});
                      }),
                      "Failed to set data for 'mapId'", file);
    CompareStoreError(ErrorOf([&] { options.AddScore("Ann", "0:01:00", 1, "Babel"); }),
                      "Failed to set data for '1'", file);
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

// Eight processes add results for a few seconds while this one keeps reading
// the table: no call fails, and the table holds the newest results of each.
void TestStoreFaults::EightWritersAndAReaderLoseNothing()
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

void TestStoreFaults::ReaderBesideAHeldWriteAnswersAtOnce_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scores") << "scores"
                            << "Ann";
    QTest::newRow("settings") << "settings"
                              << "0 1 6 1";
    QTest::newRow("defaults in place") << "defaults"
                                       << "in place";
}

// Another program in the middle of writing neither delays nor fails a read.
void TestStoreFaults::ReaderBesideAHeldWriteAnswersAtOnce()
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
    };
    TRegOptions options;
    QVERIFY(options.EnsureDefaults());
    options.WriteSettings({{TSetting::Face, 0}, {TSetting::MapId, 6}});
    options.AddScore("Ann", "0:01:00", 1, "Babel");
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
void TestStoreFaults::WriterBesideAHeldReadCommits()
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

void TestStoreFaults::ScoresRaiseWhenTheStoreCannotBeOpened_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("database replaced by a folder") << "registry.sqlite3";
    QTest::newRow("log replaced by a folder") << "registry.sqlite3-wal";
}

// A store that worked and can no longer be opened is a fault, not an empty table.
void TestStoreFaults::ScoresRaiseWhenTheStoreCannotBeOpened()
{
    QFETCH(QString, folder);
    TRegOptions options;
    options.AddScore("Ann", "0:01:00", 1, "Babel");
    const std::filesystem::path file = m_config->DatabasePath();
    const std::filesystem::path blocked = file.parent_path() / folder.toStdString();
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    CompareStoreError(ErrorOf([&] { options.ReadScore(1); }), "Failed to get data for '1'", file);
}

void TestStoreFaults::ReadOnlyStoreStillReads_data()
{
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("read-only file") << true << false;
    QTest::newRow("read-only folder") << false << true;
    QTest::newRow("both") << true << true;
}

void TestStoreFaults::ReadOnlyStoreStillReads()
{
    QFETCH(bool, fileReadOnly);
    QFETCH(bool, folderReadOnly);
    TRegOptions options;
    options.AddScore("Ann", "0:01:00", 1, "Babel");
    const QString file = QString::fromStdString(options.DatabasePath().string());
    const QString folder = QString::fromStdString(options.DatabasePath().parent_path().string());
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const auto writable = readOnly | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(file, fileReadOnly ? QFile::ReadOwner : writable));
    QVERIFY(QFile::setPermissions(folder, folderReadOnly ? readOnly : writable));
    QStringList players;
    QString addError;
    {
        const TWithoutPermissionOverride noOverride;
        QVERIFY(noOverride.Holds());
        players = PlayersInTable(options);
        addError = ErrorOf([&] { options.AddScore("Bob", "0:01:00", 1, "Babel"); });
    }
    QVERIFY(QFile::setPermissions(folder, writable));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(players, QStringList{"Ann"});
    // Which value fails first depends on where the write is refused.
    QVERIFY2(addError.startsWith("Failed to set data for '"), qPrintable(addError));
    QVERIFY2(addError.contains("\n'" + file + "': "), qPrintable(addError));
    QCOMPARE(PlayersInTable(options), QStringList{"Ann"});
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

// Faults around the store: unwritable place, foreign files, a store that cannot be opened.
#include <QDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "score_players.h"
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
    void TruncatedFileIsCalledDamaged();
    void ScoresRaiseWhenTheStoreCannotBeOpened_data();
    void ScoresRaiseWhenTheStoreCannotBeOpened();
    void ReadOnlyStoreStillReads_data();
    void ReadOnlyStoreStillReads();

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

// A store cut short (a disk that failed, a copy broken off) is called damaged,
// not foreign, and left as it is.
void TestStoreFaults::TruncatedFileIsCalledDamaged()
{
    const std::filesystem::path file = m_config->DatabasePath();
    {
        TRegOptions options;
        QVERIFY(options.EnsureDefaults());
        for (int i = 0; i < MaxScoreRecords; ++i) {
            options.AddScore(std::string(200, char('A' + i % 26)), "0:01:00", 1, "Babel");
        }
    }
    QVERIFY(std::filesystem::file_size(file) > 3 * 4096);
    std::filesystem::resize_file(file, 4096);
    const QByteArray before = FileBytes(file);
    for (const TOperation& operation : AllOperations()) {
        TRegOptions options;
        const QString error = ErrorOf([&] { operation.Run(options); });
        QVERIFY2(error.contains("it is damaged"),
                 qPrintable(QString(operation.Name) + ": " + error));
        QVERIFY2(!error.contains("not a Velumi settings database"), qPrintable(error));
    }
    QCOMPARE(FileBytes(file), before);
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

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"

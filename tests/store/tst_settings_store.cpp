// The four settings: defaults, reading, writing and values changed by hand.
#include <QTest>
#include <map>
#include <memory>

#include "store/reg_options.h"
#include "store/store_error.h"
#include "store_error_check.h"
#include "store_fixture.h"

namespace {

// Counts every insert and update of a value, to see how often the store writes.
void AddWriteCounter(TRawDatabase& db)
{
    db.Exec(R"(CREATE TABLE writes(name TEXT);
               CREATE TRIGGER count_insert AFTER INSERT ON "value"
                   BEGIN INSERT INTO writes VALUES(NEW.name); END;
               CREATE TRIGGER count_update AFTER UPDATE ON "value"
                   BEGIN INSERT INTO writes VALUES(NEW.name); END;)");
}

QStringList Settings(TRawDatabase& db)
{
    return db.Query(R"(SELECT name, type, data FROM "value" WHERE "key" = 'Software\velumi'
                       ORDER BY rowid)");
}

const QStringList DefaultRows{"face|4|1",     "bgd|4|1",    "mapId|4|0",  "hintSpeed|4|1",
                              "winnable|4|1", "speech|4|1", "romaji|4|2", "learnMode|4|0"};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init() { m_config = std::make_unique<TTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void UsesConfigFolder_data();
    void UsesConfigFolder();
    void EnsureDefaultsCreatesKeyOnce();
    void EnsureDefaultsResetsKeyWithThreeValues();
    void EnsureDefaultsLeavesFourForeignValues();
    void EnsureDefaultsIgnoresScoreValues();
    void ReadOfEmptyKeyRaises();
    void ReadWithoutKeyCreatesKeyThenRaises();
    void ReadsLowByte_data();
    void ReadsLowByte();
    void ReadOfOtherKindRaises_data();
    void ReadOfOtherKindRaises();
    void WritesAndReadsEverySetting_data();
    void WritesAndReadsEverySetting();
    void InstancesAgree();
    void SchemaDefaultsAreInRange();
    void WriteSettingsStoresAllInOneTransaction();
    void WriteSettingsFailingMidwayChangesNothing();
    void StoreThatCannotBeOpenedNamesFileAndReason_data();
    void StoreThatCannotBeOpenedNamesFileAndReason();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestSettingsStore::UsesConfigFolder_data()
{
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QString>("expectedBelowHome");
    QTest::newRow("set") << QByteArray("/tmp/velumi-xdg-test") << QString();
    QTest::newRow("empty") << QByteArray() << QString(".config");
    QTest::newRow("relative") << QByteArray("relative/config") << QString(".config");
}

void TestSettingsStore::UsesConfigFolder()
{
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expectedBelowHome);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/tmp/velumi-home-test");
    qputenv("XDG_CONFIG_HOME", xdgConfigHome);
    const std::filesystem::path path = TRegOptions().DatabasePath();
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldXdg);

    const std::filesystem::path base = expectedBelowHome.isEmpty()
                                           ? std::filesystem::path(xdgConfigHome.toStdString())
                                           : std::filesystem::path("/tmp/velumi-home-test/.config");
    QCOMPARE(QString::fromStdString(path.string()),
             QString::fromStdString((base / "velumi" / "registry.sqlite3").string()));
}

void TestSettingsStore::EnsureDefaultsCreatesKeyOnce()
{
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    AddWriteCounter(db);

    QVERIFY(TRegOptions().EnsureDefaults());
    QCOMPARE(Settings(db), DefaultRows);
    QCOMPARE(db.Query(R"(SELECT path FROM "key" ORDER BY path)"),
             QStringList({"Software", "Software\\velumi"}));
    QCOMPARE(db.Query("SELECT name FROM writes"),
             QStringList({"face", "bgd", "mapId", "hintSpeed", "winnable", "speech", "romaji",
                          "learnMode"}));

    QVERIFY(!TRegOptions().EnsureDefaults());
    QCOMPARE(db.Query("SELECT count(*) FROM writes"), QStringList{"8"});
}

void TestSettingsStore::EnsureDefaultsResetsKeyWithThreeValues()
{
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    db.SetValue(SettingsKey, "face", 4, "0");
    db.SetValue(SettingsKey, "bgd", 4, "4");
    db.SetValue(SettingsKey, "mapId", 4, "2");

    QVERIFY(TRegOptions().EnsureDefaults());
    QCOMPARE(Settings(db), DefaultRows);
}

void TestSettingsStore::EnsureDefaultsLeavesFourForeignValues()
{
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    for (const char* name : {"a", "b", "c", "d"}) {
        db.SetValue(SettingsKey, name, 4, "9");
    }
    AddWriteCounter(db);

    TRegOptions options;
    QVERIFY(!options.EnsureDefaults());
    // Only the settings added after the first four are written.
    QCOMPARE(db.Query("SELECT count(*) FROM writes"), QStringList{"4"});
    QCOMPARE(options.Read(TSetting::Winnable), 1U);
    QCOMPARE(options.Read(TSetting::Speech), 1U);
    QCOMPARE(options.Read(TSetting::Romaji), 2U);
    QCOMPARE(options.Read(TSetting::LearnMode), 0U);
    QVERIFY_THROWS_EXCEPTION(TStoreError, options.ReadFace());
    try {
        options.ReadFace();
    } catch (const TStoreError& error) {
        QCOMPARE(QString(error.what()), "Failed to get data for 'face'");
    }
}

void TestSettingsStore::EnsureDefaultsIgnoresScoreValues()
{
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    db.CreateKey(ScoresKey);
    db.SetValue(SettingsKey, "face", 4, "0");
    for (const char* name : {"1", "2", "3", "4"}) {
        db.SetValue(ScoresKey, name, 1, "'r'");
    }
    QVERIFY(TRegOptions().EnsureDefaults());
    QCOMPARE(Settings(db), DefaultRows);
}

void TestSettingsStore::ReadOfEmptyKeyRaises()
{
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    try {
        TRegOptions().ReadFace();
        QFAIL("no error raised");
    } catch (const TStoreError& error) {
        QCOMPARE(QString(error.what()), "Failed to get data for 'face'");
    }
}

void TestSettingsStore::ReadWithoutKeyCreatesKeyThenRaises()
{
    QVERIFY(!std::filesystem::exists(m_config->DatabasePath()));
    try {
        TRegOptions().ReadFace();
        QFAIL("no error raised");
    } catch (const TStoreError& error) {
        QCOMPARE(QString(error.what()), "Failed to get data for 'face'");
    }
    TRawDatabase db(m_config->DatabasePath());
    QCOMPARE(db.Query(R"(SELECT path FROM "key" ORDER BY path)"),
             QStringList({"Software", "Software\\velumi"}));
    QCOMPARE(db.Query(R"(SELECT count(*) FROM "value")"), QStringList{"0"});
}

void TestSettingsStore::ReadsLowByte_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("300") << "300" << 44;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("minus one") << "-1" << 255;
    QTest::newRow("all bits unsigned") << "4294967295" << 255;
    QTest::newRow("0x1234") << "4660" << 0x34;
}

void TestSettingsStore::ReadsLowByte()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    db.SetValue(SettingsKey, "bgd", 4, stored.toStdString());
    QCOMPARE(int(TRegOptions().ReadBackground()), expected);
}

void TestSettingsStore::ReadOfOtherKindRaises_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("string") << 1 << "'1'"
                            << "Invalid data type for 'face'";
    QTest::newRow("expandable string") << 2 << "'1'"
                                       << "Invalid data type for 'face'";
    QTest::newRow("big-endian kind") << 5 << "1"
                                     << "Invalid data type for 'face'";
    QTest::newRow("more than 32 bits") << 4 << "4294967296"
                                       << "Failed to get data for 'face'";
    QTest::newRow("below 32 bits") << 4 << "-2147483649"
                                   << "Failed to get data for 'face'";
    QTest::newRow("text data") << 4 << "'abc'"
                               << "Failed to get data for 'face'";
    QTest::newRow("no data") << 4 << "NULL"
                             << "Failed to get data for 'face'";
}

void TestSettingsStore::ReadOfOtherKindRaises()
{
    QFETCH(int, type);
    QFETCH(QString, data);
    QFETCH(QString, message);
    TRawDatabase db(m_config->DatabasePath());
    db.CreateSchema();
    db.CreateKey(SettingsKey);
    db.SetValue(SettingsKey, "face", type, data.toStdString());
    try {
        TRegOptions().ReadFace();
        QFAIL("no error raised");
    } catch (const TStoreError& error) {
        QCOMPARE(QString(error.what()), message);
    }
}

void TestSettingsStore::WritesAndReadsEverySetting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    for (const char* name : {"face", "bgd", "mapId", "hintSpeed"}) {
        for (const int value : {0, 2, 200, 255}) {
            QTest::addRow("%s %d", name, value) << QString(name) << value;
        }
    }
}

void TestSettingsStore::WritesAndReadsEverySetting()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    using TWrite = void (TRegOptions::*)(std::uint8_t);
    using TRead = std::uint8_t (TRegOptions::*)();
    const std::map<QString, std::pair<TWrite, TRead>> accessors{
        {"face", {&TRegOptions::WriteFace, &TRegOptions::ReadFace}},
        {"bgd", {&TRegOptions::WriteBackground, &TRegOptions::ReadBackground}},
        {"mapId", {&TRegOptions::WriteMapId, &TRegOptions::ReadMapId}},
        {"hintSpeed", {&TRegOptions::WriteHintSpeed, &TRegOptions::ReadHintSpeed}}};
    const auto [write, read] = accessors.at(name);

    TRegOptions writer;
    (writer.*write)(static_cast<std::uint8_t>(value));
    TRegOptions reader;
    QCOMPARE(int((reader.*read)()), value);
    TRawDatabase db(m_config->DatabasePath());
    QCOMPARE(Settings(db), QStringList{name + "|4|" + QString::number(value)});
}

void TestSettingsStore::InstancesAgree()
{
    TRegOptions first;
    TRegOptions second;
    QVERIFY(first.EnsureDefaults());
    second.WriteMapId(6);
    QCOMPARE(int(first.ReadMapId()), 6);
    first.WriteMapId(3);
    QCOMPARE(int(second.ReadMapId()), 3);
    QVERIFY(!second.EnsureDefaults());
}

void TestSettingsStore::SchemaDefaultsAreInRange()
{
    for (const TSettingRow& row : SettingSchema) {
        QVERIFY2(row.Min <= row.Default && row.Default <= row.Max, row.Name);
        QCOMPARE(SettingRowOf(row.Setting).Name, row.Name);
    }
}

void TestSettingsStore::WriteSettingsStoresAllInOneTransaction()
{
    TRegOptions options;
    QVERIFY(options.EnsureDefaults());
    TRawDatabase db(m_config->DatabasePath());
    db.Exec(R"(CREATE TABLE commits(n INTEGER);
               CREATE TRIGGER count_face AFTER UPDATE ON "value" WHEN NEW.name = 'face'
                   BEGIN INSERT INTO commits VALUES(1); END;)");
    options.WriteSettings({{TSetting::Face, 0},
                           {TSetting::Background, 5},
                           {TSetting::MapId, 6},
                           {TSetting::HintSpeed, 2}});
    QCOMPARE(Settings(db),
             (QStringList{"face|4|0", "bgd|4|5", "mapId|4|6", "hintSpeed|4|2", "winnable|4|1",
                          "speech|4|1", "romaji|4|2", "learnMode|4|0"}));
    QCOMPARE(db.Query("SELECT count(*) FROM commits"), QStringList{"1"});
}

// A write that fails after face and bgd went through leaves all four as they were.
void TestSettingsStore::WriteSettingsFailingMidwayChangesNothing()
{
    TRegOptions options;
    QVERIFY(options.EnsureDefaults());
    TRawDatabase db(m_config->DatabasePath());
    db.Exec(R"(CREATE TRIGGER refuse_map BEFORE UPDATE ON "value" WHEN NEW.name = 'mapId'
                   BEGIN SELECT RAISE(ABORT, 'refused'); END;)");
    const QString message = ErrorOf([&] {
        options.WriteSettings({{TSetting::Face, 0},
                               {TSetting::Background, 5},
                               {TSetting::MapId, 6},
                               {TSetting::HintSpeed, 2}});
    });
    CompareStoreError(message, "Failed to set data for 'mapId'", m_config->DatabasePath());
    QVERIFY2(message.endsWith(": refused"), qPrintable(message));
    QCOMPARE(Settings(db), DefaultRows);
}

void TestSettingsStore::StoreThatCannotBeOpenedNamesFileAndReason_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("database replaced by a folder") << "velumi/registry.sqlite3" << true;
    QTest::newRow("log replaced by a folder") << "velumi/registry.sqlite3-wal" << true;
    QTest::newRow("file where the folder goes") << "velumi" << false;
}

// Settings that worked and whose file can no longer be opened: each operation
// raises its own text, then the file and why.
void TestSettingsStore::StoreThatCannotBeOpenedNamesFileAndReason()
{
    QFETCH(QString, blocked);
    QFETCH(bool, asFolder);
    TRegOptions options;
    QVERIFY(options.EnsureDefaults());
    const std::filesystem::path place = m_config->Root() / blocked.toStdString();
    std::filesystem::remove_all(place);
    if (asFolder) {
        QVERIFY(std::filesystem::create_directory(place));
    } else {
        QFile file(QString::fromStdString(place.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::filesystem::path file = options.DatabasePath();
    CompareStoreError(ErrorOf([&] { options.EnsureDefaults(); }), "Failed to set data for 'face'",
                      file);
    CompareStoreError(ErrorOf([&] { options.ReadBackground(); }), "Failed to get data for 'bgd'",
                      file);
    CompareStoreError(ErrorOf([&] { options.Read(TSetting::HintSpeed); }),
                      "Failed to get data for 'hintSpeed'", file);
    CompareStoreError(ErrorOf([&] { options.WriteMapId(2); }), "Failed to set data for 'mapId'",
                      file);
    CompareStoreError(ErrorOf([&] {
                          options.WriteSettings({{TSetting::Background, 2}, {TSetting::Face, 0}});
                      }),
                      "Failed to set data for 'bgd'", file);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"

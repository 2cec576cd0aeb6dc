// The kana progress store: counting, ordering, reset, refused faces, living in
// one file with the settings and scores, and foreign or damaged progress tables.
#include <QTest>
#include <functional>
#include <memory>

#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "store/store_error.h"
#include "store_error_check.h"
#include "store_fixture.h"

namespace {

// Every row of the settings and scores, as a user's database tool shows them.
QStringList RegistryRows(const std::filesystem::path& file)
{
    TRawDatabase raw(file);
    return raw.Query(R"(SELECT 'key', path FROM "key" ORDER BY rowid)") +
           raw.Query(R"(SELECT * FROM "value" ORDER BY rowid)") +
           raw.Query(R"(SELECT name, sql FROM sqlite_schema WHERE tbl_name IN ('key', 'value'))");
}

void WriteSettingsAndScore(const std::filesystem::path& file)
{
    TRegOptions options(file);
    options.EnsureDefaults();
    options.WriteFace(0);
    options.AddScore("Ann", "0:01:00", 1, "Babel");
}

struct TOperation {
    const char* Name;
    std::function<void(TKanaProgress&)> Run;
};

const std::vector<TOperation>& AllOperations()
{
    static const std::vector<TOperation> operations{
        {"AddMatched", [](TKanaProgress& p) { p.AddMatched(1); }},
        {"AddHinted", [](TKanaProgress& p) { p.AddHinted(1); }},
        {"AddConfusion", [](TKanaProgress& p) { p.AddConfusion(1, 2); }},
        {"ReadAll", [](TKanaProgress& p) { p.ReadAll(); }},
        {"MostConfused", [](TKanaProgress& p) { p.MostConfused(5); }},
        {"Reset", [](TKanaProgress& p) { p.Reset(); }},
    };
    return operations;
}

} // namespace

class TstKanaProgress : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<TTestConfig>();
        std::filesystem::create_directories(File().parent_path());
    }
    void cleanup() { m_config.reset(); }

    void CountsEachEventOnItsFace();
    void ConfusionKeepsTheLowerFaceFirst_data();
    void ConfusionKeepsTheLowerFaceFirst();
    void MostConfusedComeFirst();
    void RefusesFacesOutsideTheTable_data();
    void RefusesFacesOutsideTheTable();
    void ResetEmptiesBothTables();
    void ReadingCreatesNothing();
    void LivesBesideSettings_data();
    void LivesBesideSettings();
    void SettingsRefuseOtherTablesStill();
    void ForeignTableIsLeftUnchanged_data();
    void ForeignTableIsLeftUnchanged();
    void DamagedCountIsReported_data();
    void DamagedCountIsReported();
    void NotADatabaseIsReported();

private:
    std::filesystem::path File() const { return m_config->DatabasePath(); }
    std::unique_ptr<TTestConfig> m_config;
};

void TstKanaProgress::CountsEachEventOnItsFace()
{
    TKanaProgress progress(File());
    QVERIFY(progress.AddMatched(3));
    QVERIFY(progress.AddMatched(3));
    QVERIFY(progress.AddHinted(3));
    QVERIFY(progress.AddHinted(45));
    QVERIFY(progress.AddConfusion(35, 17));
    QVERIFY(progress.AddConfusion(0, 35));

    std::array<TKanaCounts, KanaFaceCount> expected{};
    expected[3] = {2, 0, 1};
    expected[45] = {0, 0, 1};
    expected[17] = {0, 1, 0};
    expected[35] = {0, 2, 0};
    expected[0] = {0, 1, 0};
    QCOMPARE(progress.ReadAll(), expected);
    QCOMPARE(TKanaProgress(File()).ReadAll(), expected);
    QCOMPARE(TRawDatabase(File()).Query("SELECT sum(matched) FROM kana_progress"),
             QStringList{"2"});
}

void TstKanaProgress::ConfusionKeepsTheLowerFaceFirst_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("in order") << 17 << 35;
    QTest::newRow("reversed") << 35 << 17;
}

void TstKanaProgress::ConfusionKeepsTheLowerFaceFirst()
{
    QFETCH(int, first);
    QFETCH(int, second);
    TKanaProgress progress(File());
    QVERIFY(progress.AddConfusion(first, second));
    QVERIFY(progress.AddConfusion(second, first));
    QCOMPARE(TRawDatabase(File()).Query("SELECT * FROM kana_confusion"), QStringList{"17|35|2"});
    QCOMPARE(progress.MostConfused(10), (std::vector<TConfusedPair>{{17, 35, 2}}));
}

void TstKanaProgress::MostConfusedComeFirst()
{
    TKanaProgress progress(File());
    const std::vector<std::array<int, 3>> events{
        {4, 5, 1}, {20, 2, 3}, {9, 31, 2}, {7, 6, 3}, {44, 45, 1}};
    for (const auto& [a, b, times] : events) {
        for (int i = 0; i < times; ++i) {
            progress.AddConfusion(a, b);
        }
    }
    const std::vector<TConfusedPair> all{{2, 20, 3}, {6, 7, 3}, {9, 31, 2}, {4, 5, 1}, {44, 45, 1}};
    QCOMPARE(progress.MostConfused(10), all);
    QCOMPARE(progress.MostConfused(3), std::vector<TConfusedPair>(all.begin(), all.begin() + 3));
    QVERIFY(progress.MostConfused(0).empty());
    QVERIFY(progress.MostConfused(-1).empty());
    QCOMPARE(progress.ReadAll()[7].Confused, 3);
    QCOMPARE(progress.ReadAll()[45].Confused, 1);
}

void TstKanaProgress::RefusesFacesOutsideTheTable_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("matched -1") << "matched" << -1 << 0;
    QTest::newRow("matched 46") << "matched" << 46 << 0;
    QTest::newRow("hinted -1") << "hinted" << -1 << 0;
    QTest::newRow("hinted 46") << "hinted" << 46 << 0;
    QTest::newRow("confusion with itself") << "confusion" << 5 << 5;
    QTest::newRow("confusion with -1") << "confusion" << -1 << 3;
    QTest::newRow("confusion with 46") << "confusion" << 3 << 46;
}

void TstKanaProgress::RefusesFacesOutsideTheTable()
{
    QFETCH(QString, event);
    QFETCH(int, first);
    QFETCH(int, second);
    TKanaProgress progress(File());
    progress.AddMatched(10);
    bool stored = true;
    if (event == "matched") {
        stored = progress.AddMatched(first);
    } else if (event == "hinted") {
        stored = progress.AddHinted(first);
    } else {
        stored = progress.AddConfusion(first, second);
    }
    QVERIFY(!stored);
    TRawDatabase raw(File());
    QCOMPARE(raw.Query("SELECT * FROM kana_progress"), QStringList{"10|1|0|0"});
    QVERIFY(raw.Query("SELECT * FROM kana_confusion").isEmpty());
}

void TstKanaProgress::ResetEmptiesBothTables()
{
    WriteSettingsAndScore(File());
    const QStringList settings = RegistryRows(File());
    TKanaProgress progress(File());
    progress.AddMatched(1);
    progress.AddHinted(2);
    progress.AddConfusion(3, 4);
    progress.Reset();
    QCOMPARE(progress.ReadAll(), (std::array<TKanaCounts, KanaFaceCount>{}));
    QVERIFY(progress.MostConfused(5).empty());
    TRawDatabase raw(File());
    QCOMPARE(raw.Query("SELECT count(*) FROM kana_progress, kana_confusion"), QStringList{"0"});
    QCOMPARE(RegistryRows(File()), settings);
    progress.AddMatched(1);
    QCOMPARE(progress.ReadAll()[1].Matched, 1);
}

void TstKanaProgress::ReadingCreatesNothing()
{
    TKanaProgress progress(File());
    QCOMPARE(progress.ReadAll(), (std::array<TKanaCounts, KanaFaceCount>{}));
    QVERIFY(progress.MostConfused(5).empty());
    QVERIFY(!std::filesystem::exists(File()));

    WriteSettingsAndScore(File());
    QCOMPARE(progress.ReadAll(), (std::array<TKanaCounts, KanaFaceCount>{}));
    QVERIFY(TRawDatabase(File())
                .Query("SELECT name FROM sqlite_schema WHERE name LIKE 'kana%'")
                .isEmpty());
}

void TstKanaProgress::LivesBesideSettings_data()
{
    QTest::addColumn<bool>("progressFirst");
    QTest::newRow("settings first") << false;
    QTest::newRow("progress first") << true;
}

void TstKanaProgress::LivesBesideSettings()
{
    QFETCH(bool, progressFirst);
    TKanaProgress progress(File());
    if (progressFirst) {
        QVERIFY(progress.AddMatched(8));
    }
    WriteSettingsAndScore(File());
    const QStringList settings = RegistryRows(File());
    if (!progressFirst) {
        QVERIFY(progress.AddMatched(8));
    }
    progress.AddConfusion(8, 9);
    progress.AddHinted(9);
    QCOMPARE(RegistryRows(File()), settings);

    TRegOptions options(File());
    QCOMPARE(int(options.ReadFace()), 0);
    options.WriteBackground(3);
    QCOMPARE(int(options.ReadBackground()), 3);
    QVERIFY(options.ReadScore(1).has_value());
    QCOMPARE(progress.ReadAll()[8], (TKanaCounts{1, 1, 0}));
    QCOMPARE(progress.ReadAll()[9], (TKanaCounts{0, 1, 1}));
    QCOMPARE(TRawDatabase(File()).Query(
                 "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
             (QStringList{"kana_confusion", "kana_progress", "key", "value"}));
}

// Only the two progress tables are welcome beside a store still to be made.
void TstKanaProgress::SettingsRefuseOtherTablesStill()
{
    TKanaProgress(File()).AddMatched(1);
    TRawDatabase(File()).Exec("CREATE TABLE notes(text)");
    const QByteArray before = FileBytes(File());
    TRegOptions options(File());
    QVERIFY(ErrorOf([&] { options.EnsureDefaults(); }).contains("not a Velumi settings database"));
    QCOMPARE(FileBytes(File()), before);
}

void TstKanaProgress::ForeignTableIsLeftUnchanged_data()
{
    QTest::addColumn<QByteArray>("sql");
    QTest::addColumn<QString>("table");
    QTest::newRow("count as text")
        << QByteArray("CREATE TABLE kana_progress(face INTEGER PRIMARY KEY, matched TEXT NOT NULL "
                      "DEFAULT 0, confused INTEGER NOT NULL DEFAULT 0, hinted INTEGER NOT NULL "
                      "DEFAULT 0); INSERT INTO kana_progress(face, matched) VALUES(1, 'many');")
        << "kana_progress";
    QTest::newRow("column missing") << QByteArray("CREATE TABLE kana_progress(face INTEGER PRIMARY "
                                                  "KEY, matched INTEGER NOT NULL DEFAULT 0);")
                                    << "kana_progress";
    QTest::newRow("extra column")
        << QByteArray("CREATE TABLE kana_progress(face INTEGER PRIMARY KEY, matched INTEGER NOT "
                      "NULL DEFAULT 0, confused INTEGER NOT NULL DEFAULT 0, hinted INTEGER NOT "
                      "NULL DEFAULT 0, note TEXT);")
        << "kana_progress";
    QTest::newRow("other columns") << QByteArray("CREATE TABLE kana_progress(kana TEXT, seen);"
                                                 "INSERT INTO kana_progress VALUES('a', 3);")
                                   << "kana_progress";
    QTest::newRow("a view") << QByteArray("CREATE VIEW kana_progress AS SELECT 1 AS face;")
                            << "kana_progress";
    QTest::newRow("pair without key")
        << QByteArray("CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count INTEGER "
                      "NOT NULL); INSERT INTO kana_confusion VALUES(1, 2, 7);")
        << "kana_confusion";
    QTest::newRow("pair count as real")
        << QByteArray("CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count REAL NOT "
                      "NULL, PRIMARY KEY (face_a, face_b));")
        << "kana_confusion";
}

void TstKanaProgress::ForeignTableIsLeftUnchanged()
{
    QFETCH(QByteArray, sql);
    QFETCH(QString, table);
    WriteSettingsAndScore(File());
    TRawDatabase(File()).Exec(sql.toStdString());
    const QStringList settings = RegistryRows(File());
    const auto contents = [&] {
        TRawDatabase raw(File());
        return raw.Query("SELECT sql FROM sqlite_schema ORDER BY name") +
               raw.Query("SELECT * FROM " + table.toStdString());
    };
    const QStringList before = contents();

    for (const TOperation& operation : AllOperations()) {
        TKanaProgress progress(File());
        const QString error = ErrorOf([&] { operation.Run(progress); });
        QVERIFY2(error.contains("The table '" + table + "'"), operation.Name);
        QVERIFY2(error.contains("is not a Velumi progress table"), qPrintable(error));
        QVERIFY2(error.contains(QString::fromStdString(File().string())), qPrintable(error));
    }
    QCOMPARE(contents(), before);
    QCOMPARE(RegistryRows(File()), settings);
    TRegOptions options(File());
    QCOMPARE(int(options.ReadFace()), 0);
    QVERIFY(options.ReadScore(1).has_value());
}

void TstKanaProgress::DamagedCountIsReported_data()
{
    QTest::addColumn<QByteArray>("sql");
    QTest::newRow("text count") << QByteArray(
        "UPDATE kana_progress SET hinted = 'x' WHERE face = 4");
    QTest::newRow("negative count")
        << QByteArray("UPDATE kana_progress SET matched = -3 WHERE face = 4");
    QTest::newRow("pair count as text") << QByteArray("UPDATE kana_confusion SET count = 'lots'");
}

void TstKanaProgress::DamagedCountIsReported()
{
    QFETCH(QByteArray, sql);
    TKanaProgress progress(File());
    progress.AddConfusion(4, 5);
    TRawDatabase(File()).Exec(sql.toStdString());
    const QString error = ErrorOf([&] {
        progress.ReadAll();
        progress.MostConfused(5);
    });
    QVERIFY2(error.contains("is not a Velumi progress table"), qPrintable(error));
}

void TstKanaProgress::NotADatabaseIsReported()
{
    QFile out(QString::fromStdString(File().string()));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("not a database\n").repeated(200));
    out.close();
    const QByteArray before = FileBytes(File());
    for (const TOperation& operation : AllOperations()) {
        TKanaProgress progress(File());
        const QString error = ErrorOf([&] { operation.Run(progress); });
        QVERIFY2(error.contains("The progress of the kana could not be"), operation.Name);
    }
    QCOMPARE(FileBytes(File()), before);
}

QTEST_MAIN(TstKanaProgress)
#include "tst_kana_progress.moc"

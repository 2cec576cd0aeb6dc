// The table of the last results: appending, reading, record layout and damaged tables.
#include <QTest>
#include <ctime>
#include <memory>

#include "store/delimited.h"
#include "store/reg_options.h"
#include "store/store_error.h"
#include "store_fixture.h"

namespace {

const std::string Q = "\xC2\xA0";
const std::string S = "\xC2\xAA";

// A local moment; the tests run in UTC with the C locale, so its text is known.
std::chrono::system_clock::time_point Moment(int year, int month, int day, int hour, int minute,
                                             int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void FillRecords(TRawDatabase& db, int count)
{
    db.CreateSchema();
    db.Exec("BEGIN");
    db.CreateKey(ScoresKey);
    for (int n = 1; n <= count; ++n) {
        db.SetValue(ScoresKey, std::to_string(n), 1, "'r" + std::to_string(n) + "'");
    }
    db.Exec("COMMIT");
}

QStringList Records(TRawDatabase& db)
{
    return db.Query(R"(SELECT name, data FROM "value" WHERE "key" = 'Software\velumi\/scores/'
                       ORDER BY length(name), name)");
}

QStringList RecordRows(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n) {
        rows << QString("%1|r%2").arg(n - first + 1).arg(n);
    }
    return rows;
}

QString PlayerOf(const QString& row)
{
    const std::string record = row.section(QLatin1Char('|'), 1).toStdString();
    const auto fields = SplitDelimited(record, ScoreSeparator, ScoreQuote);
    return fields.size() > 1 ? QString::fromStdString(fields[1]) : QString();
}

} // namespace

class TestScoreTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_config = std::make_unique<TTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void ReadOfEmptyTableCreatesKey();
    void AddsToTable_data();
    void AddsToTable();
    void ReadsWithinCount();
    void RecordLayout();
    void MidnightHasNoTime();
    void NamesComeBackExactly_data();
    void NamesComeBackExactly();
    void OldRecordWithUndoubledQuoteSplitsAsBefore();
    void FailedAddLeavesTableUnchanged();
    void RepairsDamagedTable_data();
    void RepairsDamagedTable();
    void OtherNamesCountButStay();
    void MissingOrWrongKindOfRecord();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestScoreTable::initTestCase()
{
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C");
    tzset();
}

void TestScoreTable::ReadOfEmptyTableCreatesKey()
{
    TRegOptions options;
    QCOMPARE(options.ReadScore(1), std::nullopt);
    TRawDatabase db(m_config->DatabasePath());
    QCOMPARE(db.Query(R"(SELECT path FROM "key" ORDER BY path)"),
             QStringList({"Software", "Software\\velumi", "Software\\velumi\\/scores/"}));
    options.AddScore("Ann", "0:01:00", 0, "Babel");
    QCOMPARE(db.Query(R"(SELECT name, type FROM "value")"), QStringList{"1|1"});
}

void TestScoreTable::AddsToTable_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("firstKept");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("30 records") << 30 << 1;
    QTest::newRow("31 records") << 31 << 2;
}

void TestScoreTable::AddsToTable()
{
    QFETCH(int, before);
    QFETCH(int, firstKept);
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, before);

    TRegOptions().AddScore("New", "0:01:00", 0, "Babel");

    QStringList rows = Records(db);
    QCOMPARE(rows.size(), std::min(before + 1, MaxScoreRecords));
    QCOMPARE(PlayerOf(rows.takeLast()), "New");
    QCOMPARE(rows, RecordRows(firstKept, before));
}

void TestScoreTable::ReadsWithinCount()
{
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 5);
    TRegOptions options;
    QCOMPARE(options.ReadScore(0), std::nullopt);
    QCOMPARE(options.ReadScore(1), std::optional<std::string>("r1"));
    QCOMPARE(options.ReadScore(5), std::optional<std::string>("r5"));
    QCOMPARE(options.ReadScore(6), std::nullopt);
    QCOMPARE(options.ReadScore(255), std::nullopt);
}

void TestScoreTable::RecordLayout()
{
    TRegOptions options;
    options.AddScore("Ann", "0:12:34", -3, "Flat Square", Moment(2024, 3, 5, 13, 45, 7));
    const std::string expected = Q + "03/05/24 13:45:07" + Q + S + Q + "Ann" + Q + S + Q +
                                 "0:12:34" + Q + S + Q + "-3" + Q + S + Q + "Flat Square" + Q;
    QCOMPARE(options.ReadScore(1), std::optional<std::string>(expected));
}

void TestScoreTable::MidnightHasNoTime()
{
    TRegOptions options;
    options.AddScore("Ann", "0:12:34", 0, "Babel", Moment(2024, 12, 31, 0, 0, 0));
    options.AddScore("Ann", "0:12:34", 0, "Babel", Moment(2024, 12, 31, 0, 0, 1));
    const auto midnight = SplitDelimited(*options.ReadScore(1), ScoreSeparator, ScoreQuote);
    const auto second = SplitDelimited(*options.ReadScore(2), ScoreSeparator, ScoreQuote);
    QCOMPARE(QString::fromStdString(midnight.at(0)), "12/31/24");
    QCOMPARE(QString::fromStdString(second.at(0)), "12/31/24 00:00:01");
}

void TestScoreTable::NamesComeBackExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "  Ann  Lee ";
    QTest::newRow("separator") << QString::fromUtf8("Ann\u00AALee");
    QTest::newRow("quote") << QString::fromUtf8("Ann\u00A0Lee");
    QTest::newRow("quotes only") << QString::fromUtf8("\u00A0\u00A0");
    QTest::newRow("quote at ends") << QString::fromUtf8("\u00A0Ann\u00A0");
    QTest::newRow("empty") << QString();
    QTest::newRow("control chars") << "\t\x01x";
    QTest::newRow("japanese") << QString::fromUtf8("ひらがな");
}

void TestScoreTable::NamesComeBackExactly()
{
    QFETCH(QString, name);
    TRegOptions options;
    options.AddScore(name.toStdString(), "1:02:03", 7, "Castle");
    const auto fields = SplitDelimited(*options.ReadScore(1), ScoreSeparator, ScoreQuote);
    QCOMPARE(fields.size(), std::size_t{5});
    QCOMPARE(QString::fromStdString(fields[1]), name);
    QCOMPARE(fields[2], "1:02:03");
    QCOMPARE(fields[3], "7");
    QCOMPARE(fields[4], "Castle");
}

// Records stored before quotes were doubled read exactly as they always did.
void TestScoreTable::OldRecordWithUndoubledQuoteSplitsAsBefore()
{
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 0);
    const std::string record = Q + "d" + Q + S + Q + "Ann" + Q + "Lee" + Q + S + Q + "0:12" + Q +
                               S + Q + "3" + Q + S + Q + "Babel" + Q;
    db.SetValue(ScoresKey, "1", 1, "'" + record + "'");
    const auto text = TRegOptions().ReadScore(1);
    QCOMPARE(text, std::optional<std::string>(record));
    const auto fields = SplitDelimited(*text, ScoreSeparator, ScoreQuote);
    QCOMPARE(fields, (std::vector<std::string>{"d", "Ann", "Lee" + Q, "0:12", "3", "Babel"}));
}

void TestScoreTable::FailedAddLeavesTableUnchanged()
{
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 31);
    db.Exec(R"(CREATE TRIGGER refuse BEFORE INSERT ON "value" WHEN NEW.name = '31'
               BEGIN SELECT RAISE(ABORT, 'disk full'); END;)");
    const QStringList before = db.Query(R"(SELECT rowid, * FROM "value" ORDER BY rowid)");
    try {
        TRegOptions().AddScore("New", "0:01:00", 0, "Babel");
        QFAIL("no error raised");
    } catch (const TStoreError& error) {
        const QStringList lines = QString(error.what()).split('\n');
        QCOMPARE(lines.at(0), "Failed to set data for '31'");
        QCOMPARE(lines.value(1),
                 "'" + QString::fromStdString(m_config->DatabasePath().string()) + "': disk full");
        QCOMPARE(lines.size(), 2);
    }
    QCOMPARE(db.Query(R"(SELECT rowid, * FROM "value" ORDER BY rowid)"), before);
}

void TestScoreTable::RepairsDamagedTable_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("gaps") << QStringList{"1", "3", "7"} << QStringList{"1|r1", "2|r3", "3|r7"};
    QTest::newRow("no first") << QStringList{"2", "3"} << QStringList{"1|r2", "2|r3"};
    QStringList many;
    for (int n = 1; n <= 35; ++n) {
        many << QString::number(n);
    }
    QTest::newRow("35 records") << many << RecordRows(6, 35);
}

void TestScoreTable::RepairsDamagedTable()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 0);
    for (const QString& name : names) {
        db.SetValue(ScoresKey, name.toStdString(), 1, "'r" + name.toStdString() + "'");
    }
    TRegOptions().AddScore("New", "0:01:00", 0, "Babel");
    QStringList rows = Records(db);
    QCOMPARE(PlayerOf(rows.takeLast()), "New");
    QCOMPARE(rows, expected);
    QCOMPARE(rows.size() + 1, std::min<int>(names.size() + 1, MaxScoreRecords));
}

void TestScoreTable::OtherNamesCountButStay()
{
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 2);
    db.SetValue(ScoresKey, "x", 1, "'other'");
    db.SetValue(ScoresKey, "01", 1, "'zero'");
    TRegOptions options;
    options.AddScore("New", "0:01:00", 0, "Babel");
    QCOMPARE(db.Query(R"(SELECT name, data FROM "value" WHERE name IN ('x', '01') ORDER BY name)"),
             QStringList({"01|zero", "x|other"}));
    const auto added = SplitDelimited(*options.ReadScore(3), ScoreSeparator, ScoreQuote);
    QCOMPARE(added.at(1), "New");
    QCOMPARE(options.ReadScore(2), std::optional<std::string>("r2"));
    QCOMPARE(options.ReadScore(5), std::optional<std::string>(""));
    QCOMPARE(options.ReadScore(6), std::nullopt);
}

void TestScoreTable::MissingOrWrongKindOfRecord()
{
    TRawDatabase db(m_config->DatabasePath());
    FillRecords(db, 0);
    db.SetValue(ScoresKey, "1", 4, "7");
    db.SetValue(ScoresKey, "x", 1, "'other'");
    db.SetValue(ScoresKey, "3", 1, "NULL");
    TRegOptions options;
    try {
        options.ReadScore(1);
        QFAIL("no error raised");
    } catch (const TStoreError& error) {
        QCOMPARE(QString(error.what()), "Invalid data type for '1'");
    }
    QCOMPARE(options.ReadScore(2), std::optional<std::string>(""));
    QCOMPARE(options.ReadScore(3), std::optional<std::string>(""));
}

QTEST_GUILESS_MAIN(TestScoreTable)
#include "tst_score_table.moc"

// The kana progress store: the event log and the totals it adds to, game
// numbers, what makes a kana known, the days, ordering, reset, refused faces,
// living in one file with the settings and scores, older files, and foreign
// or damaged progress tables.
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <limits>
#include <map>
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
    // The third query takes in the definitions of the two tables and of anything attached to them,
    // so comparing two of these lists catches a changed schema as well as a changed, added or
    // reordered row.
    return raw.Query(R"(SELECT 'key', path FROM "key" ORDER BY rowid)") +
           raw.Query(R"(SELECT * FROM "value" ORDER BY rowid)") +
           raw.Query(R"(SELECT name, sql FROM sqlite_schema WHERE tbl_name IN ('key', 'value'))");
}

// Makes the file a complete settings store with face 0 and one score. Tests read exactly these
// back later (ReadFace gives 0, ReadScore(1) has a value) to show that progress work left them
// alone.
void WriteSettingsAndScore(const std::filesystem::path& file)
{
    TRegOptions options(file);
    options.EnsureDefaults();
    options.WriteFace(0);
    options.AddScore("Ann", "0:01:00", 1, "Babel");
}

using K = TKanaEventKind;

// Times are in milliseconds, so a day is 86,400,000. Monday lies at 10:00, which leaves fourteen
// hours before the date changes: adding a few milliseconds to order events keeps them on the same
// day.
constexpr std::int64_t Day = 24 * 60 * 60 * 1000;
// 2026-03-02 10:00 UTC; the tests run in UTC, so local days are UTC days.
constexpr std::int64_t Monday = 1772445600000;

// Builds a valid event whose defaults suit most tests: Monday, game 1, romaji 2 and no other face.
// Mode and Ms are not set here and are stored as 0 and NULL, as LogKeepsEachEventAsGiven checks; a
// test that needs them sets them on the result.
TKanaEvent Event(K kind, int face, std::optional<int> other = std::nullopt,
                 std::int64_t at = Monday, std::int64_t game = 1)
{
    TKanaEvent event;
    event.At = at;
    event.Game = game;
    event.Romaji = 2;
    event.Face = face;
    event.Kind = kind;
    event.Other = other;
    return event;
}

// One event in a transaction of its own; true when it was written.
bool Add(TKanaProgress& progress, K kind, int face, std::optional<int> other = std::nullopt)
{
    const TKanaEvent event = Event(kind, face, other);
    // Append takes a pointer and a length and returns how many events it wrote, so a refused event
    // shows up as 0 and gives false here. Damage to the file is reported as an error instead,
    // which ErrorOf collects.
    return progress.Append({&event, 1}) == 1;
}

// A named call on the store, so that one loop can run many operations and a failed check can say
// which one it was.
struct TOperation {
    const char* Name;
    std::function<void(TKanaProgress&)> Run;
};

// The calls that tests of unusable files run one after another. Results are dropped because only
// the error matters, and the events are valid (faces 1 and 2), so a refusal can come only from the
// file. A new public operation of the store belongs in this list, or those tests will not cover
// it.
const std::vector<TOperation>& AllOperations()
{
    static const std::vector<TOperation> operations{
        {"Append matched", [](TKanaProgress& p) { Add(p, K::Matched, 1); }},
        {"Append hinted", [](TKanaProgress& p) { Add(p, K::Hinted, 1); }},
        {"Append miss", [](TKanaProgress& p) { Add(p, K::PairedMiss, 1, 2); }},
        {"ReadAll", [](TKanaProgress& p) { p.ReadAll(); }},
        {"MostConfused", [](TKanaProgress& p) { p.MostConfused(5); }},
        {"ReadMastery", [](TKanaProgress& p) { p.ReadMastery(); }},
        {"ReadDays", [](TKanaProgress& p) { p.ReadDays(0); }},
        {"MostMissed", [](TKanaProgress& p) { p.MostMissed(5); }},
        {"ReadRecalls", [](TKanaProgress& p) { p.ReadRecalls(); }},
        {"Reset", [](TKanaProgress& p) { p.Reset(); }},
    };
    return operations;
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one, and again
// for each row of a slot that has a partner ending in _data. Each run therefore starts with its
// own configuration and shares no stored progress with the others.
class TstKanaProgress : public QObject {
    Q_OBJECT

private slots:
    // Must be set before anything works out a local day. Ten o'clock UTC on 2 March is already
    // midnight of 3 March in a zone fourteen hours ahead, so the expected dates would differ from
    // machine to machine.
    void initTestCase() { qputenv("TZ", "UTC"); }
    void init()
    {
        m_config = std::make_unique<TTestConfig>();
        // Only the folder is made, never the file: some tests write the file themselves and need
        // the folder, while ReadingCreatesNothing needs the file to be absent.
        std::filesystem::create_directories(File().parent_path());
    }
    void cleanup() { m_config.reset(); }

    void CountsEachEventOnItsFace();
    void CountsStopAtTheLargest();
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
    void DamagedLogRowIsReported_data();
    void DamagedLogRowIsReported();
    void NotADatabaseIsReported();
    void LogKeepsEachEventAsGiven();
    void GamesAreNumberedForGood();
    void OnlyRecallMissesAreConfusions();
    void KnownMeansRecalled_data();
    void KnownMeansRecalled();
    void LastMetIsTheLatestMatch();
    void DaysCountKanaAndFirstTries();
    void MissesKeepTheirDirection();
    void RecallsReplayInOrderByDay();
    void OlderFileGainsTheLog_data();
    void OlderFileGainsTheLog();
    void ReadsDoNotWaitForAWriter();

private:
    // Valid only between init and cleanup, since m_config is null outside them.
    std::filesystem::path File() const { return m_config->DatabasePath(); }
    std::unique_ptr<TTestConfig> m_config;
};

void TstKanaProgress::CountsEachEventOnItsFace()
{
    TKanaProgress progress(File());
    QVERIFY(Add(progress, K::Matched, 3));
    QVERIFY(Add(progress, K::Matched, 3));
    QVERIFY(Add(progress, K::Hinted, 3));
    QVERIFY(Add(progress, K::Hinted, 45));
    // A miss counts against both kana, the one asked for and the one pressed. Face 35 is the asked
    // one here and the pressed one in the next event, so it ends with two confusions while 17 and
    // 0 have one each.
    QVERIFY(Add(progress, K::PairedMiss, 35, 17));
    QVERIFY(Add(progress, K::PairedMiss, 0, 35));

    // The counts stand in the order matched, confused, hinted. Comparing the whole array also
    // proves that the faces not named here stay at zero.
    std::array<TKanaCounts, KanaFaceCount> expected{};
    expected[3] = {2, 0, 1};
    expected[45] = {0, 0, 1};
    expected[17] = {0, 1, 0};
    expected[35] = {0, 2, 0};
    expected[0] = {0, 1, 0};
    QCOMPARE(progress.ReadAll(), expected);
    // A second store object reads the same totals, so they come from the file and not from memory
    // held by the first.
    QCOMPARE(TKanaProgress(File()).ReadAll(), expected);
    QCOMPARE(TRawDatabase(File()).Query("SELECT sum(matched) FROM kana_progress"),
             QStringList{"2"});
}

// Counts edited by hand up to the largest integer stay whole numbers there: an
// increment past it would turn them into decimals the game then rejects.
void TstKanaProgress::CountsStopAtTheLargest()
{
    TKanaProgress progress(File());
    QVERIFY(Add(progress, K::Matched, 4));
    QVERIFY(Add(progress, K::PairedMiss, 4, 9));
    const std::string largest = "9223372036854775807";
    TRawDatabase(File()).Exec("UPDATE kana_progress SET matched = " + largest + ", confused = " +
                              largest + "; UPDATE kana_confusion SET count = " + largest);
    // One more event of each kind, now with the counts at their limit: the adds must still succeed
    // and leave the values where they are.
    QVERIFY(Add(progress, K::Matched, 4));
    QVERIFY(Add(progress, K::PairedMiss, 4, 9));
    QCOMPARE(progress.ReadAll()[4].Matched, std::numeric_limits<std::int64_t>::max());
    QCOMPARE(progress.ReadAll()[4].Confused, std::numeric_limits<std::int64_t>::max());
    // The pair count is checked with typeof because SQLite turns an integer sum that overflows
    // into a REAL, which could look much the same when printed as a number.
    QCOMPARE(TRawDatabase(File()).Query("SELECT typeof(count) || ' ' || count FROM kana_confusion"),
             QStringList{"integer " + QString::fromStdString(largest)});
}

void TstKanaProgress::ConfusionKeepsTheLowerFaceFirst_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("in order") << 17 << 35;
    QTest::newRow("reversed") << 35 << 17;
}

// Sends the miss in both directions and expects a single row 17|35 with count 2. The data rows
// swap which direction comes first, so the ordering is tested both when the row is inserted and
// when it is added to.
void TstKanaProgress::ConfusionKeepsTheLowerFaceFirst()
{
    QFETCH(int, first);
    QFETCH(int, second);
    TKanaProgress progress(File());
    QVERIFY(Add(progress, K::PairedMiss, first, second));
    QVERIFY(Add(progress, K::PairedMiss, second, first));
    QCOMPARE(TRawDatabase(File()).Query("SELECT * FROM kana_confusion"), QStringList{"17|35|2"});
    QCOMPARE(progress.MostConfused(10), (std::vector<TConfusedPair>{{17, 35, 2}}));
}

void TstKanaProgress::MostConfusedComeFirst()
{
    TKanaProgress progress(File());
    // Each entry is the asked face, the pressed face and how often the miss happens. The pairs
    // {20, 2} and {7, 6} are given high face first on purpose.
    const std::vector<std::array<int, 3>> events{
        {4, 5, 1}, {20, 2, 3}, {9, 31, 2}, {7, 6, 3}, {44, 45, 1}};
    for (const auto& [a, b, times] : events) {
        for (int i = 0; i < times; ++i) {
            Add(progress, K::PairedMiss, a, b);
        }
    }
    // Highest count first, and equal counts by the lower face: {2, 20} comes before {6, 7} at
    // three misses, and {4, 5} before {44, 45} at one.
    const std::vector<TConfusedPair> all{{2, 20, 3}, {6, 7, 3}, {9, 31, 2}, {4, 5, 1}, {44, 45, 1}};
    QCOMPARE(progress.MostConfused(10), all);
    QCOMPARE(progress.MostConfused(3), std::vector<TConfusedPair>(all.begin(), all.begin() + 3));
    QVERIFY(progress.MostConfused(0).empty());
    // SQLite reads a negative LIMIT as no limit at all, so a -1 handed straight to a query would
    // return every pair instead of none.
    QVERIFY(progress.MostConfused(-1).empty());
    QCOMPARE(progress.ReadAll()[7].Confused, 3);
    QCOMPARE(progress.ReadAll()[45].Confused, 1);
}

// Faces run from 0 to 45, so -1 and 46 are the nearest values outside on each side. The second
// number is used only by the confusion rows.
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
    // One good event first, so that the tables exist for the raw queries below and there is a row
    // that a wrongly accepted event could be seen beside.
    Add(progress, K::Matched, 10);
    // Starts as true so that the check below can pass only if Add itself returned false.
    bool stored = true;
    if (event == "matched") {
        stored = Add(progress, K::Matched, first);
    } else if (event == "hinted") {
        stored = Add(progress, K::Hinted, first);
    } else {
        stored = Add(progress, K::PairedMiss, first, second);
    }
    QVERIFY(!stored);
    TRawDatabase raw(File());
    // A refused event must leave no trace in either table, not even a row of zeros for a valid
    // face: in the case of 3 with 46, face 3 gets no row.
    QCOMPARE(raw.Query("SELECT * FROM kana_progress"), QStringList{"10|1|0|0"});
    QVERIFY(raw.Query("SELECT * FROM kana_confusion").isEmpty());
}

void TstKanaProgress::ResetEmptiesBothTables()
{
    WriteSettingsAndScore(File());
    // Taken before any progress is written, so the comparison after the reset covers both the
    // adding and the emptying.
    const QStringList settings = RegistryRows(File());
    TKanaProgress progress(File());
    Add(progress, K::Matched, 1);
    Add(progress, K::Hinted, 2);
    Add(progress, K::PairedMiss, 3, 4);
    progress.Reset();
    QCOMPARE(progress.ReadAll(), (std::array<TKanaCounts, KanaFaceCount>{}));
    QVERIFY(progress.MostConfused(5).empty());
    TRawDatabase raw(File());
    QCOMPARE(raw.Query("SELECT count(*) FROM kana_progress, kana_confusion"), QStringList{"0"});
    QCOMPARE(RegistryRows(File()), settings);
    // The same store object must go on working after Reset, and counting starts again from
    // nothing: one match gives 1, not 2.
    Add(progress, K::Matched, 1);
    QCOMPARE(progress.ReadAll()[1].Matched, 1);
}

void TstKanaProgress::ReadingCreatesNothing()
{
    TKanaProgress progress(File());
    // With no file at all, reads answer with zeros and empty lists rather than an error, and do
    // not leave an empty database behind.
    QCOMPARE(progress.ReadAll(), (std::array<TKanaCounts, KanaFaceCount>{}));
    QVERIFY(progress.MostConfused(5).empty());
    QVERIFY(!std::filesystem::exists(File()));

    // Second case: the file now exists but has no progress tables. Reading must still not add
    // them; the pattern 'kana%' would also find the log and the mastery view.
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

// Either store may be the one that creates the file. Progress written first must not stop the
// settings from setting up their tables, and progress written second must not disturb them.
void TstKanaProgress::LivesBesideSettings()
{
    QFETCH(bool, progressFirst);
    TKanaProgress progress(File());
    if (progressFirst) {
        QVERIFY(Add(progress, K::Matched, 8));
    }
    WriteSettingsAndScore(File());
    // Taken once the settings exist, so in both orders at least the two events below fall between
    // this list and the comparison.
    const QStringList settings = RegistryRows(File());
    if (!progressFirst) {
        QVERIFY(Add(progress, K::Matched, 8));
    }
    Add(progress, K::PairedMiss, 8, 9);
    Add(progress, K::Hinted, 9);
    QCOMPARE(RegistryRows(File()), settings);

    TRegOptions options(File());
    QCOMPARE(int(options.ReadFace()), 0);
    // Writes through the settings store again, to show that it still accepts the file once the
    // progress tables are in it.
    options.WriteBackground(3);
    QCOMPARE(int(options.ReadBackground()), 3);
    QVERIFY(options.ReadScore(1).has_value());
    QCOMPARE(progress.ReadAll()[8], (TKanaCounts{1, 1, 0}));
    QCOMPARE(progress.ReadAll()[9], (TKanaCounts{0, 1, 1}));
    // Filtering on type 'table' leaves out the kana_mastery view, which is why four kana objects
    // in the file show as three here.
    QCOMPARE(TRawDatabase(File()).Query(
                 "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
             (QStringList{"kana_confusion", "kana_event", "kana_progress", "key", "value"}));
}

// Only the progress tables are welcome beside a store still to be made.
void TstKanaProgress::SettingsRefuseOtherTablesStill()
{
    {
        TKanaProgress progress(File());
        Add(progress, K::Matched, 1);
    }
    TRawDatabase(File()).Exec("CREATE TABLE notes(text)");
    const QByteArray before = FileBytes(File());
    TRegOptions options(File());
    QVERIFY(ErrorOf([&] { options.EnsureDefaults(); }).contains("not a Velumi settings database"));
    // Comparing the raw bytes shows that the refusal came before anything was written, the
    // settings' own tables included.
    QCOMPARE(FileBytes(File()), before);
}

// Each row makes one object that bears a name the progress store uses but has another shape; the
// second column is the name the error must give. Several also insert a row, so that lost or
// altered data would show.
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
    // A view can be read like a table, so having the right name and answering a SELECT is not
    // enough: the kind of object counts too.
    QTest::newRow("a view") << QByteArray("CREATE VIEW kana_progress AS SELECT 1 AS face;")
                            << "kana_progress";
    QTest::newRow("pair without key")
        << QByteArray("CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count INTEGER "
                      "NOT NULL); INSERT INTO kana_confusion VALUES(1, 2, 7);")
        << "kana_confusion";
    QTest::newRow("log kind as integer")
        << QByteArray("CREATE TABLE kana_event(at INTEGER NOT NULL, game INTEGER NOT NULL, mode "
                      "INTEGER NOT NULL, romaji INTEGER NOT NULL, face INTEGER NOT NULL, kind "
                      "INTEGER NOT NULL, other INTEGER, ms INTEGER);")
        << "kana_event";
    // A log that differs only by lacking its last column is refused like any other foreign table;
    // it is not extended in place.
    QTest::newRow("log without reaction time")
        << QByteArray("CREATE TABLE kana_event(at INTEGER NOT NULL, game INTEGER NOT NULL, mode "
                      "INTEGER NOT NULL, romaji INTEGER NOT NULL, face INTEGER NOT NULL, kind "
                      "TEXT NOT NULL, other INTEGER); INSERT INTO kana_event VALUES(1, 1, 0, 2, 3, "
                      "'matched', NULL);")
        << "kana_event";
    QTest::newRow("log as a view")
        << QByteArray("CREATE VIEW kana_event AS SELECT 1 AS at;") << "kana_event";
    // The store keeps kana_mastery as a view, so here it is a table of that name that is foreign.
    QTest::newRow("mastery as a table")
        << QByteArray(
               "CREATE TABLE kana_mastery(face, known); INSERT INTO kana_mastery VALUES(1, 1);")
        << "kana_mastery";
    QTest::newRow("pair count as real")
        << QByteArray("CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count REAL NOT "
                      "NULL, PRIMARY KEY (face_a, face_b));")
        << "kana_confusion";
}

// Every operation must refuse the file, even one that has no use for the foreign table: ReadAll
// fails over a bad kana_event although it returns totals from kana_progress. The check thus covers
// all the objects before any work is done.
void TstKanaProgress::ForeignTableIsLeftUnchanged()
{
    QFETCH(QByteArray, sql);
    QFETCH(QString, table);
    WriteSettingsAndScore(File());
    TRawDatabase(File()).Exec(sql.toStdString());
    const QStringList settings = RegistryRows(File());
    // Lists the definitions of everything in the file, not just the foreign table. An Append that
    // created its missing tables before noticing the foreign one would therefore fail the
    // comparison below.
    const auto contents = [&] {
        TRawDatabase raw(File());
        return raw.Query("SELECT sql FROM sqlite_schema ORDER BY name") +
               raw.Query("SELECT * FROM " + table.toStdString());
    };
    const QStringList before = contents();

    for (const TOperation& operation : AllOperations()) {
        // A new store for each operation, so that no refusal can rest on what an earlier operation
        // found.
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
    // The column is declared INTEGER, but SQLite stores text that is no number as it is, so 'x'
    // really ends up in the row.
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
    // This one miss creates both rows the statements damage: the totals of face 4 and the pair 4,
    // 5.
    Add(progress, K::PairedMiss, 4, 5);
    TRawDatabase(File()).Exec(sql.toStdString());
    // Both reads share one call because the damage lies in kana_progress for the first two data
    // rows and in kana_confusion for the third.
    const QString error = ErrorOf([&] {
        progress.ReadAll();
        progress.MostConfused(5);
    });
    // Play goes on adding to the table, so the text promises no unchanged table.
    QVERIFY2(error.contains("holds a damaged row"), qPrintable(error));
    QVERIFY2(!error.contains("unchanged"), qPrintable(error));
    QVERIFY2(error.contains("the settings and scores are untouched"), qPrintable(error));
}

void TstKanaProgress::DamagedLogRowIsReported_data()
{
    // A row lists the eight columns of kana_event in order: at, game, mode, romaji, face, kind,
    // other, ms. Each holds exactly one bad value, so the text the error must contain is never in
    // doubt.
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("named");
    // A row of the log as a hand or a tool may leave it, and what the error names.
    const struct {
        const char* Name;
        const char* Row;
        const char* Named;
    } rows[] = {
        {"face past the last", "1772445600000, 1, 0, 2, 46, 'matched', NULL, NULL",
         "'46' as a face"},
        {"face as text", "1772445600000, 1, 0, 2, 'x', 'matched', NULL, NULL", "'x' as a face"},
        {"unknown kind", "1772445600000, 1, 0, 2, 4, 'seen', NULL, NULL", "'seen' as a kind"},
        {"time as text", "'today', 1, 0, 2, 4, 'matched', NULL, NULL", "'today' as a time"},
        {"game as text", "1772445600000, 'one', 0, 2, 4, 'hinted', NULL, NULL", "'one' as a game"},
        {"other face past the last", "1772445600000, 1, 0, 2, 4, 'called_miss', 99, NULL",
         "'99' as the other face"},
        {"negative reaction time", "1772445600000, 1, 1, 2, 4, 'called_ok', NULL, -5",
         "'-5' as a reaction time"},
    };
    for (const auto& row : rows) {
        // Values streamed into a data row must have the very types given to addColumn, hence the
        // conversions from const char*.
        QTest::newRow(row.Name) << QByteArray(row.Row) << QString(row.Named);
    }
}

// Every read of the log tells of the damaged row, rather than showing or
// replaying a log it misreads; the settings and scores stay as they were.
void TstKanaProgress::DamagedLogRowIsReported()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, named);
    WriteSettingsAndScore(File());
    TKanaProgress progress(File());
    // Creates the log and gives it a sound row; the damaged one then goes in by raw SQL, because
    // Append refuses bad faces before they reach the table.
    QVERIFY(Add(progress, K::Matched, 4));
    TRawDatabase(File()).Exec("INSERT INTO kana_event VALUES(" + row.toStdString() + ")");
    const QStringList settings = RegistryRows(File());
    // Only the reads that use the log; ReadAll and MostConfused answer from the tables of totals.
    // Each must report a bad row even when that row is not of the kind it looks for: a hinted
    // event with a bad game number still stops ReadRecalls.
    const std::vector<TOperation> reads{
        {"ReadMastery", [](TKanaProgress& p) { p.ReadMastery(); }},
        {"ReadDays", [](TKanaProgress& p) { p.ReadDays(0); }},
        {"MostMissed", [](TKanaProgress& p) { p.MostMissed(5); }},
        {"ReadRecalls", [](TKanaProgress& p) { p.ReadRecalls(); }},
    };
    for (const TOperation& read : reads) {
        const QString error = ErrorOf([&] { read.Run(progress); });
        QVERIFY2(error.contains("The table 'kana_event'"), read.Name);
        QVERIFY2(error.contains("holds a damaged row (a row holds " + named + ")"),
                 qPrintable(error));
        QVERIFY2(error.contains("the settings and scores are untouched"), qPrintable(error));
    }
    QCOMPARE(RegistryRows(File()), settings);
}

void TstKanaProgress::NotADatabaseIsReported()
{
    QFile out(QString::fromStdString(File().string()));
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The text makes 3,000 bytes. The file must not be empty, since SQLite takes an empty file for
    // a new database and would simply fill it.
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

void TstKanaProgress::LogKeepsEachEventAsGiven()
{
    TKanaProgress progress(File());
    // Between them, the events give every column a value other than its usual one: romaji 0, mode
    // 1, a reaction time and another face.
    TKanaEvent peek = Event(K::Peeked, 7, std::nullopt, Monday + 5);
    peek.Romaji = 0;
    TKanaEvent miss = Event(K::CalledMiss, 9, 12, Monday + 6);
    miss.Mode = 1;
    miss.Ms = 1830;
    const std::vector<TKanaEvent> events{Event(K::Matched, 3), peek, miss,
                                         Event(K::Mismatched, 45, 0, Monday + 7)};
    QCOMPARE(progress.Append(events), 4);
    // NULL is shown as 'none' so that it differs from a real 0. The last event names face 0 as the
    // other one, and that must not be stored as missing.
    QCOMPARE(TRawDatabase(File()).Query("SELECT at, game, mode, romaji, face, kind, "
                                        "coalesce(other, 'none'), coalesce(ms, 'none') "
                                        "FROM kana_event ORDER BY rowid"),
             (QStringList{"1772445600000|1|0|2|3|matched|none|none",
                          "1772445600005|1|0|0|7|peeked|none|none",
                          "1772445600006|1|1|2|9|called_miss|12|1830",
                          "1772445600007|1|0|2|45|mismatched|0|none"}));
    // A batch with a bad event writes the others.
    const std::vector<TKanaEvent> mixed{Event(K::Matched, 46), Event(K::Hinted, 1),
                                        Event(K::Mismatched, 2, 2)};
    QCOMPARE(progress.Append(mixed), 1);
    QCOMPARE(TRawDatabase(File()).Query("SELECT count(*) FROM kana_event"), QStringList{"5"});
}

// Each run counts its games from 1; the log gives each the next number it has not used.
void TstKanaProgress::GamesAreNumberedForGood()
{
    {
        TKanaProgress run(File());
        const std::vector<TKanaEvent> events{Event(K::Matched, 1, {}, Monday, 1),
                                             Event(K::Matched, 2, {}, Monday, 2)};
        run.Append(events);
        // The same run goes on with its game 2 in a later Append and must keep the stored number
        // 2, so the numbering is remembered between calls.
        const TKanaEvent later = Event(K::Hinted, 3, {}, Monday, 2);
        run.Append({&later, 1});
    }
    TKanaProgress next(File());
    // A new run starts after stored games 1 and 2. Its game 1 becomes 3 and its game 3 becomes 4,
    // the next free number; adding a fixed offset of 2 would have given 5.
    const std::vector<TKanaEvent> events{Event(K::Matched, 4, {}, Monday, 1),
                                         Event(K::Matched, 5, {}, Monday, 3)};
    next.Append(events);
    QCOMPARE(TRawDatabase(File()).Query("SELECT face, game FROM kana_event ORDER BY rowid"),
             (QStringList{"1|1", "2|2", "3|2", "4|3", "5|4"}));
}

// A press on another kana in plain play is logged, and is no confusion.
void TstKanaProgress::OnlyRecallMissesAreConfusions()
{
    TKanaProgress progress(File());
    for (int i = 0; i < 23; ++i) {
        QVERIFY(Add(progress, K::Mismatched, 10, 45));
    }
    QVERIFY(Add(progress, K::CalledOk, 10));
    QVERIFY(progress.MostConfused(5).empty());
    // Neither the presses in plain play nor the right recall change the totals, which count
    // matches, recall misses and hints.
    QCOMPARE(progress.ReadAll()[10], TKanaCounts{});
    // Called and paired misses add to the same pair whichever way round the faces come, giving 10,
    // 45 with count 2.
    QVERIFY(Add(progress, K::CalledMiss, 10, 45));
    QVERIFY(Add(progress, K::PairedMiss, 45, 10));
    QCOMPARE(progress.MostConfused(5), (std::vector<TConfusedPair>{{10, 45, 2}}));
    QCOMPARE(progress.ReadAll()[45].Confused, 2);
}

void TstKanaProgress::KnownMeansRecalled_data()
{
    // Each event: kind letter (m matched, h hinted, p peeked, c/C called ok/miss,
    // r/R paired ok/miss) and the day it falls on.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("recalled");
    QTest::addColumn<int>("missed");
    QTest::addColumn<bool>("known");
    QTest::newRow("matched only, many days") << "m0 m0 m1 m1 m2 m3 m4 h4 p5" << 0 << 0 << false;
    // Three right recalls and no miss are not enough while they fall on a single day; the next row
    // shows two recalls on two days sufficing.
    QTest::newRow("recalled twice on one day") << "c0 r0 c0" << 3 << 0 << false;
    QTest::newRow("recalled on two days") << "c0 r1" << 2 << 0 << true;
    // All five recalls count: three right against two wrong, so the kana stays known.
    QTest::newRow("missed after, still more right") << "c0 r1 C2 R2 c2" << 3 << 2 << true;
    // The sixth recall pushes the first out of the last five, leaving r1 C2 R2 c2 C3: two right
    // against three wrong. The totals are even at 3 and 3, because they still cover the whole log.
    QTest::newRow("more wrong of the last five") << "c0 r1 C2 R2 c2 C3" << 3 << 3 << false;
    // The last five are C0 C0 c1 c1 c2, three right against two wrong, so the kana is known
    // although its totals are 3 right and 4 wrong.
    QTest::newRow("old misses forgotten") << "C0 C0 C0 C0 c1 c1 c2" << 3 << 4 << true;
    QTest::newRow("missed only") << "C0 R1" << 0 << 2 << false;
}

void TstKanaProgress::KnownMeansRecalled()
{
    QFETCH(QString, events);
    QFETCH(int, recalled);
    QFETCH(int, missed);
    QFETCH(bool, known);
    const std::map<QChar, K> kinds{{'m', K::Matched},   {'h', K::Hinted},     {'p', K::Peeked},
                                   {'c', K::CalledOk},  {'C', K::CalledMiss}, {'r', K::PairedOk},
                                   {'R', K::PairedMiss}};
    std::vector<TKanaEvent> log;
    for (const QString& item : events.split(' ')) {
        // The first character picks the kind and the rest is the day number. An unknown letter
        // makes at() throw, so a slip in a data row cannot pass unnoticed.
        const K kind = kinds.at(item[0]);
        const std::optional<int> other = IsRecallMiss(kind) ? std::optional<int>(6) : std::nullopt;
        // The size of the log so far is added as milliseconds, so events of one day get rising
        // times in the order written: the fourth C0 falls at Monday + 3.
        log.push_back(Event(kind, 5, other, Monday + item.mid(1).toInt() * Day + int(log.size())));
    }
    TKanaProgress progress(File());
    progress.Append(log);
    const TKanaMastery face = progress.ReadMastery()[5];
    QCOMPARE(face.Recalled, recalled);
    QCOMPARE(face.Missed, missed);
    QCOMPARE(face.Known, known);
    QCOMPARE(face.Met, std::int64_t(events.count('m')));
    // The view is read with plain SQL as well, so what another database tool sees must agree with
    // what ReadMastery returns.
    QCOMPARE(TRawDatabase(File()).Query("SELECT face, met, recalled, missed, known FROM "
                                        "kana_mastery WHERE face = 5"),
             QStringList{QStringLiteral("5|%1|%2|%3|%4")
                             .arg(face.Met)
                             .arg(recalled)
                             .arg(missed)
                             .arg(known ? 1 : 0)});
    // Looks over all faces: face 6, the one pressed by mistake in every miss, must not become
    // known through it.
    QCOMPARE(TRawDatabase(File()).Query("SELECT count(*) FROM kana_mastery WHERE known"),
             QStringList{known ? "1" : "0"});
}

void TstKanaProgress::LastMetIsTheLatestMatch()
{
    TKanaProgress progress(File());
    // The later match is logged first and a hint comes later still. The answer must go by the time
    // of the event, not its place in the log, and a hint is no meeting.
    const std::vector<TKanaEvent> events{Event(K::Matched, 2, {}, Monday + Day),
                                         Event(K::Matched, 2, {}, Monday),
                                         Event(K::Hinted, 2, {}, Monday + 2 * Day)};
    progress.Append(events);
    const auto mastery = progress.ReadMastery();
    QCOMPARE(mastery[2].LastMetAt, std::optional<std::int64_t>(Monday + Day));
    QCOMPARE(mastery[3].LastMetAt, std::nullopt);
    QCOMPARE(mastery[2].Met, 2);
}

void TstKanaProgress::DaysCountKanaAndFirstTries()
{
    TKanaProgress progress(File());
    const std::vector<TKanaEvent> events{
        Event(K::Matched, 1, {}, Monday - 2 * Day), // before the range asked for
        Event(K::Matched, 1, {}, Monday),
        Event(K::Matched, 1, {}, Monday + 1),
        Event(K::Matched, 2, {}, Monday + 2),
        Event(K::CalledMiss, 3, 4, Monday + 3, 1), // first try in game 1: wrong
        Event(K::CalledOk, 3, {}, Monday + 4, 1),
        Event(K::CalledOk, 3, {}, Monday + 5, 2), // first try in game 2: right
        Event(K::PairedOk, 5, {}, Monday + Day, 3),
    };
    progress.Append(events);
    // On the first day faces 1 and 2 were matched (face 1 twice, counted once), face 3 was the one
    // kana recalled, and of its two first tries, one per game, one was right. The right answer
    // after the miss in game 1 is no first try. Days without events get no entry, so 1 March is
    // absent.
    QCOMPARE(progress.ReadDays(Monday - Day),
             (std::vector<TDayProgress>{{"2026-03-02", 2, 1, 2, 1}, {"2026-03-03", 0, 1, 1, 1}}));
}

void TstKanaProgress::OlderFileGainsTheLog_data()
{
    QTest::addColumn<bool>("withTables");
    QTest::newRow("with the two tables") << true;
    QTest::newRow("without them") << false;
}

void TstKanaProgress::OlderFileGainsTheLog()
{
    QFETCH(bool, withTables);
    WriteSettingsAndScore(File());
    if (withTables) {
        TRawDatabase(File()).Exec(
            "CREATE TABLE kana_progress(face INTEGER PRIMARY KEY CHECK (face BETWEEN 0 AND 45), "
            "matched INTEGER NOT NULL DEFAULT 0, confused INTEGER NOT NULL DEFAULT 0, "
            "hinted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count INTEGER NOT NULL, "
            "PRIMARY KEY (face_a, face_b), CHECK (face_a < face_b));"
            "INSERT INTO kana_progress VALUES(4, 7, 2, 1); INSERT INTO kana_confusion VALUES(4, 9, "
            "2);");
    }
    const QStringList settings = RegistryRows(File());
    // The reads below must work without a log and must not upgrade the file; only the first write
    // does that.
    const QByteArray before = FileBytes(File());
    TKanaProgress progress(File());
    const TKanaCounts stored = withTables ? TKanaCounts{7, 2, 1} : TKanaCounts{};
    QCOMPARE(progress.ReadAll()[4], stored);
    // Mastery comes from the log alone, so the seven matches in the old totals do not count
    // towards it. After the Add below the total is 8 while Met is 1.
    QCOMPARE(progress.ReadMastery()[4], TKanaMastery{});
    QVERIFY(progress.ReadDays(0).empty());
    QCOMPARE(FileBytes(File()), before);

    QVERIFY(Add(progress, K::Matched, 4));
    const TKanaCounts added = withTables ? TKanaCounts{8, 2, 1} : TKanaCounts{1, 0, 0};
    QCOMPARE(progress.ReadAll()[4], added);
    QCOMPARE(progress.MostConfused(3).size(), std::size_t(withTables ? 1 : 0));
    QCOMPARE(progress.ReadMastery()[4].Met, 1);
    QCOMPARE(RegistryRows(File()), settings);
    // The first write adds whatever is missing: the log and the view in both cases, and the two
    // tables of totals as well when the file had none.
    QCOMPARE(TRawDatabase(File()).Query("SELECT type, name FROM sqlite_schema WHERE name LIKE "
                                        "'kana%' ORDER BY name"),
             (QStringList{"table|kana_confusion", "table|kana_event", "view|kana_mastery",
                          "table|kana_progress"}));
}

// Another program in the middle of a write: every read answers at once.
void TstKanaProgress::ReadsDoNotWaitForAWriter()
{
    TKanaProgress progress(File());
    QVERIFY(Add(progress, K::Matched, 4));
    TRawDatabase writer(File());
    // BEGIN IMMEDIATE takes SQLite's write lock at once and the open transaction keeps it, while
    // readers may still see the last committed state. The inserted row for face 9 is never
    // committed.
    writer.Exec("BEGIN IMMEDIATE; INSERT INTO kana_progress VALUES(9, 1, 0, 0);");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(progress.ReadAll()[4].Matched, 1);
    QCOMPARE(progress.ReadMastery()[4].Met, 1);
    QCOMPARE(progress.ReadDays(0).size(), 1U);
    QVERIFY(progress.MostConfused(3).empty());
    // Far below the ten seconds a writer would wait.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    writer.Exec("ROLLBACK");
}

void TstKanaProgress::MissesKeepTheirDirection()
{
    TKanaProgress progress(File());
    const std::vector<TKanaEvent> events{
        Event(K::CalledMiss, 35, 17), Event(K::PairedMiss, 35, 17), Event(K::CalledMiss, 17, 35),
        Event(K::Mismatched, 4, 5),   Event(K::CalledMiss, 2, 1),
    };
    progress.Append(events);
    // Called and paired misses of 35 answered with 17 add up to 2, and the reverse stays a row of
    // its own, where MostConfused would merge all three. The plain mismatch is left out, and equal
    // counts go by the asked face, so 2 comes before 17.
    QCOMPARE(progress.MostMissed(5),
             (std::vector<TMissedPair>{{35, 17, 2}, {2, 1, 1}, {17, 35, 1}}));
    QCOMPARE(progress.MostMissed(1), (std::vector<TMissedPair>{{35, 17, 2}}));
}

void TstKanaProgress::RecallsReplayInOrderByDay()
{
    TKanaProgress progress(File());
    // With no file yet, the history is empty rather than an error.
    QCOMPARE(progress.ReadRecalls().Recalls, std::vector<TRecallRecord>{});
    const std::vector<TKanaEvent> events{
        Event(K::CalledOk, 4, std::nullopt, Monday + Day),
        Event(K::Matched, 4),
        Event(K::PairedMiss, 6, 7, Monday),
        Event(K::CalledMiss, 4, 5, Monday + 3 * Day),
    };
    progress.Append(events);
    const TRecallHistory history = progress.ReadRecalls();
    QCOMPARE(history.Recalls.size(), std::size_t{3});
    // Days are whole numbers whose starting point the test does not assume: it takes the first
    // record's day as its base and checks only the distances, 1 and 3.
    const std::int64_t monday = history.Recalls[0].Day;
    // Sorted by time, so the miss on Monday comes first although it was logged third. The match
    // gives no record, and a miss gives one only for the face asked for, not for 7 or 5.
    QCOMPARE(history.Recalls,
             (std::vector<TRecallRecord>{
                 {6, monday, false}, {4, monday + 1, true}, {4, monday + 3, false}}));
    // Today counts the same way, and lies after every stored day of 2026.
    QVERIFY(history.Today > monday + 3);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it, as the last line does; without it the test would not link.
QTEST_MAIN(TstKanaProgress)
#include "tst_kana_progress.moc"

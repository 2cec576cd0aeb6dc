// The one owner of the settings: reading them all at start-up with one rule
// for odd values, storing only what changed, and a store that cannot be written.
#include <QScopeGuard>
#include <QTest>
#include <fstream>
#include <memory>
#include <sys/mount.h>

#include "store/reg_options.h"
#include "store/settings_keeper.h"
#include "store_error_check.h"
#include "store_fixture.h"

namespace {

// A small file system of its own, filled to the last byte, as a full disk is;
// unmounted when it goes. Needs the right to mount (root, as in CI).
class TFullDisk {
public:
    explicit TFullDisk(const std::filesystem::path& folder) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return;
        }
        m_mounted = true;
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    ~TFullDisk()
    {
        if (m_mounted) {
            umount(m_folder.c_str());
        }
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

    bool IsMounted() const { return m_mounted; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

QString Told(const std::optional<std::string>& told)
{
    return told ? QString::fromStdString(*told) : QString();
}

} // namespace

class TestSettingsKeeper : public QObject {
    Q_OBJECT

private slots:
    void init() { m_config = std::make_unique<TTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void firstStartKeepsTheDefaults();
    void oddStoredValuesStandForTheDefault_data();
    void oddStoredValuesStandForTheDefault();
    void missingOriginalSettingIsToldOnceAndPlayGoesOn();
    void unusableStoreStartsWithTheDefaults_data();
    void unusableStoreStartsWithTheDefaults();
    void fullDiskIsNamed();
    void readOnlyFolderReadsTheStoredSettings();
    void changeStoresOnlyWhatChanged();
    void changeAfterATriedChoiceStoresIt();
    void failedChangeIsToldOnceAndKept();

private:
    std::unique_ptr<TTestConfig> m_config;
};

void TestSettingsKeeper::firstStartKeepsTheDefaults()
{
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QCOMPARE(Told(keeper.Load()), QString());
    QVERIFY(keeper.Settings() == TGameSettings{});
    QVERIFY(keeper.NotSavedReason().empty());
    TRawDatabase raw(m_config->DatabasePath());
    QCOMPARE(raw.Query(R"(SELECT count(*) FROM "value")"), QStringList{"8"});
}

void TestSettingsKeeper::oddStoredValuesStandForTheDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("data");
    // The settings afterwards: face map background hint winnable speech romaji.
    QTest::addColumn<QString>("expected");
    QTest::newRow("as stored") << "bgd" << 4 << "3"
                               << "1 1 3 1 1 1 2 0";
    QTest::newRow("face 7") << "face" << 4 << "7"
                            << "1 1 1 1 1 1 2 0";
    QTest::newRow("background 300 (44 in 8 bits)") << "bgd" << 4 << "300"
                                                   << "1 1 1 1 1 1 2 0";
    QTest::newRow("map index 9") << "mapId" << 4 << "9"
                                 << "1 1 1 1 1 1 2 0";
    QTest::newRow("map index 6") << "mapId" << 4 << "6"
                                 << "1 7 1 1 1 1 2 0";
    QTest::newRow("hint speed 3") << "hintSpeed" << 4 << "3"
                                  << "1 1 1 1 1 1 2 0";
    QTest::newRow("winnable off") << "winnable" << 4 << "0"
                                  << "1 1 1 1 0 1 2 0";
    QTest::newRow("winnable as text") << "winnable" << 1 << "'0'"
                                      << "1 1 1 1 1 1 2 0";
    QTest::newRow("winnable 2") << "winnable" << 4 << "2"
                                << "1 1 1 1 1 1 2 0";
    QTest::newRow("speech as text keeps romaji") << "speech" << 1 << "'off'"
                                                 << "1 1 1 1 1 1 0 0";
    QTest::newRow("romaji 7") << "romaji" << 4 << "7"
                              << "1 1 1 1 1 1 2 0";
    QTest::newRow("romaji until learned") << "romaji" << 4 << "3"
                                          << "1 1 1 1 1 1 3 0";
    QTest::newRow("listen") << "learnMode" << 4 << "1"
                            << "1 1 1 1 1 1 2 1";
    QTest::newRow("sound pairs") << "learnMode" << 4 << "2"
                                 << "1 1 1 1 1 1 2 2";
    QTest::newRow("learn mode 3") << "learnMode" << 4 << "3"
                                  << "1 1 1 1 1 1 2 0";
}

// Every setting is read; one rule, the schema's range, decides what an odd
// value means, and a later setting that cannot be read stands alone.
void TestSettingsKeeper::oddStoredValuesStandForTheDefault()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, data);
    QFETCH(QString, expected);
    {
        TRegOptions writer;
        QVERIFY(writer.EnsureDefaults());
        writer.Write(TSetting::Romaji, 0);
    }
    {
        TRawDatabase raw(m_config->DatabasePath());
        if (name != "speech") {
            raw.Exec(R"(UPDATE "value" SET data = 2 WHERE name = 'romaji')");
        }
        raw.SetValue(SettingsKey, name.toStdString(), type, data.toStdString());
    }
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QCOMPARE(Told(keeper.Load()), QString());
    const TGameSettings& s = keeper.Settings();
    const QString seen = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                             .arg(s.FaceStyle)
                             .arg(s.MapNumber)
                             .arg(s.BackgroundIndex)
                             .arg(s.HintSpeed)
                             .arg(int(s.WinnableDeals))
                             .arg(int(s.Speech))
                             .arg(s.Romaji)
                             .arg(s.LearnMode);
    QCOMPARE(seen, expected);
    // Nothing is written back: the odd value stays as stored.
    TRawDatabase raw(m_config->DatabasePath());
    QCOMPARE(raw.Query(R"(SELECT type || ':' || data FROM "value" WHERE name = ')" +
                       name.toStdString() + "'"),
             QStringList{QString::number(type) + ":" + QString(data).remove('\'')});
}

void TestSettingsKeeper::missingOriginalSettingIsToldOnceAndPlayGoesOn()
{
    {
        TRegOptions writer;
        QVERIFY(writer.EnsureDefaults());
        writer.WriteSettings({{TSetting::Background, 4}, {TSetting::Romaji, 0}});
    }
    {
        TRawDatabase raw(m_config->DatabasePath());
        raw.Exec(R"(UPDATE "value" SET name = 'other' WHERE name = 'mapId')");
    }
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QCOMPARE(Told(keeper.Load()), QStringLiteral("Failed to get data for 'mapId'"));
    // Read in the order of old: the face before the failure, the rest of the
    // four at their defaults; the later settings each on their own.
    QCOMPARE(int(keeper.Settings().BackgroundIndex), 1);
    QCOMPARE(int(keeper.Settings().Romaji), 0);
    QVERIFY(keeper.NotSavedReason().empty());
}

void TestSettingsKeeper::unusableStoreStartsWithTheDefaults_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("a file where the folder belongs") << "velumi";
    QTest::newRow("a folder where the file belongs") << "velumi/registry.sqlite3";
}

// The game starts and plays with the defaults, says once why nothing is
// saved, and later changes raise nothing and touch nothing.
void TestSettingsKeeper::unusableStoreStartsWithTheDefaults()
{
    QFETCH(QString, blocked);
    const std::filesystem::path place = m_config->Root() / blocked.toStdString();
    if (blocked.endsWith("sqlite3")) {
        std::filesystem::create_directories(place);
    } else {
        QFile file(QString::fromStdString(place.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("occupied");
    }
    TRegOptions store;
    TSettingsKeeper keeper(store);
    const QString told = Told(keeper.Load());
    QVERIFY2(told.startsWith("The settings and scores cannot be saved; the game goes on with the "
                             "settings it could read.\nFailed to set data for 'face'\n'"),
             qPrintable(told));
    QVERIFY(keeper.Settings() == TGameSettings{});
    QVERIFY(!keeper.NotSavedReason().empty());

    QCOMPARE(ErrorOf([&] { keeper.Change([](TGameSettings& s) { s.Speech = false; }); }),
             QString());
    QVERIFY(!keeper.Settings().Speech);
    QVERIFY(!keeper.Accepted().Speech);
    QVERIFY(std::filesystem::is_directory(place) == blocked.endsWith("sqlite3"));
}

void TestSettingsKeeper::fullDiskIsNamed()
{
    const TFullDisk disk(m_config->Root() / "velumi");
    if (!disk.IsMounted()) {
        QSKIP("A small file system cannot be mounted here (needs root).");
    }
    TRegOptions store;
    TSettingsKeeper keeper(store);
    const QString told = Told(keeper.Load());
    QVERIFY2(told.contains("disk is full"), qPrintable(told));
    QVERIFY(told.startsWith("The settings and scores cannot be saved"));
    QVERIFY(keeper.Settings() == TGameSettings{});
}

// A folder mounted read-only: what is stored is read, and start-up tells once
// that nothing can be saved and why; changes are kept for the run.
void TestSettingsKeeper::readOnlyFolderReadsTheStoredSettings()
{
    {
        TRegOptions writer;
        QVERIFY(writer.EnsureDefaults());
        writer.WriteSettings({{TSetting::Face, 0}, {TSetting::MapId, 4}, {TSetting::Speech, 0}});
    }
    const std::filesystem::path folder = m_config->DatabasePath().parent_path();
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        QSKIP("A folder cannot be mounted here (needs root).");
    }
    const int remounted =
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    const auto unmount = qScopeGuard([&] { umount(folder.c_str()); });
    QCOMPARE(remounted, 0);
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QCOMPARE(Told(keeper.Load()),
             "The settings and scores cannot be saved; the game goes on with the settings it "
             "could read.\n'" +
                 QString::fromStdString(folder.string()) + "': Read-only file system");
    QCOMPARE(int(keeper.Settings().FaceStyle), 0);
    QCOMPARE(int(keeper.Settings().MapNumber), 5);
    QVERIFY(!keeper.Settings().Speech);
    QVERIFY(!keeper.NotSavedReason().empty());
    QCOMPARE(ErrorOf([&] { keeper.Change([](TGameSettings& s) { s.Speech = true; }); }), QString());
    QCOMPARE(ErrorOf([&] { keeper.Change([](TGameSettings& s) { s.Romaji = 0; }); }), QString());
    QCOMPARE(int(keeper.Settings().Romaji), 0);
    QVERIFY(keeper.Settings().Speech);
}

// Another copy of the game may have changed a setting meanwhile: a change
// writes its own value alone.
void TestSettingsKeeper::changeStoresOnlyWhatChanged()
{
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QVERIFY(!keeper.Load());
    store.WriteFace(0);
    keeper.Change([](TGameSettings& s) {
        s.Speech = false;
        s.Placement = TWindowPlacement{900, 700, 0};
    });
    QCOMPARE(int(store.ReadFace()), 0);
    QCOMPARE(store.Read(TSetting::Speech), 0U);
    QVERIFY(store.ReadWindowPlacement() == (TWindowPlacement{900, 700, 0}));
}

// Options tries a choice (Apply) before the player accepts it: another
// setting's change meanwhile stores that setting alone; accepting the choice,
// though the game already uses it, stores it.
void TestSettingsKeeper::changeAfterATriedChoiceStoresIt()
{
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QVERIFY(!keeper.Load());
    TGameSettings tried = keeper.Settings();
    tried.MapNumber = 3;
    tried.BackgroundIndex = 5;
    keeper.Adopt(tried);
    keeper.Change([](TGameSettings& s) { s.Speech = false; });
    QCOMPARE(store.Read(TSetting::Speech), 0U);
    QCOMPARE(int(store.ReadMapId()), 0);
    QCOMPARE(int(store.ReadBackground()), DefaultByte(TSetting::Background));
    QCOMPARE(int(keeper.Settings().MapNumber), 3);
    QCOMPARE(int(keeper.Accepted().MapNumber), 1);
    keeper.Change([](TGameSettings& s) {
        s.MapNumber = 3;
        s.BackgroundIndex = 5;
    });
    QCOMPARE(int(store.ReadMapId()), 2);
    QCOMPARE(int(store.ReadBackground()), 5);
    QVERIFY(keeper.Accepted() == keeper.Settings());
}

void TestSettingsKeeper::failedChangeIsToldOnceAndKept()
{
    TRegOptions store;
    TSettingsKeeper keeper(store);
    QVERIFY(!keeper.Load());
    std::filesystem::remove(m_config->DatabasePath());
    std::filesystem::create_directories(m_config->DatabasePath());
    CompareStoreError(ErrorOf([&] { keeper.Change([](TGameSettings& s) { s.Romaji = 1; }); }),
                      "Failed to set data for 'romaji'", m_config->DatabasePath());
    QCOMPARE(int(keeper.Settings().Romaji), 1);
    QCOMPARE(ErrorOf([&] { keeper.Change([](TGameSettings& s) { s.Speech = false; }); }),
             QString());
    QVERIFY(!keeper.Settings().Speech);
    QCOMPARE(int(keeper.Accepted().Romaji), 1);
}

QTEST_MAIN(TestSettingsKeeper)
#include "tst_settings_keeper.moc"

// Start-up from the settings store, and the Options dialog's changes.
#include <filesystem>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "game_test_support.h"
#include "store/reg_options.h"
#include "store/store_error.h"

namespace {

struct TSettingsRow {
    int FaceStyle;
    int MapNumber;
    int BackgroundIndex;
    int HintSpeed;
};

void CompareSettings(const TGameSettings& actual, const TSettingsRow& expected)
{
    QCOMPARE(int(actual.FaceStyle), expected.FaceStyle);
    QCOMPARE(int(actual.MapNumber), expected.MapNumber);
    QCOMPARE(int(actual.BackgroundIndex), expected.BackgroundIndex);
    QCOMPARE(int(actual.HintSpeed), expected.HintSpeed);
}

} // namespace

class TestStartOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstStartOnEmptyStore();
    void storedSettings_data();
    void storedSettings();
    void unwritableStoreStartsWithTheDefaults();
    void settingThatCannotBeStoredIsToldOnceAndKept();
    void settingsFromChoices();
    void optionsSameMap();
    void optionsOtherMap();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestStartOptions::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestStartOptions::firstStartOnEmptyStore()
{
    TTestGame test;
    TRegOptions store;
    test.Game.StartUp(store);
    CompareSettings(test.Game.Settings(), {1, 1, 1, 1});
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QVERIFY(test.Effects.Calls.empty());

    test.Game.DealFirstGame();
    QCOMPARE(PresentPositions(test.Game.Board()), MapPositions(1));
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  184/184"));
    QCOMPARE(test.Effects.Status[TStatusPanel::Hints], std::string("Hints:  0"));
    QCOMPARE(test.Effects.Status.count(TStatusPanel::Time), std::size_t(0));
    QCOMPARE(test.Effects.Count("EnableGameTimer 1"), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
    QCOMPARE(test.Game.HintCount(), 0);
    QVERIFY(test.Game.Board().FindMove().has_value());
}

void TestStartOptions::storedSettings_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("mapId");
    QTest::addColumn<int>("hintSpeed");
    // The settings the game plays with: face, map number, background, hint speed.
    QTest::addColumn<QList<int>>("used");

    QTest::newRow("last map") << 0 << 4 << 6 << 2 << QList<int>{0, 7, 4, 2};
    QTest::newRow("first map") << 1 << 0 << 0 << 0 << QList<int>{1, 1, 0, 0};
    // Only a change made outside the game stores these; each odd value
    // stands for its default.
    QTest::newRow("map index 255, hint speed 9") << 1 << 1 << 255 << 9 << QList<int>{1, 1, 1, 1};
    QTest::newRow("face 7, background 200, map index 7")
        << 7 << 200 << 7 << 0 << QList<int>{1, 1, 1, 0};
}

void TestStartOptions::storedSettings()
{
    QFETCH(int, face);
    QFETCH(int, background);
    QFETCH(int, mapId);
    QFETCH(int, hintSpeed);
    QFETCH(QList<int>, used);

    {
        TRegOptions writer;
        QVERIFY(writer.EnsureDefaults());
        writer.WriteFace(static_cast<std::uint8_t>(face));
        writer.WriteBackground(static_cast<std::uint8_t>(background));
        writer.WriteMapId(static_cast<std::uint8_t>(mapId));
        writer.WriteHintSpeed(static_cast<std::uint8_t>(hintSpeed));
    }
    TTestGame test;
    TRegOptions store;
    test.Game.StartUp(store);
    CompareSettings(test.Game.Settings(), {used[0], used[1], used[2], used[3]});

    test.Game.DealFirstGame();
    QCOMPARE(PresentPositions(test.Game.Board()), MapPositions(used[1]));
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  184/184"));
}

void TestStartOptions::unwritableStoreStartsWithTheDefaults()
{
    // A file where the settings folder belongs makes every write fail.
    QFile blocker(m_config->filePath("velumi"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("occupied");
    blocker.close();

    TTestGame test;
    TRegOptions store;
    test.Game.StartUp(store);
    // Told once, in the one error box: why nothing is saved, the known text,
    // then the file and why it failed.
    QCOMPARE(test.Effects.Calls.size(), std::size_t(1));
    const QStringList lines = QString::fromStdString(test.Effects.Calls[0]).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString("ShowStoreError The settings and scores cannot be saved; the "
                                  "game goes on with the settings it could read."));
    QCOMPARE(lines.at(1), QString("Failed to set data for 'face'"));
    const QString file = QString::fromStdString(store.DatabasePath().string());
    QVERIFY2(lines.at(2).startsWith("'" + file + "': cannot make the folder"),
             qPrintable(lines.at(2)));
    // The game goes on with the defaults, on the first map.
    QVERIFY(test.Game.Settings() == TGameSettings{});
    test.Game.DealFirstGame();
    QCOMPARE(PresentPositions(test.Game.Board()), MapPositions(1));
}

void TestStartOptions::settingThatCannotBeStoredIsToldOnceAndKept()
{
    TStoredGame stored;
    TTestGame& test = stored.Test;
    QCOMPARE(test.Effects.CountPrefix("ShowStoreError"), 0);
    stored.BreakStore();

    test.Game.ChangeSettings([](TGameSettings& settings) { settings.Speech = false; });
    test.Game.ChangeSettings([](TGameSettings& settings) { settings.WinnableDeals = false; });
    // Told once, through the game's one road for store errors; both changes
    // hold for this run.
    QCOMPARE(test.Effects.CountPrefix("ShowStoreError"), 1);
    QVERIFY(!test.Game.Settings().Speech);
    QVERIFY(!test.Game.Settings().WinnableDeals);
}

void TestStartOptions::settingsFromChoices()
{
    const TGameSettings last = SettingsFromChoices(0, 5, 6, 2);
    CompareSettings(last, {0, 7, 5, 2});
    const TGameSettings first = SettingsFromChoices(1, 0, 0, 1);
    CompareSettings(first, {1, 1, 0, 1});
    CompareSettings(SettingsFromChoices(1, 0, 255, 1), {1, 0, 0, 1});
}

void TestStartOptions::optionsSameMap()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 1);
    PressTile(test, 2);
    PressTile(test, 5);
    test.Game.SetClock(65, 4);
    const TPositionList positions = PresentPositions(test.Game.Board());
    test.Effects.Calls.clear();

    // The dialog's map choice differs, but without MapChanged it is not read.
    test.Game.OptionsChanged(TOptionsChoice{SettingsFromChoices(0, 3, 4, 2), false});
    CompareSettings(test.Game.Settings(), {0, 1, 3, 2});
    QCOMPARE(PresentPositions(test.Game.Board()), positions);
    QCOMPARE(test.Game.Board().PresentCount(), 3);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(5));
    QVERIFY(test.Game.Board().Tiles()[5].Selected);
    QCOMPARE(test.Game.Board().UndoCount(), 1);
    QCOMPARE(test.Game.ElapsedSeconds(), 65);
    QCOMPARE(test.Game.HintCount(), 4);
    QCOMPARE(test.Effects.Calls, std::vector<std::string>{"RepaintBoard"});
}

void TestStartOptions::optionsOtherMap()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 1);
    PressTile(test, 2);
    PressTile(test, 5);
    test.Game.SetClock(65, 4);
    test.Effects.Calls.clear();

    test.Game.OptionsChanged(TOptionsChoice{SettingsFromChoices(0, 3, 2, 0), true});
    CompareSettings(test.Game.Settings(), {0, 3, 3, 0});
    QCOMPARE(PresentPositions(test.Game.Board()), MapPositions(3));
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
    QCOMPARE(test.Game.HintCount(), 0);
    QCOMPARE(test.Effects.Count("EnableGameTimer 1"), 1);
    QCOMPARE(test.Effects.Count("EnableHintAndShuffle 1"), 1);
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  184/184"));
    // Drawn once by the new game and once more afterwards.
    QCOMPARE(test.Effects.Count("RepaintBoard"), 2);
    QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_start_options.moc"

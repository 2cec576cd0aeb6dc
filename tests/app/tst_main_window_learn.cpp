// The Learn menu through the real main window: speech and romanisation stored
// and kept, the tiles drawn as the mode says, the tile tooltip, the confusion
// message, the Progress window, peeks at a hidden romanisation, and the
// progress per kana after a whole game matched by the pictures alone.
#include <filesystem>
#include <memory>
#include <numeric>

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "app/board_view.h"
#include "app/learn_panel.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "dialogs/name_form.h"
#include "dialogs/progress_form.h"
#include "main_window_fixture.h"
#include "presentation/image_store.h"
#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_statement.h"

namespace {

// Tiles 1..4 show face 0 (あ a), 69..72 face 17 (め me), 141..144 face 35 (ぬ nu).
// Tile 142 lies on tile 141, so only 142 of the two is free.
const std::vector<TPlacedTile> SmallBoard = {
    {1, 2, 2, 0}, {2, 10, 2, 0}, {69, 18, 2, 0}, {141, 26, 2, 0}, {142, 26, 2, 1}};

// The log's kinds and faces, "face kind", in the order written.
QStringList Logged(const TRegOptions& store)
{
    QStringList lines;
    // Reads the store file itself, so events the game still holds queued do not show here. Callers
    // flush or wait for the queue first.
    TSqliteConnection connection(store.DatabasePath());
    // Nothing written yet: no log either.
    if (!TSqliteStatement(connection, "SELECT 1 FROM sqlite_schema WHERE name = 'kana_event'")
             .Step()) {
        return lines;
    }
    // Rowids grow with each insert, so this order is the order of writing. Without ORDER BY,
    // SQLite promises no order at all. A line comes out as "0 peeked" for face 0.
    TSqliteStatement row(connection, "SELECT face, kind FROM kana_event ORDER BY rowid");
    while (row.Step()) {
        lines << QString::number(row.Integer(0)) + ' ' + QString::fromStdString(row.Text(1));
    }
    return lines;
}

std::int64_t MatchedInAll(const TRegOptions& store)
{
    const auto counts = TKanaProgress(store.DatabasePath()).ReadAll();
    // A removed pair counts once, not once per tile: tiles 1 and 2 taken away give 1. The start
    // value is an int64 because accumulate sums in the type of that argument.
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0},
                           [](std::int64_t sum, const TKanaCounts& c) { return sum + c.Matched; });
}

// The tile's cell of the board image against an atlas cell, pixel by pixel.
bool ShowsCell(const QImage& board, const TTileClass& tile, const QImage& atlas, bool highlighted)
{
    const int face = tile.Face();
    // Column and row come from the remainder and the whole quotient of the face by AtlasColumns.
    // The selected look of a face lies AtlasFaceRows further down in the same atlas, in the same
    // column.
    const QPoint cell(face % AtlasColumns * TileWidth,
                      (face / AtlasColumns + (highlighted ? AtlasFaceRows : 0)) * TileHeight);
    // Cut out in tile coordinates, so the board image must be unscaled and have a pixel ratio of
    // 1. The caller checks the ratio.
    const QImage shown = board.copy(TileLeft(tile), TileTop(tile), TileWidth, TileHeight);
    const QImage expected = atlas.copy(QRect(cell, QSize(TileWidth, TileHeight)));
    // QImage holds two images of different formats to be unequal whatever they show, so both sides
    // are brought to one format before the comparison.
    return shown.convertToFormat(QImage::Format_RGB32) ==
           expected.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The store and the images live for the whole run, while the window is made anew before each test.
// What a test leaves in the store therefore reaches the next one unless init() puts it back. Tests
// drive the window by actions and tile presses, then look at the widgets, the board image and the
// store file.
class TestMainWindowLearn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void romanisationSubmenuIsExclusive();
    void choicesAreStoredAndKept_data();
    void choicesAreStoredAndKept();
    void oddStoredValuesMeanTheDefaults();
    void speechOffSpeaksNothing();
    void romanisationModeDrawsItsAtlas_data();
    void romanisationModeDrawsItsAtlas();
    void scaledViewShowsTheNewModeAtOnce();
    void tooltipNamesTheFreeTile_data();
    void tooltipNamesTheFreeTile();
    void tooltipEventShowsTheKana();
    void confusionShownUntilItsTimer();
    void progressWrittenAfterTheRepaint();
    void closingWritesQueuedProgress();
    void failedProgressWriteToldOncePlayGoesOn();
    void progressWindowSpeaksAClickedKana();
    void wholeGameCountsEveryPair();
    void tooltipUnderHiddenRomajiIsAPeek_data();
    void tooltipUnderHiddenRomajiIsAPeek();
    void typedRomajiUnderHiddenRomajiIsAPeek();

private:
    // Asked of the window at each use. A reference kept across NewForm() would belong to the
    // window that is gone.
    TGameControl& Game() { return m_form->Game(); }
    // Acts as a restart of the program: whatever the new window knows of earlier choices, it has
    // from the store. The reset comes first because the assignment alone would build the new
    // window while the old one still lived on the same store.
    void NewForm()
    {
        m_form.reset();
        m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
        m_form->show();
    }

    // Declared before the window, so it is destroyed after it. The window is built on the images
    // and the store held in here.
    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TestMainWindowLearn::initTestCase()
{
    // Made once for all tests; init() restores the settings and the counts in between.
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TestMainWindowLearn::init()
{
    // Prompts kept from an earlier test would be counted again by the test that expects exactly
    // one error.
    m_environment->Prompts.Prompts.clear();
    // Comes before the writes, since the test before may have left no store file behind.
    m_environment->Store().EnsureDefaults();
    m_environment->Store().Write(TSetting::Speech, 1);
    // 2 is the stored number for Always, 1 for the selected tile only and 0 for Never.
    m_environment->Store().Write(TSetting::Romaji, 2);
    // Tests compare exact totals, such as 1 after a single pair, so each begins from none. This is
    // done before the window is made, which then starts on an empty record.
    TKanaProgress(m_environment->Store().DatabasePath()).Reset();
    NewForm();
}

void TestMainWindowLearn::cleanup()
{
    // The window goes first, so none is alive while the path under it is changed.
    m_form.reset();
    // A test that put a folder where the store file belongs gives the file its place back.
    const std::filesystem::path path = m_environment->Store().DatabasePath();
    // After most tests the path is a plain file, or nothing, and is left alone.
    if (std::filesystem::is_directory(path)) {
        std::filesystem::remove_all(path);
    }
}

void TestMainWindowLearn::romanisationSubmenuIsExclusive()
{
    const auto* submenu = m_form->menuBar()->findChild<QMenu*>(QStringLiteral("RomanisationMenu"));
    QVERIFY(submenu != nullptr);
    QStringList items;
    for (const QAction* item : submenu->actions()) {
        items << item->objectName();
    }
    // The extra parentheses keep the commas inside the braces from being taken by the preprocessor
    // as further arguments of the macro.
    QCOMPARE(items, (QStringList{"RomajiAlwaysAction", "RomajiSelectedTileOnlyAction",
                                 "RomajiNeverAction", "RomajiUntilLearnedAction"}));
    // Checked because of the 2 that init() stored. The trigger below must then move the mark and
    // leave a single item checked.
    QVERIFY(m_form->Action(TMainAction::RomajiAlways)->isChecked());
    m_form->Action(TMainAction::RomajiNever)->trigger();
    QVERIFY(m_form->Action(TMainAction::RomajiNever)->isChecked());
    QVERIFY(!m_form->Action(TMainAction::RomajiAlways)->isChecked());
    QVERIFY(!m_form->Action(TMainAction::RomajiSelectedTileOnly)->isChecked());
}

void TestMainWindowLearn::choicesAreStoredAndKept_data()
{
    // The enums travel as int, which a QTest column takes without a type being registered first.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("setting");
    QTest::addColumn<uint>("stored");
    QTest::addColumn<bool>("speaking");
    QTest::addColumn<int>("mode");
    // Switching the speech off must leave the romanisation as it was, and the rows below must
    // leave the speech on. Always has no row, because it is what init() already sets.
    QTest::newRow("speak kana off") << int(TMainAction::SpeakKana) << int(TSetting::Speech) << 0U
                                    << false << int(TRomajiMode::Always);
    QTest::newRow("never") << int(TMainAction::RomajiNever) << int(TSetting::Romaji) << 0U << true
                           << int(TRomajiMode::Never);
    QTest::newRow("selected tile only")
        << int(TMainAction::RomajiSelectedTileOnly) << int(TSetting::Romaji) << 1U << true
        << int(TRomajiMode::SelectedTileOnly);
}

void TestMainWindowLearn::choicesAreStoredAndKept()
{
    QFETCH(int, action);
    QFETCH(int, setting);
    QFETCH(uint, stored);
    QFETCH(bool, speaking);
    QFETCH(int, mode);
    // Speak kana starts checked, so the trigger turns it off. The romanisation items start
    // unchecked, so it turns them on.
    m_form->Action(TMainAction(action))->trigger();
    // Read while the window is still open: the choice is stored when made, not on closing.
    QCOMPARE(m_environment->Store().Read(TSetting(setting)), stored);
    NewForm();
    QCOMPARE(m_form->Learn().IsSpeaking(), speaking);
    QCOMPARE(int(m_form->Learn().RomajiMode()), mode);
    QCOMPARE(m_form->Action(TMainAction::SpeakKana)->isChecked(), speaking);
    // A chosen romanisation item is checked again in the new window, but Speak kana was switched
    // off and must not be. For that row both sides are false, which makes the comparison true.
    QVERIFY(m_form->Action(TMainAction(action))->isChecked() ==
            (action != int(TMainAction::SpeakKana)));
}

void TestMainWindowLearn::oddStoredValuesMeanTheDefaults()
{
    // 7 names no choice in either setting, so the new window has to fall back to speech on and
    // Always.
    m_environment->Store().Write(TSetting::Speech, 7);
    m_environment->Store().Write(TSetting::Romaji, 7);
    NewForm();
    QVERIFY(m_form->Learn().IsSpeaking());
    QCOMPARE(m_form->Learn().RomajiMode(), TRomajiMode::Always);
    QVERIFY(m_form->Action(TMainAction::RomajiAlways)->isChecked());
    // Read, not rewritten.
    QCOMPARE(m_environment->Store().Read(TSetting::Romaji), 7U);
    QCOMPARE(m_environment->Store().Read(TSetting::Speech), 7U);
}

void TestMainWindowLearn::speechOffSpeaksNothing()
{
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    ArrangeBoard(*m_form, SmallBoard);
    PressTile(*m_form, 1);
    QCOMPARE(spoken.count(), 1);
    // The argument is the face, not the tile: tile 1 shows face 0. Taking it out also empties the
    // spy for the count at the end.
    QCOMPARE(spoken.takeFirst().at(0).toInt(), 0);
    // A second press lets the selected tile go, so that the press after the switch is a fresh
    // selection like the one that spoke. The final count covers this press too, although speech is
    // still on here.
    PressTile(*m_form, 1);
    m_form->Action(TMainAction::SpeakKana)->trigger();
    PressTile(*m_form, 1);
    PressTile(*m_form, 69); // a confusion: silent too
    PressTile(*m_form, 2);  // a removal
    QCOMPARE(spoken.count(), 0);
    // Five tiles less the pair 1 and 2. The confusion with 69 took nothing away, and the presses
    // worked although they were silent.
    QCOMPARE(Game().Board().PresentCount(), 3);
}

void TestMainWindowLearn::romanisationModeDrawsItsAtlas_data()
{
    QTest::addColumn<int>("action");
    // For tile 1 (selected) and tile 69 (not): 'R' with romanisation, 'P' plain.
    QTest::addColumn<QString>("atlases");
    QTest::newRow("always") << int(TMainAction::RomajiAlways) << "RR";
    // Tile 1 is pressed and so keeps its romanisation, while tile 69 loses it.
    QTest::newRow("selected tile only") << int(TMainAction::RomajiSelectedTileOnly) << "RP";
    QTest::newRow("never") << int(TMainAction::RomajiNever) << "PP";
}

void TestMainWindowLearn::romanisationModeDrawsItsAtlas()
{
    QFETCH(int, action);
    QFETCH(QString, atlases);
    const TImageForm& images = m_environment->Images();
    ArrangeBoard(*m_form, SmallBoard);
    // Selected before the mode changes, so the change of mode has to redraw the tiles by itself.
    PressTile(*m_form, 1);
    m_form->Action(TMainAction(action))->trigger();
    const QImage& board = m_form->BoardView()->Image();
    // ShowsCell cuts by tile coordinates, which match the image only when one unit is one pixel.
    QCOMPARE(board.devicePixelRatio(), 1.0);
    const int style = Game().Settings().FaceStyle;
    // The romanised atlas is picked by face style: style 0 takes the first, any other the second.
    // The plain one takes the style as an argument.
    const QImage& romanised = style == 0 ? images.TileAtlas1() : images.TileAtlas2();
    const QImage& plain = images.PlainTileAtlas(style);
    // Were the two atlases alike, an R and a P could not be told apart and every row would pass.
    QVERIFY(romanised != plain);
    const TTileArray& tiles = Game().Board().Tiles();
    // The selected tile is looked up among the highlighted cells, tile 69 among the ordinary ones.
    // The array is indexed by tile number.
    QVERIFY(ShowsCell(board, tiles[1], atlases[0] == 'R' ? romanised : plain, true));
    QVERIFY(ShowsCell(board, tiles[69], atlases[1] == 'R' ? romanised : plain, false));
}

void TestMainWindowLearn::scaledViewShowsTheNewModeAtOnce()
{
    m_form->resize(1000, 760);
    // The view must be wider than the board image, or nothing would be scaled. The new size may
    // arrive only through the event loop, hence the wait.
    QTRY_VERIFY(m_form->BoardView()->width() > BoardImageWidth);
    ArrangeBoard(*m_form, SmallBoard);
    const QImage always = m_form->BoardView()->grab().toImage();
    m_form->Action(TMainAction::RomajiNever)->trigger();
    // Grabbed straight after the trigger with no turn of the event loop between, so a scaled
    // picture kept from the old mode would show up here.
    const QImage never = m_form->BoardView()->grab().toImage();
    QVERIFY(never != always);
    // The frame scaled again from scratch shows the same.
    m_form->resize(1001, 760);
    // Each width is waited for in turn. Without this stop the two resizes could fall together, the
    // size would end as it began, and nothing would have to be scaled again.
    QTRY_COMPARE(m_form->BoardView()->width(), 1001);
    m_form->resize(1000, 760);
    QTRY_COMPARE(m_form->BoardView()->width(), 1000);
    QCOMPARE(m_form->BoardView()->grab().toImage(), never);
}

void TestMainWindowLearn::tooltipNamesTheFreeTile_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("text");
    QTest::newRow("free") << 1 << QString::fromUtf8("あ a");
    // Tiles 141 and 142 share face 35, and the point asked about belongs to the upper one.
    QTest::newRow("free, on another") << 142 << QString::fromUtf8("ぬ nu");
    QTest::newRow("another free") << 69 << QString::fromUtf8("め me");
}

void TestMainWindowLearn::tooltipNamesTheFreeTile()
{
    QFETCH(int, tile);
    QFETCH(QString, text);
    ArrangeBoard(*m_form, SmallBoard);
    // A point at which a press would reach this tile. There is none for a covered tile, so the
    // result is checked before use.
    const std::optional<QPoint> point = PointHitting(Game(), TTileNumber(tile));
    QVERIFY(point.has_value());
    QCOMPARE(m_form->Learn().ToolTipTextAt(*point), text);
    // Whatever the romanisation mode.
    m_form->Action(TMainAction::RomajiNever)->trigger();
    QCOMPARE(m_form->Learn().ToolTipTextAt(*point), text);
    // Nothing beside the tiles, and nothing while paused.
    QCOMPARE(m_form->Learn().ToolTipTextAt(QPoint(2, 2)), QString());
    // The same point that gave the text a moment ago must now give none, so the pause alone makes
    // the difference.
    m_form->Action(TMainAction::Pause)->trigger();
    QCOMPARE(m_form->Learn().ToolTipTextAt(*point), QString());
}

void TestMainWindowLearn::tooltipEventShowsTheKana()
{
    // Tile 141 lies under 142: no point of it is a press on it.
    ArrangeBoard(*m_form, {{141, 26, 2, 0}, {142, 26, 2, 1}, {1, 2, 2, 0}});
    TBoardView* view = m_form->BoardView();
    // Board points are used below as widget points, which holds only while the view has the size
    // of the board image.
    QCOMPARE(view->size(), QSize(BoardImageWidth, BoardImageHeight));
    const QPoint onTile = *PointHitting(Game(), 1);
    QHelpEvent help(QEvent::ToolTip, onTile, view->mapToGlobal(onTile));
    // sendEvent returns after the view has handled the event, so the text can be compared without
    // waiting.
    QApplication::sendEvent(view, &help);
    QCOMPARE(QToolTip::text(), QString::fromUtf8("あ a"));
    const QPoint beside(5, 5);
    QHelpEvent none(QEvent::ToolTip, beside, view->mapToGlobal(beside));
    QApplication::sendEvent(view, &none);
    // Events start out accepted, so this shows that the view turned the request down.
    QVERIFY(!none.isAccepted());
    // Qt takes a tooltip away after a short delay, so the empty text is waited for.
    QTRY_COMPARE(QToolTip::text(), QString());
}

void TestMainWindowLearn::confusionShownUntilItsTimer()
{
    ArrangeBoard(*m_form, SmallBoard);
    // The last panel is the one for notices. Its width is noted before the message, to be compared
    // once the message has gone.
    QLabel* panel = m_form->StatusPanel(StatusPanelCount - 1);
    const int width = panel->width();
    PressTile(*m_form, 142);
    PressTile(*m_form, 69);
    // The kana stand in the order pressed: 142 shows face 35, then 69 shows face 17.
    QCOMPARE(panel->text(), QString::fromUtf8("ぬ nu \u00b7 め me"));
    QVERIFY(m_form->ConfusionTimer().isActive());
    QCOMPARE(m_form->ConfusionTimer().interval(), 2000);
    // The wrong second press leaves the first tile selected.
    QCOMPARE(Game().Board().SelectedTile(), TTileNumber(142));
    // Sets off the timer's signal by hand instead of waiting the two seconds, whose length is
    // checked above. The cast is needed because the window hands the timer out as const.
    QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer*>(&m_form->ConfusionTimer()), "timeout"));
    QCOMPARE(panel->text(), QString());
    QCOMPARE(panel->maximumWidth(), width);
}

void TestMainWindowLearn::progressWrittenAfterTheRepaint()
{
    ArrangeBoard(*m_form, SmallBoard);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    QCOMPARE(Game().Board().PresentCount(), 3);
    // Nothing written inside the press; the event loop writes it.
    QVERIFY(Game().HasQueuedProgress());
    // Compared without letting the event loop run. The wait that follows runs it, and the count
    // goes from 0 to 1.
    QCOMPARE(MatchedInAll(m_environment->Store()), 0);
    QTRY_COMPARE(MatchedInAll(m_environment->Store()), 1);
    QVERIFY(!Game().HasQueuedProgress());
}

void TestMainWindowLearn::closingWritesQueuedProgress()
{
    ArrangeBoard(*m_form, SmallBoard);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    QVERIFY(Game().HasQueuedProgress());
    // No event loop has run since the presses, so only the closing itself can have written the
    // pair. The window object stays alive until cleanup().
    m_form->close();
    QCOMPARE(MatchedInAll(m_environment->Store()), 1);
}

void TestMainWindowLearn::failedProgressWriteToldOncePlayGoesOn()
{
    // Two separate pairs, so that there are two writes to fail and the message has a chance to
    // come twice.
    ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 18, 2, 0}, {6, 26, 2, 0}});
    // A folder where the store file must be: every write fails.
    const std::filesystem::path path = m_environment->Store().DatabasePath();
    // The -wal and -shm files are those SQLite keeps beside a database in write-ahead mode.
    // Removing one that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
    std::filesystem::create_directory(path);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    // The queue empties even though the write fails. Waiting for it here makes the next pair a
    // second failed write rather than part of the first.
    QTRY_VERIFY(!Game().HasQueuedProgress());
    PressTile(*m_form, 5);
    PressTile(*m_form, 6);
    QTRY_VERIFY(!Game().HasQueuedProgress());
    QCOMPARE(Game().Board().PresentCount(), 0);
    int told = 0;
    for (const auto& prompt : m_environment->Prompts.Prompts) {
        // Each matching prompt adds 1, since a bool counts as 0 or 1. Prompts of another kind or
        // about something else are passed over.
        told += prompt.Kind == QStringLiteral("error") &&
                prompt.Text.contains(QStringLiteral("progress of the kana"));
    }
    QCOMPARE(told, 1);
}

void TestMainWindowLearn::progressWindowSpeaksAClickedKana()
{
    ArrangeBoard(*m_form, SmallBoard);
    PressTile(*m_form, 1);
    PressTile(*m_form, 2);
    // Turns the setting off, so that the sound heard below comes from the click and not from Speak
    // kana.
    m_form->Action(TMainAction::SpeakKana)->trigger();
    // There is no Progress window until it is first asked for.
    QVERIFY(m_form->Learn().ProgressForm() == nullptr);
    m_form->Action(TMainAction::Progress)->trigger();
    TProgressForm* progress = m_form->Learn().ProgressForm();
    QVERIFY(progress != nullptr);
    QVERIFY(progress->isVisible());
    // The pair just matched is in the table the window shows.
    QCOMPARE(MatchedInAll(m_environment->Store()), 1);
    QSignalSpy spoken(&m_form->Learn(), &TLearnPanel::SpeechRequested);
    // The form's own signal stands in for a click on the cell of face 35. It must speak although
    // the setting is off.
    emit progress->FaceClicked(35);
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.takeFirst().at(0).toInt(), 35);
}

void TestMainWindowLearn::wholeGameCountsEveryPair()
{
    // Shuffles the solver need not judge in time: the same game on every machine.
    Game().SetWinnableDeals(false);
    // With the romanisation hidden, nothing but the picture helps to match a tile.
    m_form->Action(TMainAction::RomajiNever)->trigger();
    Game().PlayDeal(4242);
    int removed = 0;
    int shuffles = 0;
    // The limit on shuffles ends a game that never clears. The check for an empty board after the
    // loop then fails, instead of the test running on for ever.
    while (Game().Board().PresentCount() > 0 && shuffles < 40) {
        // No result means no pair is left to take, and the tiles are shuffled before looking
        // again.
        const std::optional<TTilePair> pair = Game().Board().FindMove();
        if (!pair) {
            m_form->Action(TMainAction::Shuffle)->trigger();
            ++shuffles;
            continue;
        }
        const int before = Game().Board().PresentCount();
        PressTile(*m_form, pair->First);
        PressTile(*m_form, pair->Second);
        // Both presses together must remove exactly the pair, or the count of removals would mean
        // nothing.
        QCOMPARE(Game().Board().PresentCount(), before - 2);
        ++removed;
    }
    QCOMPARE(Game().Board().PresentCount(), 0);
    // 92 pairs of two are the 184 tiles of a full deal.
    QCOMPARE(removed, 92);
    QVERIFY(m_form->NameForm()->isVisible());
    QTRY_COMPARE(MatchedInAll(m_environment->Store()), std::int64_t{removed});
    // Matched by the pictures alone: met, never recalled, so no kana is known.
    const QStringList logged = Logged(m_environment->Store());
    // One event for each pair and no other kind among them: a peek or a confusion would make the
    // log longer.
    QCOMPARE(logged.size(), 92);
    QCOMPARE(logged.filter(QStringLiteral(" matched")).size(), 92);
    for (const TKanaMastery& face :
         TKanaProgress(m_environment->Store().DatabasePath()).ReadMastery()) {
        QVERIFY(!face.Known);
    }
    m_form->NameForm()->hide();
    m_form->Action(TMainAction::Progress)->trigger();
    for (QPushButton* cell : m_form->Learn().ProgressForm()->findChildren<QPushButton*>(
             QRegularExpression(QStringLiteral("^Cell_")))) {
        QVERIFY(cell->property("knowledge").toInt() != int(TKnowledge::Known));
    }
}

void TestMainWindowLearn::tooltipUnderHiddenRomajiIsAPeek_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("always") << int(TMainAction::RomajiAlways) << QStringList{};
    QTest::newRow("selected tile only")
        << int(TMainAction::RomajiSelectedTileOnly) << QStringList{"0 peeked"};
    // Tile 1 is not selected, so its romanisation is hidden in this row and the one before, and
    // the tooltip reveals it. Under Always it is already on the tile and nothing is logged.
    QTest::newRow("never") << int(TMainAction::RomajiNever) << QStringList{"0 peeked"};
}

void TestMainWindowLearn::tooltipUnderHiddenRomajiIsAPeek()
{
    QFETCH(int, mode);
    QFETCH(QStringList, logged);
    ArrangeBoard(*m_form, SmallBoard);
    m_form->Action(TMainAction(mode))->trigger();
    TBoardView* view = m_form->BoardView();
    const QPoint onTile = *PointHitting(Game(), 1);
    QHelpEvent help(QEvent::ToolTip, onTile, view->mapToGlobal(onTile));
    QApplication::sendEvent(view, &help);
    QCOMPARE(QToolTip::text(), QString::fromUtf8("あ a"));
    // Writes the queue now, so that the log can be read without the event loop.
    Game().FlushProgress();
    QCOMPARE(Logged(m_environment->Store()), logged);
}

void TestMainWindowLearn::typedRomajiUnderHiddenRomajiIsAPeek()
{
    ArrangeBoard(*m_form, SmallBoard);
    m_form->Action(TMainAction::RomajiNever)->trigger();
    // The two letters spell "me", face 17, whose one tile on this board is 69. The cursor goes
    // there.
    QTest::keyClick(m_form.get(), Qt::Key_M);
    QTest::keyClick(m_form.get(), Qt::Key_E);
    QCOMPARE(m_form->CursorTile(), TTileNumber(69));
    Game().FlushProgress();
    // One peek for the whole word: M alone logs nothing.
    QCOMPARE(Logged(m_environment->Store()), QStringList{"17 peeked"});
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc code has to be included here, or
// the program would not link.
QTEST_MAIN(TestMainWindowLearn)
#include "tst_main_window_learn.moc"

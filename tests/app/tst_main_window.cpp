// The main window's shape and life: geometry, actions, menus, tool bars,
// status panels at start, the clock, the pause, closing and Options changes.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/board_view.h"
#include "app/learn_panel.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "board/map_table.h"
#include "board/placement.h"
#include "dialogs/about_form.h"
#include "dialogs/options_form.h"
#include "dialogs/scores_form.h"
#include "main_window_fixture.h"
#include "presentation/board_drawing.h"
#include "presentation/image_store.h"
#include "presentation/translations.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "store/store_error.h"

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenOfScaleOneLoadsNoDensePictures();
    void otherWindowsAreMadeWhenFirstOpened();
    void clientAreaIs656x542BelowTheMenuAtFirstStart();
    void statusTextsAtStart();
    void actions_data();
    void actions();
    void menus_data();
    void menus();
    void everyMenuItemHasItsOwnMnemonic_data();
    void everyMenuItemHasItsOwnMnemonic();
    void germanDesktopGetsTheGermanWindow();
    void toolBars_data();
    void toolBars();
    void statusPanelsHaveFixedWidths();
    void statusPanelsHoldTheirTextsAtALargeFont_data();
    void statusPanelsHoldTheirTextsAtALargeFont();
    void firstShowPaintsTheDealtBoard();
    void clockTicksIntoTheTimePanel();
    void enablingARunningClockKeepsItsInterval();
    void programWindowPausesTheClock_data();
    void programWindowPausesTheClock();
    void messageBoxLeavesTheClockRunning();
    void mapChangeWithAnotherWindowOpenKeepsTheClock_data();
    void mapChangeWithAnotherWindowOpenKeepsTheClock();
    void exitClosesWithoutAQuestion();
    void optionsWithTheSameMapKeepTheGame();
    void optionsWithAnotherMapDealANewGame();
    void storeErrorAtStartUpIsToldOnce();
    void tinyStoredSizeOpensAtTheFirstStartSize();
    void boxesOpenAboveTheOpenDialog_data();
    void boxesOpenAboveTheOpenDialog();

private:
    void ShowAndStartClock();

    std::unique_ptr<TWidgetTestEnvironment> m_environment;
    std::unique_ptr<TMainForm> m_form;
};

void TestMainWindow::initTestCase()
{
    m_environment = std::make_unique<TWidgetTestEnvironment>();
}

void TestMainWindow::init()
{
    m_environment->Prompts.Prompts.clear();
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
}

void TestMainWindow::cleanup()
{
    m_form.reset();
}

void TestMainWindow::ShowAndStartClock()
{
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    PressBoard(*m_form, QPoint(1, 1));
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindow::screenOfScaleOneLoadsNoDensePictures()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->BoardView()->Image().devicePixelRatio(), 1.0);
    QVERIFY(!m_environment->Images().HasLoadedDenseBoardPictures());
}

void TestMainWindow::otherWindowsAreMadeWhenFirstOpened()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(m_form->findChildren<QDialog*>().isEmpty());
    m_form->Action(TMainAction::About)->trigger();
    const QList<QDialog*> made = m_form->findChildren<QDialog*>();
    QCOMPARE(made.size(), 1);
    QVERIFY(made.front() == static_cast<QDialog*>(m_form->AboutForm()));
    QVERIFY(made.front()->isVisible());
    // Asked again, the same window.
    m_form->Action(TMainAction::About)->trigger();
    QCOMPARE(m_form->findChildren<QDialog*>().size(), 1);
}

void TestMainWindow::clientAreaIs656x542BelowTheMenuAtFirstStart()
{
    m_form->show();
    const QWidget* client = m_form->centralWidget();
    const int menuHeight = m_form->menuBar()->height();
    QCOMPARE(client->geometry(), QRect(0, menuHeight, 656, 542));
    QCOMPARE(m_form->size(), QSize(656, 542 + menuHeight));
    // Resizable and maximisable; the board scales with the window.
    QVERIFY(m_form->minimumSize() != m_form->maximumSize());
    QVERIFY(m_form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(m_form->BoardView()->geometry(), QRect(0, 29, 656, 494));
    const auto* statusBar = m_form->findChild<QStatusBar*>(QStringLiteral("MainStatusBar"));
    QVERIFY(statusBar != nullptr);
    QCOMPARE(statusBar->geometry(), QRect(0, 523, 656, 19));
    QCOMPARE(m_form->windowTitle(),
             QString::fromUtf8("Velumi \u2014 deal %1").arg(m_form->Game().DealNumber()));
}

void TestMainWindow::statusTextsAtStart()
{
    QCOMPARE(m_form->StatusPanel(0)->text(), QString());
    m_form->show();
    QCOMPARE(m_form->StatusPanel(0)->text(), QStringLiteral("Tiles left:  184/184"));
    QCOMPARE(m_form->StatusPanel(1)->text(), QStringLiteral("Hints:  0"));
    QCOMPARE(m_form->StatusPanel(2)->text(), QString());
    QCOMPARE(m_form->StatusPanel(3)->text(), QString());
    QVERIFY(!m_form->IsGameTimerActive());
    // A first start writes the default settings and uses them.
    QCOMPARE(m_form->Game().Settings().FaceStyle, 1);
    QCOMPARE(m_form->Game().Settings().MapNumber, 1);
    QCOMPARE(m_form->Game().Settings().BackgroundIndex, 1);
    QCOMPARE(m_form->Game().Settings().HintSpeed, 1);
}

void TestMainWindow::actions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const auto row = [](TMainAction action, const char* name, const char* caption, const char* hint,
                        bool enabled) {
        QTest::newRow(name) << static_cast<int>(action) << QString::fromUtf8(name)
                            << QString::fromUtf8(caption) << QString::fromUtf8(hint) << enabled;
    };
    row(TMainAction::NewGame, "NewGameAction", "&New Game", "New Game", true);
    row(TMainAction::Hint, "HintAction", "H&int", "Hint", true);
    row(TMainAction::Shuffle, "ShuffleAction", "S&huffle", "Shuffle", true);
    row(TMainAction::Exit, "ExitAction", "E&xit", "Exit", true);
    row(TMainAction::Undo, "UndoAction", "&Undo", "Undo", false);
    row(TMainAction::Properties, "PropertiesAction", "&Options", "Options", true);
    row(TMainAction::About, "AboutAction", "&About", "About Velumi", true);
    row(TMainAction::Help, "HelpAction", "&Help", "Help", true);
    row(TMainAction::Scores, "ScoresAction", "View &Scores", "Scores", true);
}

void TestMainWindow::actions()
{
    QFETCH(int, action);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    m_form->show();
    const QAction* found = m_form->Action(static_cast<TMainAction>(action));
    QCOMPARE(found->objectName(), name);
    QCOMPARE(found->text(), caption);
    QCOMPARE(found->toolTip(), hint);
    QCOMPARE(found->statusTip(), hint);
    QCOMPARE(found->isEnabled(), enabled);
    QVERIFY(!found->icon().isNull());
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Game") << 0 << "&Game"
                          << QStringList{"NewGameAction",
                                         "RestartAction",
                                         "PlayDealAction",
                                         "WinnableDealsAction",
                                         "ScoresAction",
                                         "-",
                                         "HintAction",
                                         "ShuffleAction",
                                         "PauseAction",
                                         "FullScreenAction",
                                         "-",
                                         "ExitAction"};
    QTest::newRow("Edit") << 1 << "&Edit"
                          << QStringList{"UndoAction", "RedoAction", "-", "PropertiesAction"};
    QTest::newRow("Learn") << 2 << "&Learn"
                           << QStringList{"SpeakKanaAction", "ModeMenu", "RomanisationMenu", "-",
                                          "ProgressAction"};
    QTest::newRow("Help") << 3 << "&Help" << QStringList{"HelpAction", "-", "AboutAction"};
}

void TestMainWindow::menus()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    const QList<QAction*> menus = m_form->menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus[index]->text(), title);
    QStringList found;
    for (const QAction* item : menus[index]->menu()->actions()) {
        found << (item->isSeparator()       ? QStringLiteral("-")
                  : item->menu() != nullptr ? item->menu()->objectName()
                                            : item->objectName());
    }
    QCOMPARE(found, items);
}

void TestMainWindow::everyMenuItemHasItsOwnMnemonic_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "es", "fr", "pt_BR"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// Alt and a letter opens each menu, and in an open menu a letter chooses each
// item: one letter per entry, no two alike within a menu or the menu bar, in
// every language.
void TestMainWindow::everyMenuItemHasItsOwnMnemonic()
{
    QFETCH(QString, language);
    const TTranslations translations{QLocale(language)};
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    QList<const QMenu*> menus;
    QList<QList<QAction*>> levels{m_form->menuBar()->actions()};
    for (const QAction* title : m_form->menuBar()->actions()) {
        menus << title->menu();
    }
    for (qsizetype index = 0; index < menus.size(); ++index) {
        levels << menus[index]->actions();
        for (const QAction* item : menus[index]->actions()) {
            if (item->menu() != nullptr) {
                menus << item->menu();
            }
        }
    }
    // Game, Edit, Learn and Help, with Learn's Mode and Romanisation.
    QCOMPARE(menus.size(), 6);
    for (const QList<QAction*>& level : levels) {
        QList<QKeySequence> taken;
        for (const QAction* item : level) {
            if (item->isSeparator()) {
                continue;
            }
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(item->text()));
            QVERIFY2(!taken.contains(mnemonic), qPrintable(item->text()));
            taken << mnemonic;
        }
    }
}

void TestMainWindow::germanDesktopGetsTheGermanWindow()
{
    const TTranslations german{QLocale(QStringLiteral("de_DE"))};
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
    QCOMPARE(m_form->menuBar()->actions().constFirst()->text(), QStringLiteral("&Spiel"));
    QCOMPARE(m_form->Action(TMainAction::NewGame)->text(), QStringLiteral("&Neues Spiel"));
    QCOMPARE(m_form->Action(TMainAction::NewGame)->toolTip(), QStringLiteral("Neues Spiel"));
    QCOMPARE(m_form->StatusPanel(0)->text(), QString::fromUtf8("Steine übrig:  184/184"));
    QCOMPARE(m_form->StatusPanel(1)->text(), QStringLiteral("Tipps:  0"));
    QCOMPARE(m_form->windowTitle(),
             QString::fromUtf8("Velumi \u2014 Partie %1").arg(m_form->Game().DealNumber()));
    // The window goes before the translation it was made with.
    m_form.reset();
}

void TestMainWindow::toolBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Main") << "MainToolBar"
                          << QStringList{"NewGameAction", "ScoresAction", "PropertiesAction"};
    QTest::newRow("Game") << "GameToolBar"
                          << QStringList{"HintAction", "ShuffleAction", "UndoAction"};
    QTest::newRow("Help") << "HelpToolBar" << QStringList{"HelpAction", "AboutAction"};
}

void TestMainWindow::toolBars()
{
    QFETCH(QString, name);
    QFETCH(QStringList, buttons);
    m_form->show();
    const auto* toolBar = m_form->findChild<QToolBar*>(name);
    QVERIFY(toolBar != nullptr);
    QCOMPARE(toolBar->height(), 29);
    QCOMPARE(toolBar->y(), 0);
    QStringList found;
    int previousRight = -1;
    for (QAction* item : toolBar->actions()) {
        if (QWidget* widget = toolBar->widgetForAction(item);
            qobject_cast<QToolButton*>(widget) != nullptr) {
            found << item->objectName();
            if (previousRight >= 0) {
                QCOMPARE(widget->x() - previousRight, 20);
            }
            previousRight = widget->geometry().right() + 1;
        }
    }
    QCOMPARE(found, buttons);
}

void TestMainWindow::statusPanelsHaveFixedWidths()
{
    m_form->show();
    const int widths[] = {150, 150, 150, 50};
    for (int index = 0; index < StatusPanelCount; ++index) {
        QCOMPARE(m_form->StatusPanel(index)->width(), widths[index]);
    }
    QCOMPARE(m_form->StatusPanel(0)->alignment(), Qt::AlignCenter);
    QCOMPARE(m_form->StatusPanel(2)->alignment(), Qt::AlignCenter);
}

void TestMainWindow::statusPanelsHoldTheirTextsAtALargeFont_data()
{
    everyMenuItemHasItsOwnMnemonic_data();
}

// At a 15-point font, in every language, each panel holds its longest text whole.
void TestMainWindow::statusPanelsHoldTheirTextsAtALargeFont()
{
    QFETCH(QString, language);
    // The usual font comes back however the test ends.
    struct TLargeFont {
        QFont Usual = QApplication::font();
        TLargeFont()
        {
            QFont large = Usual;
            large.setPointSizeF(15.0);
            QApplication::setFont(large);
        }
        ~TLargeFont() { QApplication::setFont(Usual); }
    } const largeFont;
    const TTranslations translations{QLocale(language)};
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->SetStatusText(TStatusPanel::Time, "Time:  99:59:59");
    m_form->SetStatusText(TStatusPanel::Hints, "Hints:  999");
    for (int index = 0; index < 3; ++index) {
        const QLabel* panel = m_form->StatusPanel(index);
        // The text's lines high, as at the usual font, where the frame
        // takes a pixel of the text's room above and below.
        QVERIFY2(panel->sizeHint().width() <= panel->width() &&
                     panel->fontMetrics().height() <= panel->height(),
                 qPrintable(QStringLiteral("'%1' wants %2 x %3, has %4 x %5")
                                .arg(panel->text())
                                .arg(panel->sizeHint().width())
                                .arg(panel->sizeHint().height())
                                .arg(panel->width())
                                .arg(panel->height())));
    }
    m_form.reset();
}

void TestMainWindow::firstShowPaintsTheDealtBoard()
{
    m_form->show();
    const TGameControl& game = m_form->Game();
    QImage background(BoardImageWidth, BoardImageHeight, QImage::Format_RGB32);
    PaintBackground(background, m_environment->Images(), game.Settings().BackgroundIndex);
    const QImage& board = m_form->BoardView()->Image();
    QVERIFY(board != background);
    // A free tile's face shows where its picture lies.
    const std::optional<TTilePair> pair = game.Board().FindMove();
    QVERIFY(pair.has_value());
    const QPoint inside = TilePoint(game, pair->First, 20, 25);
    QVERIFY(board.pixel(inside) != background.pixel(inside) ||
            board.pixel(inside + QPoint(0, 20)) != background.pixel(inside + QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QImage grabbed =
        m_form->BoardView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), board.size());
    QCOMPARE(grabbed.pixel(inside), board.pixel(inside));
}

void TestMainWindow::clockTicksIntoTheTimePanel()
{
    ShowAndStartClock();
    QCOMPARE(m_form->GameTimer().interval(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->StatusPanel(2)->text(), QStringLiteral("Time:  0:00:01"),
                              2000);
    m_form->Game().SetClock(3599, m_form->Game().HintCount());
    QTRY_COMPARE_WITH_TIMEOUT(m_form->StatusPanel(2)->text(), QStringLiteral("Time:  1:00:00"),
                              2000);
}

void TestMainWindow::enablingARunningClockKeepsItsInterval()
{
    ShowAndStartClock();
    QTest::qWait(200);
    const int before = m_form->GameTimer().remainingTime();
    QVERIFY(before < 900);
    m_form->EnableGameTimer(true);
    PressBoard(*m_form, QPoint(1, 1));
    QVERIFY(m_form->GameTimer().remainingTime() <= before);
}

void TestMainWindow::programWindowPausesTheClock_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("About") << static_cast<int>(TMainAction::About);
    QTest::newRow("Help") << static_cast<int>(TMainAction::Help);
    QTest::newRow("Options") << static_cast<int>(TMainAction::Properties);
    QTest::newRow("Scores") << static_cast<int>(TMainAction::Scores);
}

void TestMainWindow::programWindowPausesTheClock()
{
    QFETCH(int, action);
    ShowAndStartClock();
    m_form->Action(static_cast<TMainAction>(action))->trigger();
    QTRY_VERIFY(!m_form->IsGameTimerActive());
    QVERIFY(QApplication::activeWindow() != m_form.get());
    // It stays paused back in the main window until the next press.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QVERIFY(!m_form->IsGameTimerActive());
    PressBoard(*m_form, QPoint(1, 1));
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindow::messageBoxLeavesTheClockRunning()
{
    ShowAndStartClock();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velumi"), QStringLiteral("text"),
                    QMessageBox::Ok, m_form.get());
    box.open();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindow::mapChangeWithAnotherWindowOpenKeepsTheClock_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("About") << static_cast<int>(TMainAction::About);
    QTest::newRow("Help") << static_cast<int>(TMainAction::Help);
    QTest::newRow("Scores") << static_cast<int>(TMainAction::Scores);
}

void TestMainWindow::mapChangeWithAnotherWindowOpenKeepsTheClock()
{
    QFETCH(int, action);
    ShowAndStartClock();
    m_form->Action(static_cast<TMainAction>(action))->trigger();
    QTRY_VERIFY(QApplication::activeWindow() != m_form.get() &&
                QApplication::activeWindow() != nullptr);
    QWidget* const other = QApplication::activeWindow();
    QTRY_VERIFY(!m_form->IsGameTimerActive());
    m_form->Action(TMainAction::Properties)->trigger();
    QVERIFY(QTest::qWaitForWindowActive(m_form->OptionsForm()));
    emit m_form->OptionsForm()->OptionsChanged(
        TOptionsChoice{SettingsFromChoices(1, 1, 1, 1), true});
    QVERIFY(!m_form->OptionsForm()->isVisible());
    QVERIFY(m_form->IsGameTimerActive());
    // The window manager hands the focus to the window still open.
    other->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), other->windowHandle());
    QTest::qWait(50);
    QVERIFY(m_form->IsGameTimerActive());
}

void TestMainWindow::exitClosesWithoutAQuestion()
{
    m_form->show();
    m_form->Action(TMainAction::Exit)->trigger();
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_environment->Prompts.Texts("information").isEmpty());
}

void TestMainWindow::optionsWithTheSameMapKeepTheGame()
{
    ShowAndStartClock();
    TGameControl& game = m_form->Game();
    const std::optional<TTilePair> pair = game.Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(*m_form, pair->First);
    PressTile(*m_form, pair->Second);
    QCOMPARE(game.Board().UndoCount(), 1);
    TOptionsForm* options = m_form->OptionsForm();
    m_form->Action(TMainAction::Properties)->trigger();
    const std::uint8_t mapBefore = game.Settings().MapNumber;
    // The map in the choice differs, but without MapChanged it is not taken.
    emit options->OptionsChanged(TOptionsChoice{SettingsFromChoices(0, 4, 5, 2), false});
    QCOMPARE(int(game.Settings().FaceStyle), 0);
    QCOMPARE(int(game.Settings().BackgroundIndex), 4);
    QCOMPARE(int(game.Settings().HintSpeed), 2);
    QCOMPARE(game.Settings().MapNumber, mapBefore);
    QCOMPARE(game.Board().UndoCount(), 1);
    QCOMPARE(game.Board().PresentCount(), TileCount - 2);
    QVERIFY(options->isVisible());
}

void TestMainWindow::optionsWithAnotherMapDealANewGame()
{
    ShowAndStartClock();
    TGameControl& game = m_form->Game();
    game.SetClock(50, game.HintCount());
    TOptionsForm* options = m_form->OptionsForm();
    m_form->Action(TMainAction::Properties)->trigger();
    QTRY_VERIFY(!m_form->IsGameTimerActive());
    emit options->OptionsChanged(TOptionsChoice{SettingsFromChoices(1, 1, 4, 1), true});
    QCOMPARE(int(game.Settings().MapNumber), 5);
    QCOMPARE(game.ElapsedSeconds(), 0);
    QCOMPARE(game.Board().PresentCount(), TileCount);
    QVERIFY(m_form->IsGameTimerActive());
    QVERIFY(!options->isVisible());
}

void TestMainWindow::storeErrorAtStartUpIsToldOnce()
{
    // A settings folder that cannot exist: its parent is a file.
    QTemporaryFile file;
    QVERIFY(file.open());
    // A store below a regular file: its folder can never be made.
    TRegOptions store(std::filesystem::path(file.fileName().toStdString()) / "config" / "velumi" /
                      "registry.sqlite3");
    // The game starts on the defaults, and once shown says why nothing is saved.
    TMainForm unsaved(m_environment->Images(), store);
    QVERIFY(m_environment->Prompts.Prompts.isEmpty());
    unsaved.show();
    QTRY_COMPARE(m_environment->Prompts.Texts("error").size(), 1);
    QVERIFY(m_environment->Prompts.Texts("error").at(0).startsWith(
        "The settings and scores cannot be saved;"));
    QCOMPARE(m_environment->Prompts.Parents(), QList<const QWidget*>{&unsaved});
    QCOMPARE(unsaved.Game().Board().PresentCount(), TileCount);
    // A change of setting is kept for the run, with no second box.
    unsaved.Action(TMainAction::SpeakKana)->trigger();
    QVERIFY(!unsaved.Learn().IsSpeaking());
    QCOMPARE(m_environment->Prompts.Prompts.size(), 1);
    // Nor does the progress of a pair played, which cannot be saved either.
    const auto pair = unsaved.Game().Board().FindMove();
    QVERIFY(pair.has_value());
    PressTile(unsaved, pair->First);
    PressTile(unsaved, pair->Second);
    QCOMPARE(unsaved.Game().Board().PresentCount(), TileCount - 2);
    unsaved.Game().FlushProgress();
    QCOMPARE(m_environment->Prompts.Prompts.size(), 1);
}

// A size stored too small to be a window the player made (a damaged value)
// opens the window at its first-start size.
void TestMainWindow::tinyStoredSizeOpensAtTheFirstStartSize()
{
    m_form->show();
    const QSize firstStart = m_form->size();
    m_form.reset();
    m_environment->Store().WriteWindowPlacement({1, 1, 0});
    m_form = std::make_unique<TMainForm>(m_environment->Images(), m_environment->Store());
    m_form->show();
    QCOMPARE(m_form->size(), firstStart);
}

int main(int argc, char* argv[])
{
    TVelumiApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

void TestMainWindow::boxesOpenAboveTheOpenDialog_data()
{
    QTest::addColumn<bool>("damagedScore");
    QTest::addColumn<int>("dialog");
    QTest::newRow("store error in Scores") << true << static_cast<int>(TMainAction::Scores);
    QTest::newRow("no more moves, Options open")
        << false << static_cast<int>(TMainAction::Properties);
    QTest::newRow("no more moves, Scores open") << false << static_cast<int>(TMainAction::Scores);
}

void TestMainWindow::boxesOpenAboveTheOpenDialog()
{
    QFETCH(bool, damagedScore);
    QFETCH(int, dialog);
    if (damagedScore) {
        m_environment->Store().AddScore("Ann", "0:01:00", 0, "Babel");
        // The record turns into a number: reading it fails.
        const auto store =
            TRegistryStore::Open(m_environment->Store().DatabasePath(), TStoreAccess::Write);
        QVERIFY(store != nullptr);
        store->DeleteValue("Software\\velumi\\/scores/", "1");
        store->WriteInteger("Software\\velumi\\/scores/", "1", 7);
        store->Commit();
    }
    m_form->show();
    m_form->Action(static_cast<TMainAction>(dialog))->trigger();
    const QWidget* open = dialog == static_cast<int>(TMainAction::Scores)
                              ? static_cast<QWidget*>(m_form->ScoresForm())
                              : static_cast<QWidget*>(m_form->OptionsForm());
    QVERIFY(open->isVisible());
    if (damagedScore) {
        // The error reaches the application's handler from the event loop.
        QTRY_COMPARE(m_environment->Prompts.Texts("error").size(), 1);
    } else {
        ArrangeBoard(*m_form, {{1, 2, 2, 0}, {2, 10, 2, 0}, {5, 2, 8, 0}, {9, 10, 8, 0}});
        PressTile(*m_form, 1);
        PressTile(*m_form, 2);
        QCOMPARE(m_environment->Prompts.Texts("information").size(), 1);
    }
    QCOMPARE(m_environment->Prompts.Parents(), QList<const QWidget*>{open});
}

#include "tst_main_window.moc"

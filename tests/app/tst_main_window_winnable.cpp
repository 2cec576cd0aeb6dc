// Game -> Winnable Deals in the real main window: the check mark follows the
// stored setting, and toggling it stores the choice and tells the game.
#include <memory>

#include <QAction>
#include <QTest>

#include "app/main_window.h"
#include "game/game_control.h"
#include "main_window_fixture.h"
#include "store/reg_options.h"

class TestMainWindowWinnable : public QObject {
    Q_OBJECT

private slots:
    void toggleStoresTheChoice_data();
    void toggleStoresTheChoice();
};

void TestMainWindowWinnable::toggleStoresTheChoice_data()
{
    QTest::addColumn<unsigned>("stored");
    QTest::newRow("on, toggled off") << 1U;
    QTest::newRow("off, toggled on") << 0U;
}

// A window opened on the stored value shows it; each toggle writes the other
// value, which a fresh reader of the store sees, and the game follows.
void TestMainWindowWinnable::toggleStoresTheChoice()
{
    QFETCH(unsigned, stored);
    TWidgetTestEnvironment environment;
    environment.Store().EnsureDefaults();
    environment.Store().Write(TSetting::Winnable, stored);
    TMainForm form(environment.Images(), environment.Store());
    form.show();
    QAction* action = form.Action(TMainAction::WinnableDeals);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), stored != 0);

    for (const unsigned expected : {1U - stored, stored}) {
        action->trigger();
        QCOMPARE(action->isChecked(), expected != 0);
        QCOMPARE(form.Game().WinnableDeals(), expected != 0);
        QCOMPARE(TRegOptions().Read(TSetting::Winnable), expected);
    }
}

QTEST_MAIN(TestMainWindowWinnable)
#include "tst_main_window_winnable.moc"

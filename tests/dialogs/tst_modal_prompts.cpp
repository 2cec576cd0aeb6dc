// Qt's own prompts: the boxes' kind, title, text and parent, the save dialog's
// settings, and the guard that shows a slot's error.
#include <functional>
#include <map>
#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "presentation/modal_prompts.h"
#include "presentation/slot_guard.h"
#include "tests/dialogs/dialog_test_support.h"

namespace {

// Runs inspect on the modal window of that type once it is open, then
// closes it whatever inspect found, so the test never blocks.
template <typename TWindow> void WhenModalOpens(std::function<void(const TWindow&)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            WhenModalOpens<TWindow>(inspect);
            return;
        }
        inspect(*window);
        window->reject();
    });
}

struct TBoxSeen {
    bool Seen = false;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    Qt::TextFormat Format = Qt::AutoText;
};

} // namespace

class TestModalPrompts : public QObject {
    Q_OBJECT
private slots:
    void installedPromptsReplaceQtsOwn();
    void boxesHaveTheirKindTitleAndText_data();
    void boxesHaveTheirKindTitleAndText();
    void saveDialogOffersTheFiltersAndSuffix();
    void boxParentIsTheWindowOnTop_data();
    void boxParentIsTheWindowOnTop();
    void boxOverAWindowOnTopSharesItsLayer();
    void guardedSlotShowsTheErrorAndGoesOn();
};

void TestModalPrompts::installedPromptsReplaceQtsOwn()
{
    TRecordingPrompts recorder;
    TModalPrompts* qtPrompts = &ModalPrompts();
    SetModalPrompts(&recorder);
    QCOMPARE(&ModalPrompts(), static_cast<TModalPrompts*>(&recorder));
    ModalPrompts().Error(nullptr, "x");
    QCOMPARE(recorder.Prompts.size(), 1);
    SetModalPrompts(nullptr);
    QCOMPARE(&ModalPrompts(), qtPrompts);
}

void TestModalPrompts::boxesHaveTheirKindTitleAndText_data()
{
    QTest::addColumn<bool>("error");
    QTest::newRow("information") << false;
    QTest::newRow("error") << true;
}

void TestModalPrompts::boxesHaveTheirKindTitleAndText()
{
    QFETCH(bool, error);
    QApplication::setApplicationDisplayName("Velumi Test");
    TBoxSeen seen;
    WhenModalOpens<QMessageBox>([&seen](const QMessageBox& box) {
        seen = {true,
                box.icon(),
                box.windowTitle(),
                box.text(),
                box.standardButtons(),
                box.textFormat()};
    });
    // A name that looks like markup is shown as it is written.
    const QString text = "The file: /tmp/<b>a</b>.csv\nhas been saved.";
    if (error) {
        ModalPrompts().Error(nullptr, text);
    } else {
        ModalPrompts().Information(nullptr, text);
    }
    QVERIFY(seen.Seen);
    QCOMPARE(seen.Icon, error ? QMessageBox::Critical : QMessageBox::Information);
    QCOMPARE(seen.Title, QStringLiteral("Velumi Test"));
    QCOMPARE(seen.Text, text);
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.Format, Qt::PlainText);
}

void TestModalPrompts::saveDialogOffersTheFiltersAndSuffix()
{
    bool seen = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString suffix;
    QStringList filters;
    QString selectedFilter;
    WhenModalOpens<QFileDialog>([&](const QFileDialog& dialog) {
        seen = true;
        mode = dialog.acceptMode();
        suffix = dialog.defaultSuffix();
        filters = dialog.nameFilters();
        selectedFilter = dialog.selectedNameFilter();
    });
    const QString chosen = ModalPrompts().SaveFileName(
        nullptr, "Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)", "csv");
    QVERIFY(seen);
    QCOMPARE(mode, QFileDialog::AcceptSave);
    QCOMPARE(suffix, QStringLiteral("csv"));
    QCOMPARE(filters,
             (QStringList{"Excel Comma Separated (*.csv)", "Text Document (*.txt)", "All (*.*)"}));
    QCOMPARE(selectedFilter, QStringLiteral("Excel Comma Separated (*.csv)"));
    // Cancelling gives a null name, which the Scores window takes as "do nothing".
    QVERIFY(chosen.isNull());
}

void TestModalPrompts::boxParentIsTheWindowOnTop_data()
{
    QTest::addColumn<bool>("onTopShown");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("expected");
    QTest::newRow("window on top, no origin") << true << ""
                                              << "on top";
    QTest::newRow("window on top, origin the main window") << true << "main"
                                                           << "on top";
    QTest::newRow("window on top is the origin") << true << "on top"
                                                 << "on top";
    QTest::newRow("nothing on top, no origin") << false << ""
                                               << "main";
    QTest::newRow("nothing on top, origin a plain window") << false << "plain"
                                                           << "plain";
}

void TestModalPrompts::boxParentIsTheWindowOnTop()
{
    QFETCH(bool, onTopShown);
    QFETCH(QString, origin);
    QFETCH(QString, expected);
    QMainWindow main;
    QDialog onTop(&main, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QDialog plain(&main);
    auto* child = new QWidget(&plain);
    main.show();
    if (onTopShown) {
        onTop.show();
    }
    const std::map<QString, QWidget*> windows = {
        {"", nullptr}, {"main", &main}, {"on top", &onTop}, {"plain", child}};
    QWidget* const resolved = PromptParent(windows.at(origin));
    QCOMPARE(resolved, expected == "plain" ? &plain : windows.at(expected));
}

void TestModalPrompts::boxOverAWindowOnTopSharesItsLayer()
{
    QMainWindow main;
    QDialog onTop(&main, Qt::Dialog | Qt::WindowStaysOnTopHint);
    main.show();
    onTop.show();
    const QWidget* parent = nullptr;
    bool onTopFlag = false;
    WhenModalOpens<QMessageBox>([&](const QMessageBox& box) {
        parent = box.parentWidget();
        onTopFlag = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    ModalPrompts().Error(nullptr, QStringLiteral("text"));
    QCOMPARE(parent, &onTop);
    QVERIFY(onTopFlag);
}

void TestModalPrompts::guardedSlotShowsTheErrorAndGoesOn()
{
    TRecordingPrompts recorder;
    SetModalPrompts(&recorder);
    QDialog window;
    bool after = false;
    GuardSlot(&window, [] { throw std::runtime_error("Cannot write the settings"); });
    GuardSlot(&window, [] { throw 42; });
    GuardSlot(&window, [&after] { after = true; });
    SetModalPrompts(nullptr);
    QVERIFY(after);
    QCOMPARE(recorder.Prompts.size(), 2);
    QCOMPARE(recorder.Prompts.at(0).Kind, QStringLiteral("error"));
    QCOMPARE(recorder.Prompts.at(0).Text, QStringLiteral("Cannot write the settings"));
    QCOMPARE(recorder.Prompts.at(0).Parent, &window);
    QCOMPARE(recorder.Prompts.at(1).Text, QStringLiteral("An unexpected error occurred."));
}

QTEST_MAIN(TestModalPrompts)
#include "tst_modal_prompts.moc"

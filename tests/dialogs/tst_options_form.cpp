// The Options dialog: previews, showing the accepted settings, and the
// messages and store writes of Apply, Accept and Cancel.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "dialogs/options_form.h"
#include "dialogs/preview_panel.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "store/settings_keeper.h"
#include "store/store_error.h"
#include "tests/dialogs/dialog_test_support.h"

using TSettings = std::array<int, 4>; // face, background, map, hint

Q_DECLARE_METATYPE(TSettings)

namespace {

void WriteSettings(const TSettings& settings)
{
    TRegOptions store;
    store.WriteFace(static_cast<std::uint8_t>(settings[0]));
    store.WriteBackground(static_cast<std::uint8_t>(settings[1]));
    store.WriteMapId(static_cast<std::uint8_t>(settings[2]));
    store.WriteHintSpeed(static_cast<std::uint8_t>(settings[3]));
}

TSettings ReadSettings()
{
    TRegOptions store;
    return {store.ReadFace(), store.ReadBackground(), store.ReadMapId(), store.ReadHintSpeed()};
}

// The map as the dialog's 0-based index, undoing the 8-bit map number.
TSettings Settings(const TOptionsChoice& choice)
{
    const TGameSettings& settings = choice.Settings;
    return {settings.FaceStyle, settings.BackgroundIndex,
            static_cast<std::uint8_t>(settings.MapNumber - 1), settings.HintSpeed};
}

TSettings Choices(const TOptionsForm& form)
{
    return Settings(form.Choice());
}

TOptionsChoice Reported(const QSignalSpy& spy, qsizetype index)
{
    return spy.at(index).at(0).value<TOptionsChoice>();
}

// The index of the one marked panel of a set, -1 for none, -2 for several.
int MarkedPanel(const TOptionsForm& form, const QString& prefix, int count)
{
    int marked = -1;
    for (int i = 0; i < count; ++i) {
        auto* panel = form.findChild<TPreviewPanel*>(prefix + QString::number(i + 1));
        if (panel == nullptr) {
            return -3;
        }
        const bool lowered = panel->frameShadow() == QFrame::Sunken;
        if (lowered != panel->IsMarked() ||
            panel->backgroundRole() != (lowered ? QPalette::Light : QPalette::Button)) {
            return -4;
        }
        if (lowered) {
            marked = marked == -1 ? i : -2;
        }
    }
    return marked;
}

int CheckedItem(const TOptionsForm& form, const QString& group)
{
    auto* box = form.findChild<QGroupBox*>(group);
    auto* buttons = box != nullptr ? box->findChild<QButtonGroup*>() : nullptr;
    return buttons != nullptr ? buttons->checkedId() : -3;
}

// Presses a preview picture with the mouse or clicks a radio item or button.
void Click(TOptionsForm& form, const QString& name)
{
    if (auto* image = form.findChild<TPreviewImage*>(name)) {
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(20, 20));
    } else if (auto* button = form.findChild<QAbstractButton*>(name)) {
        button->click();
    } else {
        QFAIL(qPrintable(QStringLiteral("no control ") + name));
    }
}

} // namespace

class TestOptionsForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_scope = std::make_unique<TDialogTestScope>();
        m_keeper = std::make_unique<TSettingsKeeper>(m_scope->Store());
        QVERIFY(!m_keeper->Load());
    }
    void cleanup()
    {
        m_keeper.reset();
        m_scope.reset();
    }

    void previewsAreTheFirstCellOfEachPicture();
    void showLoadsTheStoredChoices_data();
    void showLoadsTheStoredChoices();
    void buttonsSendTheirCodes_data();
    void buttonsSendTheirCodes();
    void mainWindowClosingOnNewMapSendsNothingMore();
    void showAfterApplyShowsTheAcceptedChoices();
    void clickOnPanelBorderChangesNothing();
    void keysPressAcceptAndCancel_data();
    void keysPressAcceptAndCancel();
    void failingWriteKeepsTheDialogOpen();
    void damagedValueAfterStartUpChangesNothing();
    void everyCaptionShowsWhole();
    void previewsChooseByKeyboard_data();
    void previewsChooseByKeyboard();
    void previewsAreNamedRadioButtons();

private:
    // Stores the four settings, then starts the game's settings afresh from the store.
    void StoreAndLoad(const TSettings& settings)
    {
        WriteSettings(settings);
        QVERIFY(!m_keeper->Load());
    }

    std::unique_ptr<TDialogTestScope> m_scope;
    std::unique_ptr<TSettingsKeeper> m_keeper;
};

void TestOptionsForm::previewsAreTheFirstCellOfEachPicture()
{
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    const QRgb faceCorners[2][2] = {{qRgb(200, 0, 0), qRgb(201, 0, 0)},
                                    {qRgb(0, 200, 0), qRgb(0, 201, 0)}};
    for (int i = 0; i < 2; ++i) {
        auto* label = form.findChild<QLabel*>(QStringLiteral("TileFaceImage%1").arg(i + 1));
        QVERIFY(label != nullptr);
        const QImage picture = label->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(40, 56));
        QCOMPARE(picture.pixel(0, 0), faceCorners[i][0]);
        QCOMPARE(picture.pixel(39, 55), faceCorners[i][1]);
        QCOMPARE(label->pos(), QPoint(5, 5));
        QCOMPARE(label->parentWidget()->size(), QSize(50, 66));
    }
    const QStringList names = {"BGDImage1", "BgdImage2", "BgdImage3",
                               "BgdImage4", "BgdImage5", "BgdImage6"};
    for (int i = 0; i < 6; ++i) {
        auto* label = form.findChild<QLabel*>(names.at(i));
        QVERIFY(label != nullptr);
        const QImage picture = label->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(picture.pixel(0, 0), PatternColour(i));
        QCOMPARE(picture.pixel(31, 31), PatternColour(i));
        QCOMPARE(label->parentWidget()->size(), QSize(42, 42));
    }
}

// A value out of its range was read at start-up as its default.
void TestOptionsForm::showLoadsTheStoredChoices_data()
{
    QTest::addColumn<TSettings>("stored");
    QTest::addColumn<TSettings>("shown");

    QTest::newRow("defaults") << TSettings{1, 1, 0, 1} << TSettings{1, 1, 0, 1};
    QTest::newRow("other corners") << TSettings{0, 5, 6, 2} << TSettings{0, 5, 6, 2};
    QTest::newRow("face 5") << TSettings{5, 2, 3, 0} << TSettings{1, 2, 3, 0};
    QTest::newRow("background 6") << TSettings{0, 6, 3, 0} << TSettings{0, 1, 3, 0};
    QTest::newRow("map 9") << TSettings{1, 0, 9, 2} << TSettings{1, 0, 0, 2};
    QTest::newRow("hint 7") << TSettings{0, 4, 2, 7} << TSettings{0, 4, 2, 1};
    QTest::newRow("all out of range") << TSettings{200, 255, 9, 7} << TSettings{1, 1, 0, 1};
}

void TestOptionsForm::showLoadsTheStoredChoices()
{
    QFETCH(TSettings, stored);
    QFETCH(TSettings, shown);
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    // A first showing with other valid values, so the second must clear marks.
    StoreAndLoad({0, 3, 5, 0});
    form.show();
    QCOMPARE(CheckedItem(form, "MapRadioGroup"), 5);
    form.hide();

    StoreAndLoad(stored);
    form.show();
    QCOMPARE(Choices(form), shown);
    QCOMPARE(MarkedPanel(form, "TileFacePanel", 2), shown[0]);
    QCOMPARE(MarkedPanel(form, "BgdPanel", 6), shown[1]);
    QCOMPARE(CheckedItem(form, "MapRadioGroup"), shown[2]);
    QCOMPARE(CheckedItem(form, "HintRadioGroup"), shown[3]);
}

void TestOptionsForm::buttonsSendTheirCodes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mapChanged");
    QTest::addColumn<TSettings>("choices");
    QTest::addColumn<TSettings>("storeAfter");
    QTest::addColumn<bool>("visibleAfter");

    const TSettings stored{1, 1, 0, 1};
    QTest::newRow("apply unchanged")
        << QStringList{} << "ApplyBitBtn" << false << stored << stored << true;
    QTest::newRow("apply face and background")
        << QStringList{"TileFaceImage1", "BgdImage4"} << "ApplyBitBtn" << false
        << TSettings{0, 3, 0, 1} << stored << true;
    QTest::newRow("apply other map") << QStringList{"MapRadioGroupItem3"} << "ApplyBitBtn" << true
                                     << TSettings{1, 1, 3, 1} << stored << true;
    QTest::newRow("apply map changed and back")
        << QStringList{"MapRadioGroupItem3", "MapRadioGroupItem0"} << "ApplyBitBtn" << false
        << stored << stored << true;
    QTest::newRow("accept same map")
        << QStringList{"TileFaceImage1", "BGDImage1", "HintRadioGroupItem2"} << "AcceptBitBtn"
        << false << TSettings{0, 0, 0, 2} << TSettings{0, 0, 0, 2} << false;
    QTest::newRow("accept unchanged")
        << QStringList{} << "AcceptBitBtn" << false << stored << stored << false;
    QTest::newRow("accept other map")
        << QStringList{"MapRadioGroupItem6", "BgdImage6"} << "AcceptBitBtn" << true
        << TSettings{1, 5, 6, 1} << TSettings{1, 5, 6, 1} << false;
    QTest::newRow("cancel restores")
        << QStringList{"TileFaceImage1", "BgdImage3", "MapRadioGroupItem2", "HintRadioGroupItem0"}
        << "CancelBitBtn" << false << stored << stored << false;
}

void TestOptionsForm::buttonsSendTheirCodes()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, button);
    QFETCH(bool, mapChanged);
    QFETCH(TSettings, choices);
    QFETCH(TSettings, storeAfter);
    QFETCH(bool, visibleAfter);
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    TSettings seen{};
    // The receiver reads the choices while it handles the message.
    connect(&form, &TOptionsForm::OptionsChanged, this, [&] { seen = Choices(form); });
    for (const QString& name : clicks) {
        Click(form, name);
    }
    QCOMPARE(spy.count(), 0);
    Click(form, button);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Reported(spy, 0).MapChanged, mapChanged);
    QCOMPARE(Settings(Reported(spy, 0)), choices);
    QCOMPARE(seen, choices);
    QCOMPARE(Choices(form), choices);
    QCOMPARE(ReadSettings(), storeAfter);
    QCOMPARE(form.isVisible(), visibleAfter);
}

void TestOptionsForm::mainWindowClosingOnNewMapSendsNothingMore()
{
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    connect(&form, &TOptionsForm::OptionsChanged, this, [&](const TOptionsChoice& choice) {
        if (choice.MapChanged) {
            form.close();
        }
    });
    Click(form, "MapRadioGroupItem4");
    Click(form, "ApplyBitBtn");
    QCOMPARE(spy.count(), 1);
    QVERIFY(Reported(spy, 0).MapChanged);
    QVERIFY(!form.isVisible());
    QCOMPARE(Choices(form)[2], 4);
}

void TestOptionsForm::showAfterApplyShowsTheAcceptedChoices()
{
    StoreAndLoad({1, 2, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    Click(form, "MapRadioGroupItem5");
    Click(form, "TileFaceImage1");
    Click(form, "ApplyBitBtn");
    form.hide();
    form.show();
    QCOMPARE(Choices(form), (TSettings{1, 2, 0, 1}));
    QCOMPARE(CheckedItem(form, "MapRadioGroup"), 0);
    QCOMPARE(MarkedPanel(form, "TileFacePanel", 2), 1);
    // Saved copies are those of this showing: the stored map is no change.
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    Click(form, "ApplyBitBtn");
    QVERIFY(!Reported(spy, 0).MapChanged);
}

void TestOptionsForm::clickOnPanelBorderChangesNothing()
{
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    auto* facePanel = form.findChild<TPreviewPanel*>("TileFacePanel1");
    auto* bgdPanel = form.findChild<TPreviewPanel*>("BgdPanel6");
    QVERIFY(facePanel != nullptr && bgdPanel != nullptr);
    for (const QPoint& border : {QPoint(2, 2), QPoint(47, 30), QPoint(25, 63)}) {
        QTest::mouseClick(facePanel, Qt::LeftButton, {}, border);
    }
    QTest::mouseClick(bgdPanel, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(Choices(form), (TSettings{1, 1, 0, 1}));
    QCOMPARE(MarkedPanel(form, "TileFacePanel", 2), 1);
    QCOMPARE(MarkedPanel(form, "BgdPanel", 6), 1);
    // The same panel's picture does choose.
    QTest::mouseClick(&facePanel->Image(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(Choices(form)[0], 0);
    QCOMPARE(MarkedPanel(form, "TileFacePanel", 2), 0);
}

void TestOptionsForm::keysPressAcceptAndCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>(
        "faceAfter"); // reported and stored: Accept keeps face 0, Cancel restores 1
    QTest::newRow("enter") << int(Qt::Key_Return) << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 1;
}

void TestOptionsForm::keysPressAcceptAndCancel()
{
    QFETCH(int, key);
    QFETCH(int, faceAfter);
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    Click(form, "TileFaceImage1");
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    QTest::keyClick(&form, static_cast<Qt::Key>(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Settings(Reported(spy, 0))[0], faceAfter);
    QCOMPARE(ReadSettings()[0], faceAfter);
    QVERIFY(!form.isVisible());
}

void TestOptionsForm::failingWriteKeepsTheDialogOpen()
{
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    Click(form, "TileFaceImage1");
    // A regular file where the store's folder must be: every write fails.
    const std::filesystem::path folder =
        std::filesystem::path(m_scope->ConfigPath().toStdString()) / "velumi";
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    const QString expected = ErrorText([] { TRegOptions().WriteFace(0); });
    QVERIFY(!expected.isEmpty());
    // The slot shows the error itself, above the dialog; nothing leaves it.
    form.AcceptBitBtnClick();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Text, expected);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Parent, &form);
    QCOMPARE(spy.count(), 0);
    QVERIFY(form.isVisible());
    QVERIFY(std::filesystem::is_regular_file(folder));
}

// The settings are read once, at start-up: a value another program damages
// later changes nothing shown, and tells nothing.
void TestOptionsForm::damagedValueAfterStartUpChangesNothing()
{
    StoreAndLoad({1, 2, 3, 2});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    {
        // The background value turns into a string: reading it would fail.
        const auto store = TRegistryStore::Open(TRegOptions().DatabasePath(), TStoreAccess::Write);
        QVERIFY(store != nullptr);
        store->DeleteValue("Software\\velumi", "bgd");
        store->WriteString("Software\\velumi", "bgd", "four");
        store->Commit();
    }
    form.show();
    QCoreApplication::sendPostedEvents(&form);
    QVERIFY(form.isVisible());
    QCOMPARE(Choices(form), (TSettings{1, 2, 3, 2}));
    QVERIFY(m_scope->Recorder.Prompts.isEmpty());
}

void TestOptionsForm::everyCaptionShowsWhole()
{
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    const QList<QRadioButton*> buttons = form.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 10);
    for (const QRadioButton* button : buttons) {
        const QSize wanted = button->sizeHint();
        QVERIFY2(wanted.width() <= button->width() && wanted.height() <= button->height(),
                 qPrintable(QStringLiteral("%1 wants %2 x %3, has %4 x %5")
                                .arg(button->text())
                                .arg(wanted.width())
                                .arg(wanted.height())
                                .arg(button->width())
                                .arg(button->height())));
        // Inside its group box, clear of the frame.
        const QWidget* box = button->parentWidget();
        QVERIFY2(box->contentsRect().contains(button->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 in %6,%7 %8 x %9")
                                .arg(button->text())
                                .arg(button->x())
                                .arg(button->y())
                                .arg(button->width())
                                .arg(button->height())
                                .arg(box->contentsRect().x())
                                .arg(box->contentsRect().y())
                                .arg(box->contentsRect().width())
                                .arg(box->contentsRect().height())));
    }
}

void TestOptionsForm::previewsChooseByKeyboard_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<TSettings>("chosen");
    QTest::newRow("face 1") << "TileFacePanel1" << TSettings{0, 1, 0, 1};
    QTest::newRow("face 2") << "TileFacePanel2" << TSettings{1, 1, 0, 1};
    QTest::newRow("background 5") << "BgdPanel5" << TSettings{1, 4, 0, 1};
    QTest::newRow("background 1") << "BgdPanel1" << TSettings{1, 0, 0, 1};
}

void TestOptionsForm::previewsChooseByKeyboard()
{
    QFETCH(QString, panel);
    QFETCH(TSettings, chosen);
    StoreAndLoad({1, 1, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* target = form.findChild<TPreviewPanel*>(panel);
    QVERIFY(target != nullptr);
    // Tab reaches every preview.
    for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != target; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Space);
    QCOMPARE(Choices(form), chosen);
    QCOMPARE(MarkedPanel(form, "TileFacePanel", 2), chosen[0]);
    QCOMPARE(MarkedPanel(form, "BgdPanel", 6), chosen[1]);
    QVERIFY(form.isVisible());
    // Enter stays the default button's: Accept stores the choice.
    QSignalSpy spy(&form, &TOptionsForm::OptionsChanged);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ReadSettings(), chosen);
    QVERIFY(!form.isVisible());
}

void TestOptionsForm::previewsAreNamedRadioButtons()
{
    StoreAndLoad({1, 2, 0, 1});
    const auto images = MakeTestImages();
    TOptionsForm form(*images, *m_keeper);
    form.show();
    const QList<std::pair<QString, QString>> panels = {
        {"TileFacePanel1", "Tile face style 1"}, {"TileFacePanel2", "Tile face style 2"},
        {"BgdPanel1", "Background 1"},           {"BgdPanel2", "Background 2"},
        {"BgdPanel3", "Background 3"},           {"BgdPanel4", "Background 4"},
        {"BgdPanel5", "Background 5"},           {"BgdPanel6", "Background 6"}};
    for (const auto& [name, accessibleName] : panels) {
        auto* panel = form.findChild<TPreviewPanel*>(name);
        QVERIFY(panel != nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
        QVERIFY2(face != nullptr, qPrintable(name));
        QCOMPARE(face->role(), QAccessible::RadioButton);
        QCOMPARE(face->text(QAccessible::Name), accessibleName);
        QCOMPARE(bool(face->state().checked), panel->IsMarked());
    }
    // A screen reader's press chooses, as a click does.
    QAccessibleInterface* fourth =
        QAccessible::queryAccessibleInterface(form.findChild<TPreviewPanel*>("BgdPanel4"));
    QVERIFY(fourth->actionInterface() != nullptr);
    fourth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Choices(form)[1], 3);
    QVERIFY(fourth->state().checked);
}

QTEST_MAIN(TestOptionsForm)
#include "tst_options_form.moc"

// Qt's own prompts: the boxes' kind, title, text and parent, the save dialog's
// settings, that only a fresh key press answers a prompt, and the guard that
// shows a slot's error.
#include <functional>
#include <map>
#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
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

// Runs act on the modal dialog once it is open, then closes it if act left
// it open, so the test never blocks.
void WhenDialogOpens(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            WhenDialogOpens(act);
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// How a key reaches a prompt before its answer: pressed and released at once
// as the prompt opens (typed ahead), or repeated while held down, flagged as a
// repeat or, as X sends it, as a release and a press at the same time that Qt
// does not always flag.
enum class TInput { TypedAhead, FlaggedRepeat, SameTimeRepeat };

// Longer than a prompt ignores keys after it opens.
constexpr int SettleMs = 600;

// Sends a press of key at time to the widget of the dialog that has, or would
// have, the keyboard focus, and for a fresh press its release; true when the
// dialog is still open after it.
bool OpenAfterPress(QDialog& dialog, int key, quint64 time, TInput input)
{
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    if (input == TInput::SameTimeRepeat) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        release.setTimestamp(time);
        QApplication::sendEvent(target, &release);
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(),
                    input == TInput::FlaggedRepeat);
    press.setTimestamp(time);
    QApplication::sendEvent(target, &press);
    if (input == TInput::TypedAhead && dialog.isVisible()) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        release.setTimestamp(time + 20);
        QApplication::sendEvent(target, &release);
    }
    return dialog.isVisible();
}

// Types text into the widget of the dialog that has the keyboard focus, each
// character pressed and released, from time on.
void TypeInto(QDialog& dialog, const QString& text, quint64 time)
{
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    for (const QChar character : text) {
        const int key = character.isDigit() ? Qt::Key_0 + character.digitValue()
                                            : Qt::Key_A + (character.toLower().unicode() - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        press.setTimestamp(time);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        release.setTimestamp(time + 10);
        QApplication::sendEvent(target, &release);
        time += 40;
    }
}

// Opens the prompt of that kind with Qt's own prompts.
void OpenPrompt(const QString& kind)
{
    if (kind == "information") {
        ModalPrompts().Information(nullptr, QStringLiteral("text"));
    } else if (kind == "error") {
        ModalPrompts().Error(nullptr, QStringLiteral("text"));
    } else if (kind == "confirm") {
        ModalPrompts().Confirm(nullptr, QStringLiteral("text"));
    } else {
        ModalPrompts().Integer(nullptr, QStringLiteral("Play Deal"), QStringLiteral("Deal number:"),
                               5, 1, 9);
    }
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

Q_DECLARE_METATYPE(TInput)

class TestModalPrompts : public QObject {
    Q_OBJECT
private slots:
    void installedPromptsReplaceQtsOwn();
    void boxesHaveTheirKindTitleAndText_data();
    void boxesHaveTheirKindTitleAndText();
    void saveDialogOffersTheFiltersAndSuffix();
    void onlyAFreshPressAnswers_data();
    void onlyAFreshPressAnswers();
    void heldKeyDoesNotAnswer_data();
    void heldKeyDoesNotAnswer();
    void textPromptsKeepWhatIsTypedAhead_data();
    void textPromptsKeepWhatIsTypedAhead();
    void confirmTakesNoLetterTypedAhead_data();
    void confirmTakesNoLetterTypedAhead();
    void boxParentIsTheWindowOnTop_data();
    void boxParentIsTheWindowOnTop();
    void boxOverAWindowOnTopSharesItsLayer_data();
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

void TestModalPrompts::onlyAFreshPressAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<TInput>("input");
    const std::pair<const char*, TInput> inputs[] = {{"typed ahead", TInput::TypedAhead},
                                                     {"flagged repeat", TInput::FlaggedRepeat},
                                                     {"same-time repeat", TInput::SameTimeRepeat}};
    const std::pair<const char*, Qt::Key> keys[] = {{"Return", Qt::Key_Return},
                                                    {"Enter", Qt::Key_Enter},
                                                    {"Escape", Qt::Key_Escape},
                                                    {"Space", Qt::Key_Space}};
    for (const char* kind : {"information", "error", "confirm", "integer"}) {
        for (const auto& [keyName, key] : keys) {
            // Space presses a box's button; in the number prompt it is typing.
            if (key == Qt::Key_Space && QByteArray(kind) == "integer") {
                continue;
            }
            for (const auto& [inputName, input] : inputs) {
                QTest::addRow("%s, %s, %s", kind, keyName, inputName)
                    << QString::fromLatin1(kind) << int(key) << input;
            }
        }
    }
}

void TestModalPrompts::onlyAFreshPressAnswers()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(TInput, input);
    // A key pressed as the prompt opens, before anyone could have read it, and
    // the repeats of a key held down leave the prompt open; a fresh press
    // once it has been shown a while answers it.
    bool seen = false;
    bool openAfterInput = false;
    bool openAfterPress = true;
    WhenDialogOpens([&](QDialog& dialog) {
        seen = true;
        if (input == TInput::TypedAhead) {
            openAfterInput = OpenAfterPress(dialog, key, 1000, input);
            QTest::qWait(SettleMs);
        } else {
            QTest::qWait(SettleMs);
            openAfterInput = OpenAfterPress(dialog, key, 1000, input) &&
                             OpenAfterPress(dialog, key, 1040, input);
        }
        openAfterPress = OpenAfterPress(dialog, key, 2000, TInput::TypedAhead);
    });
    OpenPrompt(kind);
    QVERIFY(seen);
    QVERIFY(openAfterInput);
    QVERIFY(!openAfterPress);
}

void TestModalPrompts::heldKeyDoesNotAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TInput>("input");
    QTest::newRow("Y, flagged repeat") << int(Qt::Key_Y) << TInput::FlaggedRepeat;
    QTest::newRow("Y, same-time repeat") << int(Qt::Key_Y) << TInput::SameTimeRepeat;
    QTest::newRow("N, same-time repeat") << int(Qt::Key_N) << TInput::SameTimeRepeat;
}

// A letter held down since before the yes/no box opened repeats into it; its
// repeats answer nothing, while the same letter pressed afresh does.
void TestModalPrompts::heldKeyDoesNotAnswer()
{
    QFETCH(int, key);
    QFETCH(TInput, input);
    bool openAfterRepeats = false;
    WhenDialogOpens([&](QDialog& dialog) {
        QTest::qWait(SettleMs);
        OpenAfterPress(dialog, key, 1000, input);
        OpenAfterPress(dialog, key, 1040, input);
        OpenAfterPress(dialog, key, 1080, input);
        // A box clicks its button a moment after the letter.
        QTest::qWait(SettleMs);
        openAfterRepeats = dialog.isVisible();
        QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
    });
    const bool yes = ModalPrompts().Confirm(nullptr, QStringLiteral("text"));
    QVERIFY(openAfterRepeats);
    QCOMPARE(yes, key == Qt::Key_Y);
}

void TestModalPrompts::textPromptsKeepWhatIsTypedAhead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::newRow("deal number") << "integer"
                                 << "123456";
    QTest::newRow("file name") << "save"
                               << "myscores";
}

// What is typed into a text prompt as it opens is all kept; an Enter typed
// with it does not accept the prompt unseen, a fresh one does.
void TestModalPrompts::textPromptsKeepWhatIsTypedAhead()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    bool openAfterTyping = false;
    WhenDialogOpens([&](QDialog& dialog) {
        TypeInto(dialog, typed, 1000);
        openAfterTyping = OpenAfterPress(dialog, Qt::Key_Return, 1400, TInput::TypedAhead);
        QTest::qWait(SettleMs);
        OpenAfterPress(dialog, Qt::Key_Return, 3000, TInput::TypedAhead);
    });
    QString answer;
    if (kind == "integer") {
        const std::optional<int> number =
            ModalPrompts().Integer(nullptr, QStringLiteral("Play Deal"),
                                   QStringLiteral("Deal number:"), 777, 1, 2147483647);
        answer = number ? QString::number(*number) : QString();
    } else {
        answer = QFileInfo(ModalPrompts().SaveFileName(nullptr, QStringLiteral("All (*)"),
                                                       QStringLiteral("csv")))
                     .completeBaseName();
    }
    QVERIFY(openAfterTyping);
    QCOMPARE(answer, typed);
}

void TestModalPrompts::confirmTakesNoLetterTypedAhead_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Y") << int(Qt::Key_Y) << int(Qt::NoModifier);
    QTest::newRow("N") << int(Qt::Key_N) << int(Qt::NoModifier);
    QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier);
}

// The yes/no box also answers to the letters of its buttons: one typed ahead
// must not answer it either, yet one typed once it has been read does.
void TestModalPrompts::confirmTakesNoLetterTypedAhead()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    bool openAfterInput = false;
    WhenDialogOpens([&](QDialog& dialog) {
        QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        const auto held = Qt::KeyboardModifiers(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, held,
                        QString(QChar(QTest::keyToAscii(Qt::Key(key)))));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, held,
                          QString(QChar(QTest::keyToAscii(Qt::Key(key)))));
        QApplication::sendEvent(target, &release);
        QTest::qWait(SettleMs);
        openAfterInput = dialog.isVisible();
        QTest::keyClick(target, Qt::Key_Y);
        QTRY_VERIFY(!dialog.isVisible());
    });
    const bool yes = ModalPrompts().Confirm(nullptr, QStringLiteral("text"));
    QVERIFY(openAfterInput);
    QVERIFY(yes);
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

void TestModalPrompts::boxOverAWindowOnTopSharesItsLayer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("information") << "information";
    QTest::newRow("error") << "error";
    QTest::newRow("confirm") << "confirm";
}

void TestModalPrompts::boxOverAWindowOnTopSharesItsLayer()
{
    QFETCH(QString, kind);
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
    OpenPrompt(kind);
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

// The winner dialog: the score label, the name check and the stored result.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/name_form.h"
#include "store/delimited.h"
#include "store/reg_options.h"
#include "tests/dialogs/dialog_test_support.h"

namespace {

int StoredCount()
{
    TRegOptions store;
    int count = 0;
    while (store.ReadScore(static_cast<std::uint8_t>(count + 1))) {
        ++count;
    }
    return count;
}

// Player, score, hints and map of a stored record (the date is left out).
QStringList StoredFields(int number)
{
    const std::optional<std::string> record =
        TRegOptions().ReadScore(static_cast<std::uint8_t>(number));
    if (!record) {
        return {};
    }
    QStringList fields;
    for (const std::string& field : SplitDelimited(*record, ScoreSeparator, ScoreQuote)) {
        fields << QString::fromStdString(field);
    }
    return fields.mid(1);
}

QLineEdit& NameEdit(TNameForm& form)
{
    return *form.findChild<QLineEdit*>(QStringLiteral("NameEdit"));
}

void ShowWin(TNameForm& form, const QString& score, int hints, const QString& map)
{
    form.SetResult(score, hints, map);
    form.show();
}

// Longer than the dialog keeps back keys typed ahead.
constexpr int SettleMs = 600;

// Shown and read: keys from now on are the player's answer.
void ShowWinAndSettle(TNameForm& form, const QString& score, int hints, const QString& map)
{
    ShowWin(form, score, hints, map);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::qWait(SettleMs);
}

// How a key reaches the dialog: typed ahead as it opens, or repeated by a key
// held down, flagged by Qt or as X sends it (a release and a press at once).
enum class TInput { TypedAhead, FlaggedRepeat, SameTimeRepeat };

void SendKey(QWidget& target, int key, const QString& text, quint64 time, TInput input)
{
    if (input == TInput::SameTimeRepeat) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        release.setTimestamp(time);
        QApplication::sendEvent(&target, &release);
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, input == TInput::FlaggedRepeat);
    press.setTimestamp(time);
    QApplication::sendEvent(&target, &press);
    if (input == TInput::TypedAhead && target.isVisible()) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        release.setTimestamp(time + 20);
        QApplication::sendEvent(&target, &release);
    }
}

} // namespace

Q_DECLARE_METATYPE(TInput)

class TestNameForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_scope = std::make_unique<TDialogTestScope>();
        m_images = MakeTestImages();
    }
    void cleanup()
    {
        m_images.reset();
        m_scope.reset();
    }

    void showsTheScoreAndTheTexts();
    void emptyNameIsRefused();
    void acceptStoresExactlyOneRecord_data();
    void acceptStoresExactlyOneRecord();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void nameIsKeptForTheNextWin();
    void failingStoreKeepsTheDialogOpen();
    void noAnswerBeforeItIsSeen_data();
    void noAnswerBeforeItIsSeen();
    void learnLineShowsWhole_data();
    void learnLineShowsWhole();

private:
    std::unique_ptr<TDialogTestScope> m_scope;
    std::unique_ptr<TImageForm> m_images;
};

void TestNameForm::showsTheScoreAndTheTexts()
{
    TNameForm form(*m_images, m_scope->Store());
    ShowWin(form, "0:12:34", 0, "Babel");
    QCOMPARE(form.windowTitle(), QStringLiteral("You have won the game!"));
    QCOMPARE(form.height(), 135);
    // The title fits a title bar as wide as the window, beside the icon and
    // three buttons, in the desktop's font; the layout stays whole in the middle.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    QVERIFY2(QFontMetrics(titleFont).horizontalAdvance(form.windowTitle()) + 100 <= form.width(),
             qPrintable(QString::number(form.width())));
    const int shift = (form.width() - 232) / 2;
    QVERIFY(shift >= 0);
    QCOMPARE(form.findChild<QLabel*>("CongratsLabel")->text(), QStringLiteral("Score: 0:12:34"));
    QCOMPARE(form.findChild<QLabel*>("NameLabel")->text(),
             QStringLiteral("Please enter your name below:"));
    QCOMPARE(NameEdit(form).geometry(), QRect(16 + shift, 56, 201, 21));
    QCOMPARE(form.findChild<QPushButton*>("AcceptBitBtn")->geometry(),
             QRect(24 + shift, 104, 75, 25));
    // Both texts fit their labels whole.
    for (const char* name : {"CongratsLabel", "NameLabel"}) {
        const QLabel* label = form.findChild<QLabel*>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    form.hide();
    ShowWin(form, "1:00:00", 0, "Babel");
    QCOMPARE(form.findChild<QLabel*>("CongratsLabel")->text(), QStringLiteral("Score: 1:00:00"));
}

void TestNameForm::emptyNameIsRefused()
{
    TNameForm form(*m_images, m_scope->Store());
    ShowWinAndSettle(form, "0:12:34", 1, "Ridge");
    QTest::keyClick(&NameEdit(form), Qt::Key_Return);
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Text, QStringLiteral("Please enter your name first."));
    QVERIFY(form.isVisible());
    QCOMPARE(StoredCount(), 0);

    QTest::keyClicks(&NameEdit(form), "Kei");
    QTest::keyClick(&NameEdit(form), Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(StoredCount(), 1);
    QCOMPARE(StoredFields(1), (QStringList{"Kei", "0:12:34", "1", "Ridge"}));
}

void TestNameForm::acceptStoresExactlyOneRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Mariko";
    QTest::newRow("three spaces") << "   ";
    QTest::newRow("inner and outer spaces") << " Ann  Lee ";
    QTest::newRow("comma and quote") << "O'Neil, \"Jo\"";
    QTest::newRow("hiragana") << "さくら";
}

void TestNameForm::acceptStoresExactlyOneRecord()
{
    QFETCH(QString, name);
    TNameForm form(*m_images, m_scope->Store());
    ShowWin(form, "0:05:06", 4, "Flat Square");
    NameEdit(form).setText(name);
    form.findChild<QPushButton*>("AcceptBitBtn")->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(m_scope->Recorder.Prompts.size(), 0);
    QCOMPARE(StoredCount(), 1);
    QCOMPARE(StoredFields(1), (QStringList{name, "0:05:06", "4", "Flat Square"}));
}

void TestNameForm::cancelStoresNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("button") << false;
    QTest::newRow("escape") << true;
}

void TestNameForm::cancelStoresNothing()
{
    QFETCH(bool, byEscape);
    TNameForm form(*m_images, m_scope->Store());
    ShowWinAndSettle(form, "0:05:06", 4, "Towers");
    NameEdit(form).setText("Yuki");
    if (byEscape) {
        QTest::keyClick(&form, Qt::Key_Escape);
    } else {
        form.findChild<QPushButton*>("CancelBitBtn")->click();
    }
    QVERIFY(!form.isVisible());
    QCOMPARE(StoredCount(), 0);
    QCOMPARE(m_scope->Recorder.Prompts.size(), 0);
}

void TestNameForm::nameIsKeptForTheNextWin()
{
    TNameForm form(*m_images, m_scope->Store());
    ShowWin(form, "0:05:06", 4, "Towers");
    NameEdit(form).setText("Hana");
    form.AcceptBitBtnClick();
    ShowWin(form, "0:04:00", 0, "Bridge");
    QCOMPARE(NameEdit(form).text(), QStringLiteral("Hana"));
    form.AcceptBitBtnClick();
    QCOMPARE(StoredCount(), 2);
    QCOMPARE(StoredFields(2), (QStringList{"Hana", "0:04:00", "0", "Bridge"}));
}

void TestNameForm::failingStoreKeepsTheDialogOpen()
{
    const std::filesystem::path folder =
        std::filesystem::path(m_scope->ConfigPath().toStdString()) / "velumi";
    std::ofstream(folder) << "not a folder";
    TNameForm form(*m_images, m_scope->Store());
    ShowWin(form, "0:05:06", 4, "Towers");
    NameEdit(form).setText("Sora");
    const QString expected =
        ErrorText([] { TRegOptions().AddScore("Sora", "0:05:06", 4, "Towers"); });
    QVERIFY(!expected.isEmpty());
    // The slot shows the error itself, above the dialog; nothing leaves it.
    form.AcceptBitBtnClick();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Text, expected);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Parent, &form);
    QVERIFY(form.isVisible());
    QCOMPARE(NameEdit(form).text(), QStringLiteral("Sora"));
}

void TestNameForm::noAnswerBeforeItIsSeen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TInput>("input");
    QTest::addColumn<QString>("previousName");
    QTest::newRow("Return typed ahead, second win")
        << int(Qt::Key_Return) << TInput::TypedAhead << "Hana";
    QTest::newRow("Return typed ahead, first win")
        << int(Qt::Key_Return) << TInput::TypedAhead << "";
    QTest::newRow("Enter typed ahead") << int(Qt::Key_Enter) << TInput::TypedAhead << "Hana";
    QTest::newRow("Escape typed ahead") << int(Qt::Key_Escape) << TInput::TypedAhead << "Hana";
    QTest::newRow("Return held, flagged") << int(Qt::Key_Return) << TInput::FlaggedRepeat << "Hana";
    QTest::newRow("Return held, same-time")
        << int(Qt::Key_Return) << TInput::SameTimeRepeat << "Hana";
    QTest::newRow("Escape held, same-time")
        << int(Qt::Key_Escape) << TInput::SameTimeRepeat << "Hana";
}

// The dialog shows before it can be answered: a key typed ahead as it opens
// or repeated by a key held since the winning press neither stores the result
// nor cancels it, nor asks for a name; letters typed ahead are kept.
void TestNameForm::noAnswerBeforeItIsSeen()
{
    QFETCH(int, key);
    QFETCH(TInput, input);
    QFETCH(QString, previousName);
    TNameForm form(*m_images, m_scope->Store());
    NameEdit(form).setText(previousName);
    ShowWin(form, "0:05:06", 4, "Towers");
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (input != TInput::TypedAhead) {
        QTest::qWait(SettleMs);
    }
    SendKey(NameEdit(form), key, QString(), 1000, input);
    SendKey(NameEdit(form), key, QString(), 1040, input);
    QVERIFY(form.isVisible());
    QCOMPARE(StoredCount(), 0);
    QCOMPARE(m_scope->Recorder.Prompts.size(), 0);
    SendKey(NameEdit(form), Qt::Key_J, QStringLiteral("J"), 1100, TInput::TypedAhead);
    SendKey(NameEdit(form), Qt::Key_O, QStringLiteral("o"), 1140, TInput::TypedAhead);
    // The name offered is selected as the dialog opens: the letters replace it.
    QCOMPARE(NameEdit(form).text(), QStringLiteral("Jo"));
    // Pressed afresh once seen, Enter stores the result.
    QTest::qWait(SettleMs);
    SendKey(NameEdit(form), Qt::Key_Return, QString(), 5000, TInput::TypedAhead);
    QVERIFY(!form.isVisible());
    QCOMPARE(StoredFields(1), (QStringList{"Jo", "0:05:06", "4", "Towers"}));
}

void TestNameForm::learnLineShowsWhole_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("one line") << QString::fromUtf8("1 kana heard · 1 recalled at the first try");
    QTest::newRow("listen, wrapped")
        << QString::fromUtf8("92 kana heard · 89 recalled at the first try · slips: す/む ×1, "
                             "わ/れ ×1, そ/え ×1");
    QTest::newRow("sound pairs, wrapped")
        << QString::fromUtf8("92 sounds paired · 90 at the first try · slips: お/ろ ×1, "
                             "そ/い ×1");
}

// A line too long for the dialog's width wraps, and the dialog grows to
// show every line of it below the buttons.
void TestNameForm::learnLineShowsWhole()
{
    QFETCH(QString, line);
    TNameForm form(*m_images, m_scope->Store());
    form.SetLearnLine(line);
    ShowWin(form, "0:02:33", 1, "Babel");
    const QLabel* label = form.findChild<QLabel*>("LearnLabel");
    QVERIFY(label->isVisible());
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap, line);
    QVERIFY2(text.height() <= label->contentsRect().height(),
             qPrintable(QString("%1 > %2").arg(text.height()).arg(label->contentsRect().height())));
    QVERIFY2(label->geometry().bottom() < form.height(),
             qPrintable(QString("%1 >= %2").arg(label->geometry().bottom()).arg(form.height())));
    QVERIFY(label->geometry().top() >
            form.findChild<QPushButton*>("AcceptBitBtn")->geometry().bottom());
    // Above the line the dialog is laid out as in plain play.
    TNameForm plain(*m_images, m_scope->Store());
    ShowWin(plain, "0:02:33", 1, "Babel");
    for (const char* name : {"AcceptBitBtn", "CancelBitBtn"}) {
        QCOMPARE(form.findChild<QPushButton*>(name)->geometry(),
                 plain.findChild<QPushButton*>(name)->geometry());
    }
    QCOMPARE(NameEdit(form).geometry(), NameEdit(plain).geometry());
}

QTEST_MAIN(TestNameForm)
#include "tst_name_form.moc"

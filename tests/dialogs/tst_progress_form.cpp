// The Progress window offscreen: the gojuon layout, the four levels from the
// store with their legend, the detail of a kana, the chart's days, colours
// readable in a dark theme, the confused pairs, speaking on a click, the reset
// and a damaged store.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "board/face_table.h"
#include "dialog_test_support.h"
#include "dialogs/progress_chart.h"
#include "dialogs/progress_form.h"
#include "store/config_path.h"
#include "store/sqlite_connection.h"

namespace {

constexpr int Ka = 4, Ki = 5, Sa = 8, Nu = 35, Me = 17, N = 45, Wo = 21;
constexpr std::int64_t Day = 24 * 60 * 60 * 1000;

// The relative luminance and contrast ratio of WCAG 2.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TKanaEvent Event(TKanaEventKind kind, int face, std::optional<int> other = std::nullopt,
                 std::int64_t at = QDateTime::currentMSecsSinceEpoch())
{
    TKanaEvent event;
    event.At = at;
    event.Game = 1;
    event.Face = face;
    event.Kind = kind;
    event.Other = other;
    return event;
}

} // namespace

class TestProgressForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_scope = std::make_unique<TDialogTestScope>();
        m_images = MakeTestImages();
        std::filesystem::create_directories(DefaultDatabasePath().parent_path());
        m_progress = std::make_unique<TKanaProgress>(DefaultDatabasePath());
    }
    void cleanup()
    {
        m_progress.reset();
        m_images.reset();
        m_scope.reset();
    }

    void cellsFollowTheGojuonTable();
    void knowledgeComesFromRecall_data();
    void knowledgeComesFromRecall();
    void cellsShowTheStoredLevels();
    void legendNamesEveryLevel();
    void clickShowsAccuracyAndLastMet();
    void pictureMatchingShowsNoKnownKana();
    void chartShowsTheLastThirtyDays();
    void textStaysReadableInADarkTheme();
    void measuredContrastUnderEveryPalette_data();
    void measuredContrastUnderEveryPalette();
    void clickingACellAsksToSpeakIt();
    void resetAsksFirst();
    void damagedStoreIsShownOnce();

private:
    QPushButton* Cell(TProgressForm& form, int face)
    {
        return form.findChild<QPushButton*>(QStringLiteral("Cell_") +
                                            FaceTable[std::size_t(face)].Romanisation);
    }

    std::unique_ptr<TDialogTestScope> m_scope;
    std::unique_ptr<TImageForm> m_images;
    std::unique_ptr<TKanaProgress> m_progress;
};

void TestProgressForm::cellsFollowTheGojuonTable()
{
    TProgressForm form(*m_images, *m_progress);
    QCOMPARE(form.findChildren<QPushButton*>(QRegularExpression("^Cell_")).size(), 46);
    for (int face = 0; face < int(FaceTable.size()); ++face) {
        QVERIFY(Cell(form, face)
                    ->text()
                    .contains(QString::fromUtf8(FaceTable[std::size_t(face)].Character)));
    }
    const QRect ka = Cell(form, Ka)->geometry();
    QCOMPARE(Cell(form, Ki)->geometry().top(), ka.top());
    QVERIFY(Cell(form, Ki)->geometry().left() > ka.left());
    QCOMPARE(Cell(form, Sa)->geometry().left(), ka.left());
    QVERIFY(Cell(form, Sa)->geometry().top() > ka.top());
    // を sits under お, ん alone in the last row under あ.
    QCOMPARE(Cell(form, Wo)->geometry().left(), Cell(form, 3)->geometry().left());
    QCOMPARE(Cell(form, N)->geometry().left(), Cell(form, 0)->geometry().left());
    QVERIFY(Cell(form, N)->geometry().top() > Cell(form, Wo)->geometry().top());
}

void TestProgressForm::knowledgeComesFromRecall_data()
{
    QTest::addColumn<int>("met");
    QTest::addColumn<int>("matchedBefore"); // in the totals of an older file
    QTest::addColumn<int>("recalled");
    QTest::addColumn<int>("missed");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("level");
    QTest::newRow("never met") << 0 << 0 << 0 << 0 << false << int(TKnowledge::NotMet);
    QTest::newRow("met in play") << 40 << 0 << 0 << 0 << false << int(TKnowledge::Met);
    QTest::newRow("met before the log") << 0 << 3 << 0 << 0 << false << int(TKnowledge::Met);
    QTest::newRow("missed once") << 1 << 0 << 0 << 1 << false << int(TKnowledge::Learning);
    QTest::newRow("recalled, not known") << 1 << 0 << 4 << 0 << false << int(TKnowledge::Learning);
    QTest::newRow("known") << 0 << 0 << 2 << 0 << true << int(TKnowledge::Known);
}

void TestProgressForm::knowledgeComesFromRecall()
{
    QFETCH(int, met);
    QFETCH(int, matchedBefore);
    QFETCH(int, recalled);
    QFETCH(int, missed);
    QFETCH(bool, known);
    QFETCH(int, level);
    const TKanaMastery mastery{met, recalled, missed, known, std::nullopt};
    QCOMPARE(int(KnowledgeOf(mastery, TKanaCounts{matchedBefore, 0, 0})), level);
}

void TestProgressForm::cellsShowTheStoredLevels()
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::vector<TKanaEvent> events{
        Event(TKanaEventKind::Matched, Ka),
        Event(TKanaEventKind::CalledOk, Ka, {}, now - 2 * Day),
        Event(TKanaEventKind::PairedOk, Ka, {}, now),
        Event(TKanaEventKind::PairedMiss, Nu, Me),
        Event(TKanaEventKind::CalledMiss, Me, Nu),
        Event(TKanaEventKind::PairedMiss, Nu, Me),
        Event(TKanaEventKind::Mismatched, Ka, Ki),
        Event(TKanaEventKind::Matched, Ki),
    };
    m_progress->Append(events);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    QCOMPARE(Cell(form, Ka)->property("knowledge").toInt(), int(TKnowledge::Known));
    QCOMPARE(Cell(form, Nu)->property("knowledge").toInt(), int(TKnowledge::Learning));
    QCOMPARE(Cell(form, Ki)->property("knowledge").toInt(), int(TKnowledge::Met));
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::NotMet));
    // Only the recall misses, each way apart (heard, then pressed): the
    // mismatch of か and き is no confusion.
    const auto* pairs = form.findChild<QLabel*>(QStringLiteral("ConfusedLabel"));
    QCOMPARE(pairs->text(), QString::fromUtf8("ぬ → め  2×\nめ → ぬ  1×"));
    QVERIFY(m_scope->Recorder.Prompts.isEmpty());
}

void TestProgressForm::legendNamesEveryLevel()
{
    TProgressForm form(*m_images, *m_progress);
    QStringList legend;
    for (int level = 0; level < 4; ++level) {
        legend << form.findChild<QLabel*>(QStringLiteral("Legend%1").arg(level))->text();
    }
    QVERIFY(legend[0].startsWith("not met:"));
    QVERIFY(legend[1].startsWith("met:"));
    QVERIFY(legend[2].startsWith("learning:"));
    QVERIFY(legend[3].startsWith("known:"));
    QVERIFY(legend[3].contains("two different days"));
}

void TestProgressForm::clickShowsAccuracyAndLastMet()
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::vector<TKanaEvent> events{Event(TKanaEventKind::Matched, Sa, {}, now - 3 * Day),
                                         Event(TKanaEventKind::Matched, Sa, {}, now - 2 * Day),
                                         Event(TKanaEventKind::CalledOk, Sa),
                                         Event(TKanaEventKind::CalledOk, Sa),
                                         Event(TKanaEventKind::CalledOk, Sa),
                                         Event(TKanaEventKind::CalledMiss, Sa, Ka)};
    m_progress->Append(events);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    QTest::mouseClick(Cell(form, Sa), Qt::LeftButton);
    const QString detail = form.findChild<QLabel*>(QStringLiteral("DetailLabel"))->text();
    QVERIFY2(detail.contains("met 2 times, last met 2 days ago"), qPrintable(detail));
    QVERIFY2(detail.contains("recalled 3 of 4 right (75%)"), qPrintable(detail));
    QVERIFY2(detail.contains("learning"), qPrintable(detail));
    QVERIFY(Cell(form, Ka)->toolTip().contains("not met yet"));
}

// 92 pairs matched by the picture alone: every kana met, none known.
void TestProgressForm::pictureMatchingShowsNoKnownKana()
{
    std::vector<TKanaEvent> events;
    for (int pair = 0; pair < 92; ++pair) {
        events.push_back(Event(TKanaEventKind::Matched, pair % KanaFaceCount));
    }
    m_progress->Append(events);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    for (int face = 0; face < KanaFaceCount; ++face) {
        QCOMPARE(Cell(form, face)->property("knowledge").toInt(), int(TKnowledge::Met));
    }
}

void TestProgressForm::chartShowsTheLastThirtyDays()
{
    const QDate today = QDate::currentDate();
    const std::int64_t noon = QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch();
    const std::vector<TKanaEvent> events{
        Event(TKanaEventKind::Matched, Sa, {}, noon - 40 * Day), // too old to show
        Event(TKanaEventKind::Matched, Sa, {}, noon - 29 * Day),
        Event(TKanaEventKind::Matched, Ka, {}, noon),
        Event(TKanaEventKind::Matched, Ki, {}, noon),
        Event(TKanaEventKind::CalledMiss, Ki, Ka, noon),
        Event(TKanaEventKind::CalledOk, Ki, {}, noon)};
    m_progress->Append(events);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    TProgressChart* chart = form.Chart();
    QCOMPARE(chart->FirstDay(), today.addDays(-29));
    QCOMPARE(chart->Shown()[0].KanaMet, 1);
    QCOMPARE(chart->Shown()[29].KanaMet, 2);
    QCOMPARE(chart->Shown()[29].KanaRecalled, 1);
    QCOMPARE(chart->Shown()[29].FirstTries, 1);
    QCOMPARE(chart->Shown()[29].FirstTriesRight, 0);
    std::int64_t shownMet = 0;
    for (const TDayProgress& day : chart->Shown()) {
        shownMet += day.KanaMet;
    }
    QCOMPARE(shownMet, 3);
    // Drawn: today's met bar stands in the last day's slot, right of the
    // 28-pixel kana scale and left of the 34-pixel percent scale.
    const QImage image = chart->grab().toImage();
    bool barSeen = false;
    for (int x = 28 + 29 * (image.width() - 62) / 30; x < image.width() - 34 && !barSeen; ++x) {
        barSeen = image.pixelColor(x, image.height() - 22) == TProgressChart::MetColour();
    }
    QVERIFY(barSeen);
}

// Wherever a background is set, the text colour comes with it, both from the palette.
void TestProgressForm::textStaysReadableInADarkTheme()
{
    TProgressForm form(*m_images, *m_progress);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    form.setPalette(dark);
    form.show();
    for (int face : {Ka, Sa, N}) {
        const QString style = Cell(form, face)->styleSheet();
        QVERIFY2(style.contains("color: #ebebeb"), qPrintable(style));
        const QImage cell = Cell(form, face)->grab().toImage();
        const QColor background = cell.pixelColor(cell.width() - 3, 3);
        QVERIFY2(background.lightness() < 128, qPrintable(background.name()));
    }
}

void TestProgressForm::measuredContrastUnderEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    // Fusion's dark scheme, as desktops set it.
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor text(Qt::white);
    for (const auto role : {QPalette::Window, QPalette::Button}) {
        dark.setColor(role, window);
    }
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(35, 35, 35));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, text);
    }
    QTest::newRow("dark") << dark;
}

// Every kana cell of every level, the legend and the chart, as drawn: the
// text against what lies behind it at least 4.5 : 1.
void TestProgressForm::measuredContrastUnderEveryPalette()
{
    QFETCH(QPalette, palette);
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::vector<TKanaEvent> events{
        Event(TKanaEventKind::Matched, Ka), Event(TKanaEventKind::CalledOk, Ka, {}, now - 2 * Day),
        Event(TKanaEventKind::PairedOk, Ka, {}, now), Event(TKanaEventKind::PairedMiss, Nu, Me),
        Event(TKanaEventKind::Matched, Ki)};
    m_progress->Append(events);
    TProgressForm form(*m_images, *m_progress);
    form.setPalette(palette);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QWidget*> texts{Cell(form, Ka),
                          Cell(form, Nu),
                          Cell(form, Ki),
                          Cell(form, Sa),
                          form.findChild<QWidget*>(QStringLiteral("Legend0")),
                          form.findChild<QWidget*>(QStringLiteral("DetailLabel")),
                          form.Chart()};
    QCOMPARE(Cell(form, Nu)->property("knowledge").toInt(), int(TKnowledge::Learning));
    for (QWidget* widget : texts) {
        const QImage image = widget->grab().toImage();
        // Behind the text: a corner inside the border.
        const QColor background = image.pixelColor(image.width() - 3, 3);
        double best = 1.0;
        // Inside the border, which is drawn in another colour.
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                             .arg(widget->objectName(), background.name())
                                             .arg(best)));
    }
}

void TestProgressForm::clickingACellAsksToSpeakIt()
{
    TProgressForm form(*m_images, *m_progress);
    form.show();
    QSignalSpy spoken(&form, &TProgressForm::FaceClicked);
    QTest::mouseClick(Cell(form, Nu), Qt::LeftButton);
    QTest::mouseClick(Cell(form, N), Qt::LeftButton);
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken.at(0).at(0).toInt(), Nu);
    QCOMPARE(spoken.at(1).at(0).toInt(), N);
}

void TestProgressForm::resetAsksFirst()
{
    const TKanaEvent matched = Event(TKanaEventKind::Matched, Sa);
    m_progress->Append({&matched, 1});
    TProgressForm form(*m_images, *m_progress);
    form.show();
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetBitBtn"));
    QCOMPARE(reset->text(), QStringLiteral("Reset progress"));
    m_scope->Recorder.NextAnswer = false;
    reset->click();
    QCOMPARE(m_progress->ReadAll()[Sa].Matched, 1);
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::Met));
    m_scope->Recorder.NextAnswer = true;
    reset->click();
    QCOMPARE(m_progress->ReadAll()[Sa].Matched, 0);
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::NotMet));
    QCOMPARE(m_progress->ReadMastery()[Sa].Met, 0);
    QCOMPARE(m_scope->Recorder.Prompts.size(), 2);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Kind, QStringLiteral("confirm"));
}

void TestProgressForm::damagedStoreIsShownOnce()
{
    TSqliteConnection(DefaultDatabasePath()).Execute("CREATE TABLE kana_progress(kana TEXT)");
    TProgressForm form(*m_images, *m_progress);
    form.show();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);
    QCOMPARE(m_scope->Recorder.Prompts.at(0).Kind, QStringLiteral("error"));
    QVERIFY(m_scope->Recorder.Prompts.at(0).Text.contains("is not a Velumi progress table"));
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TestProgressForm)
#include "tst_progress_form.moc"

// The Progress window offscreen: the gojuon layout, colours from the store,
// the confused pairs, speaking on a click, the reset and a damaged store.
#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "dialog_test_support.h"
#include "dialogs/progress_form.h"
#include "presentation/face_table.h"
#include "store/config_path.h"
#include "store/sqlite_connection.h"

namespace {

constexpr int Ka = 4, Ki = 5, Sa = 8, Nu = 35, Me = 17, N = 45, Wo = 21;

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
    void knowledgeWeighsPairsAgainstSlips_data();
    void knowledgeWeighsPairsAgainstSlips();
    void cellsShowTheStoredCounts();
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

void TestProgressForm::knowledgeWeighsPairsAgainstSlips_data()
{
    QTest::addColumn<int>("matched");
    QTest::addColumn<int>("confused");
    QTest::addColumn<int>("hinted");
    QTest::addColumn<int>("level");
    QTest::newRow("never met") << 0 << 0 << 0 << int(TKnowledge::Unseen);
    QTest::newRow("only a hint") << 0 << 0 << 1 << int(TKnowledge::Struggling);
    QTest::newRow("slips equal pairs") << 2 << 1 << 1 << int(TKnowledge::Struggling);
    QTest::newRow("one pair") << 1 << 0 << 0 << int(TKnowledge::Learning);
    QTest::newRow("four clean pairs") << 4 << 0 << 0 << int(TKnowledge::Learning);
    QTest::newRow("five clean pairs") << 5 << 0 << 0 << int(TKnowledge::Known);
    QTest::newRow("six pairs, two slips") << 6 << 1 << 1 << int(TKnowledge::Known);
    QTest::newRow("six pairs, three slips") << 6 << 3 << 0 << int(TKnowledge::Learning);
}

void TestProgressForm::knowledgeWeighsPairsAgainstSlips()
{
    QFETCH(int, matched);
    QFETCH(int, confused);
    QFETCH(int, hinted);
    QFETCH(int, level);
    QCOMPARE(int(KnowledgeOf({matched, confused, hinted})), level);
}

void TestProgressForm::cellsShowTheStoredCounts()
{
    for (int i = 0; i < 5; ++i) {
        m_progress->AddMatched(Ka);
    }
    m_progress->AddConfusion(Nu, Me);
    m_progress->AddConfusion(Me, Nu);
    m_progress->AddConfusion(Nu, Me);
    m_progress->AddConfusion(Ka, Ki);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    QCOMPARE(Cell(form, Ka)->property("knowledge").toInt(), int(TKnowledge::Known));
    QCOMPARE(Cell(form, Nu)->property("knowledge").toInt(), int(TKnowledge::Struggling));
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::Unseen));
    QCOMPARE(Cell(form, Ka)->toolTip(), QStringLiteral("5 pairs, 1 slips, 0 hints"));
    const auto* pairs = form.findChild<QLabel*>(QStringLiteral("ConfusedLabel"));
    QCOMPARE(pairs->text(), QString::fromUtf8("め / ぬ  3×\nか / き  1×"));
    QVERIFY(m_scope->Recorder.Prompts.isEmpty());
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
    m_progress->AddMatched(Sa);
    TProgressForm form(*m_images, *m_progress);
    form.show();
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetBitBtn"));
    QCOMPARE(reset->text(), QStringLiteral("Reset progress"));
    m_scope->Recorder.NextAnswer = false;
    reset->click();
    QCOMPARE(m_progress->ReadAll()[Sa].Matched, 1);
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::Learning));
    m_scope->Recorder.NextAnswer = true;
    reset->click();
    QCOMPARE(m_progress->ReadAll()[Sa].Matched, 0);
    QCOMPARE(Cell(form, Sa)->property("knowledge").toInt(), int(TKnowledge::Unseen));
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

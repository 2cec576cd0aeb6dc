// The Scores window: listing the score table and exporting it byte for byte.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/scores_form.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "store/store_error.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/dialogs/score_samples.h"

namespace {

void WriteRawRecord(int number, const char* text)
{
    const auto store = TRegistryStore::Open(TRegOptions().DatabasePath(), TStoreAccess::Write);
    QVERIFY(store != nullptr);
    QVERIFY(store->CreateKey("Software\\velumi\\/scores/"));
    store->WriteString("Software\\velumi\\/scores/", std::to_string(number), text);
    store->Commit();
}

void AddResult(const TResult& result)
{
    TRegOptions().AddScore(result.Name, result.Score, result.Hints, result.Map);
}

// The date-time text of a stored record: the content of its first quoted field.
QString StoredDate(int number)
{
    const std::optional<std::string> record =
        TRegOptions().ReadScore(static_cast<std::uint8_t>(number));
    if (!record) {
        return {};
    }
    const QString text = QString::fromStdString(*record);
    const qsizetype end = text.indexOf(QChar(0xA0), 1);
    return text.mid(1, end - 1);
}

// The date as exported: it holds a space, so it is quoted like any such field.
QByteArray ExportedDate(int number)
{
    return '"' + StoredDate(number).toUtf8() + '"';
}

QTreeWidget& ListOf(TScoresForm& form)
{
    return *form.findChild<QTreeWidget*>(QStringLiteral("ScoresListView"));
}

QStringList RowTexts(const QTreeWidget& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column) {
        texts << list.topLevelItem(row)->text(column);
    }
    return texts;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestScoresForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_scope = std::make_unique<TDialogTestScope>();
        m_images = MakeTestImages();
        m_exportFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_exportFolder->isValid());
    }
    void cleanup()
    {
        m_exportFolder.reset();
        m_images.reset();
        m_scope.reset();
    }

    void columnsHaveTheirHeadersWidthsAndAlignment();
    void listShowsTheFieldsOfEveryRecord();
    void damagedRecordsShowWhatTheyHave();
    void listIsRebuiltOnEveryShow();
    void failingReadKeepsTheRowsReadSoFar();
    void thirtyOneRecordsOldestFirst();
    void exportWritesTheListedRowsExactly();
    void exportOfAnEmptyTableIsAnEmptyFile();
    void exportReplacesAnOlderFile();
    void exportCancelledOrUnnamed();
    void exportToAnUncreatablePathShowsTheError_data();
    void exportToAnUncreatablePathShowsTheError();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();

private:
    std::unique_ptr<TDialogTestScope> m_scope;
    std::unique_ptr<TImageForm> m_images;
    std::unique_ptr<QTemporaryDir> m_exportFolder;
};

void TestScoresForm::columnsHaveTheirHeadersWidthsAndAlignment()
{
    TScoresForm form(*m_images, m_scope->Store());
    QTreeWidget& list = ListOf(form);
    const QStringList headers = {"date", "player", "score", "hints", "map"};
    const int widths[] = {130, 130, 60, 40, 116};
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                        Qt::AlignRight, Qt::AlignHCenter};
    AddResult(FiveResults().at(0));
    form.show();
    QCOMPARE(list.columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(list.headerItem()->text(column), headers.at(column));
        QCOMPARE(list.columnWidth(column), widths[column]);
        const auto alignment =
            Qt::Alignment(list.topLevelItem(0)->textAlignment(column)) & Qt::AlignHorizontal_Mask;
        QCOMPARE(alignment, horizontal[column]);
    }
    QCOMPARE(list.geometry(), QRect(8, 8, 481, 481));
    QCOMPARE(form.size(), QSize(497, 535));
    QCOMPARE(form.windowTitle(), QStringLiteral("Velumi Scores"));
}

void TestScoresForm::listShowsTheFieldsOfEveryRecord()
{
    for (const TResult& result : FiveResults()) {
        AddResult(result);
    }
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QTreeWidget& list = ListOf(form);
    QCOMPARE(list.topLevelItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const QStringList expected = QStringList{StoredDate(row + 1)} + FiveResults().at(row).Row;
        QVERIFY(!expected.at(0).isEmpty());
        QCOMPARE(RowTexts(list, row), expected);
    }
}

void TestScoresForm::damagedRecordsShowWhatTheyHave()
{
    const QList<TDamagedRecord>& records = DamagedRecords();
    for (int i = 0; i < records.size(); ++i) {
        WriteRawRecord(i + 1, records.at(i).Text);
    }
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QTreeWidget& list = ListOf(form);
    QCOMPARE(list.topLevelItemCount(), records.size());
    QByteArray expected;
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(RowTexts(list, i), records.at(i).Row);
        expected += records.at(i).ExportLine;
    }
    const QString path = m_exportFolder->filePath("damaged.csv");
    m_scope->Recorder.NextFileName = path;
    form.ExportBitBtnClick();
    QCOMPARE(FileBytes(path), expected);
}

void TestScoresForm::listIsRebuiltOnEveryShow()
{
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QCOMPARE(ListOf(form).topLevelItemCount(), 0);
    AddResult(FiveResults().at(0));
    QCOMPARE(ListOf(form).topLevelItemCount(), 0);
    form.hide();
    AddResult(FiveResults().at(1));
    form.show();
    QCOMPARE(ListOf(form).topLevelItemCount(), 2);
    QCOMPARE(ListOf(form).topLevelItem(1)->text(1), QStringLiteral("Bob, Jr"));
}

void TestScoresForm::failingReadKeepsTheRowsReadSoFar()
{
    AddResult(FiveResults().at(0));
    AddResult(FiveResults().at(1));
    AddResult(FiveResults().at(2));
    {
        // Record 2 turns into a number: reading it fails.
        const auto store = TRegistryStore::Open(TRegOptions().DatabasePath(), TStoreAccess::Write);
        QVERIFY(store != nullptr);
        store->DeleteValue("Software\\velumi\\/scores/", "2");
        store->WriteInteger("Software\\velumi\\/scores/", "2", 7);
        store->Commit();
    }
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QVERIFY(form.isVisible());
    QCOMPARE(ListOf(form).topLevelItemCount(), 1);
    QCOMPARE(ListOf(form).topLevelItem(0)->text(1), QStringLiteral("Ann"));
    // Once shown, the error appears in the one error box above the window,
    // and nothing is thrown through the event loop.
    QVERIFY(m_scope->Recorder.Prompts.isEmpty());
    QCoreApplication::sendPostedEvents(&form);
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);
    QCOMPARE(m_scope->Recorder.Prompts[0].Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts[0].Text, QStringLiteral("Invalid data type for '2'"));
    QCOMPARE(m_scope->Recorder.Prompts[0].Parent, &form);
}

void TestScoresForm::thirtyOneRecordsOldestFirst()
{
    for (int n = 1; n <= 33; ++n) {
        const std::string name = "P" + std::to_string(n);
        TRegOptions().AddScore(name, "0:00:" + std::to_string(10 + n), n, "Towers");
    }
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QTreeWidget& list = ListOf(form);
    QCOMPARE(list.topLevelItemCount(), 31);
    QCOMPARE(list.topLevelItem(0)->text(1), QStringLiteral("P3"));
    QCOMPARE(list.topLevelItem(30)->text(1), QStringLiteral("P33"));
    list.scrollToBottom();

    const QString path = m_exportFolder->filePath("all.csv");
    m_scope->Recorder.NextFileName = path;
    form.ExportBitBtnClick();
    QByteArray expected;
    for (int n = 3; n <= 33; ++n) {
        expected += ExportedDate(n - 2) + ",P" + QByteArray::number(n) +
                    ",0:00:" + QByteArray::number(10 + n) + "," + QByteArray::number(n) +
                    ",Towers\r\n";
    }
    QCOMPARE(FileBytes(path), expected);
}

void TestScoresForm::exportWritesTheListedRowsExactly()
{
    for (const TResult& result : FiveResults()) {
        AddResult(result);
    }
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    const QString path = m_exportFolder->filePath("scores.csv");
    m_scope->Recorder.NextFileName = path;
    form.ExportBitBtnClick();

    QByteArray expected;
    for (int row = 0; row < 5; ++row) {
        expected += ExportedDate(row + 1) + "," + FiveResults().at(row).ExportTail + "\r\n";
    }
    QCOMPARE(FileBytes(path), expected);
    QVERIFY(!expected.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(m_scope->Recorder.LastFilters,
             QStringLiteral("Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)"));
    QCOMPARE(m_scope->Recorder.LastSuffix, QStringLiteral("csv"));
    QCOMPARE(m_scope->Recorder.Prompts.size(), 2);
    QCOMPARE(m_scope->Recorder.Prompts.at(1).Kind, QStringLiteral("information"));
    QCOMPARE(m_scope->Recorder.Prompts.at(1).Text,
             QStringLiteral("The file: ") + path + QStringLiteral("\nhas been saved."));
}

void TestScoresForm::exportOfAnEmptyTableIsAnEmptyFile()
{
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    const QString path = m_exportFolder->filePath("empty.csv");
    m_scope->Recorder.NextFileName = path;
    form.ExportBitBtnClick();
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(m_scope->Recorder.Prompts.last().Kind, QStringLiteral("information"));
}

void TestScoresForm::exportReplacesAnOlderFile()
{
    AddResult(FiveResults().at(0));
    const QString path = m_exportFolder->filePath("older.csv");
    WriteFile(path, QByteArray(500, 'x'));
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    m_scope->Recorder.NextFileName = path;
    form.ExportBitBtnClick();
    QCOMPARE(FileBytes(path), ExportedDate(1) + ",Ann,0:01:00,0,Babel\r\n");
}

void TestScoresForm::exportCancelledOrUnnamed()
{
    AddResult(FiveResults().at(0));
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    m_scope->Recorder.NextFileName = QString();
    form.ExportBitBtnClick();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 1);

    m_scope->Recorder.NextFileName = QStringLiteral("");
    form.ExportBitBtnClick();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 3);
    QCOMPARE(m_scope->Recorder.Prompts.at(2).Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts.at(2).Text, QStringLiteral("Please specify the file name."));
    QCOMPARE(QDir(m_exportFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

void TestScoresForm::exportToAnUncreatablePathShowsTheError_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("target");
    QTest::newRow("file where the folder must be") << "plain"
                                                   << "plain/scores.csv";
    QTest::newRow("target is a folder") << ""
                                        << "folder.csv";
}

void TestScoresForm::exportToAnUncreatablePathShowsTheError()
{
    QFETCH(QString, blocker);
    QFETCH(QString, target);
    AddResult(FiveResults().at(1));
    if (!blocker.isEmpty()) {
        WriteFile(m_exportFolder->filePath(blocker), "blocker");
    } else {
        QVERIFY(QDir(m_exportFolder->path()).mkdir(target));
    }
    const QString good = m_exportFolder->filePath("good.csv");
    WriteFile(good, "good old contents\r\n");
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    const QString path = m_exportFolder->filePath(target);
    m_scope->Recorder.NextFileName = path;
    // The slot shows the error itself, above the window; nothing leaves it.
    form.ExportBitBtnClick();
    QCOMPARE(m_scope->Recorder.Prompts.size(), 2);
    QCOMPARE(m_scope->Recorder.Prompts.at(1).Kind, QStringLiteral("error"));
    QCOMPARE(m_scope->Recorder.Prompts.at(1).Parent, &form);
    const QString message = m_scope->Recorder.Prompts.at(1).Text;
    const QString prefix = QStringLiteral("Cannot create file \"") + path + QStringLiteral("\". ");
    QVERIFY2(message.startsWith(prefix), qPrintable(message));
    QVERIFY(message.size() > prefix.size());
    QCOMPARE(FileBytes(good), QByteArray("good old contents\r\n"));
    QCOMPARE(QDir(m_exportFolder->path()).entryList(QDir::Files | QDir::Hidden).size(),
             blocker.isEmpty() ? 1 : 2);
}

void TestScoresForm::enterAndEscapeClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void TestScoresForm::enterAndEscapeClose()
{
    QFETCH(int, key);
    TScoresForm form(*m_images, m_scope->Store());
    form.show();
    QTest::keyClick(&form, static_cast<Qt::Key>(key));
    QVERIFY(!form.isVisible());
    QCOMPARE(m_scope->Recorder.Prompts.size(), 0);
}

QTEST_MAIN(TestScoresForm)
#include "tst_scores_form.moc"

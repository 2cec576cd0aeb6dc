// The export: fields a spreadsheet would misread, targets that are not regular
// files, folders that refuse a temporary file, and a disk that fills up.
#include <cerrno>
#include <functional>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/score_export.h"
#include "dialogs/scores_form.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/permission_override.h"

namespace {

const QByteArray NewBytes = "\"16.12.2026 03:04:05\",Ann,0:01:00,0,Babel\r\n";
const QByteArray OldBytes = "old contents\r\n";

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The file type bits of the name itself, not of what a link points to.
mode_t KindOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

QString ErrorOfSave(const QString& path, const QByteArray& bytes)
{
    try {
        SaveExportFile(path, bytes);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QString CannotCreatePrefix(const QString& path)
{
    return QStringLiteral("Cannot create file \"") + path + QStringLiteral("\". ");
}

// A device node of our own with the numbers of /dev/full, so that even the
// old code, which replaced devices, never touches the real one. Without the
// right to make nodes the real /dev/full is safe to use: it cannot be replaced.
QString MakeDevice(const QString& folder)
{
    const QString path = folder + QStringLiteral("/device.csv");
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        return path;
    }
    return QStringLiteral("/dev/full");
}

QString MakeFifo(const QString& folder)
{
    const QString path = folder + QStringLiteral("/fifo.csv");
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0 ? path : QString();
}

QString MakeSocket(const QString& folder)
{
    const QString path = folder + QStringLiteral("/socket.csv");
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof(address.sun_path))) {
        return {};
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(handle);
    return bound ? path : QString();
}

QString MakeRegular(const QString& folder)
{
    const QString path = folder + QStringLiteral("/regular.csv");
    return WriteFile(path, OldBytes) ? path : QString();
}

QString LinkTo(const QString& folder, const QString& target)
{
    const QString path = folder + QStringLiteral("/link.csv");
    return !target.isEmpty() && QFile::link(target, path) ? path : QString();
}

using TMaker = std::function<QString(const QString&)>;

// A tmpfs of a few pages mounted for one test, unmounted when it goes.
class TSmallDisk {
public:
    explicit TSmallDisk(const QString& folder) : m_folder(folder)
    {
        m_mounted = QDir().mkpath(folder) && ::mount("tmpfs", QFile::encodeName(folder).constData(),
                                                     "tmpfs", 0, "size=64k") == 0;
    }
    ~TSmallDisk()
    {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        }
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }

    // Writes a filler file until the disk refuses more.
    bool Fill() const
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// One score record as the store keeps it: fields between no-break spaces,
// separated by feminine ordinal indicators.
void WriteRawRecord(const QStringList& fields)
{
    const QString quote = QStringLiteral("\u00A0");
    const QString text = quote + fields.join(quote + QStringLiteral("\u00AA") + quote) + quote;
    const auto store = TRegistryStore::Open(TRegOptions().DatabasePath(), TStoreAccess::Write);
    QVERIFY(store != nullptr);
    QVERIFY(store->CreateKey("Software\\velumi\\/scores/"));
    store->WriteString("Software\\velumi\\/scores/", "1", text.toStdString());
    store->Commit();
}

QByteArray ExportOf(const QStringList& fields, const QString& path)
{
    TDialogTestScope scope;
    WriteRawRecord(fields);
    const auto images = MakeTestImages();
    TScoresForm form(*images, scope.Store());
    form.show();
    QTreeWidget& list = *form.findChild<QTreeWidget*>(QStringLiteral("ScoresListView"));
    if (list.topLevelItemCount() != 1 || list.topLevelItem(0)->text(1) != fields.at(1)) {
        return "<not listed>";
    }
    scope.Recorder.NextFileName = path;
    form.ExportBitBtnClick();
    return FileBytes(path);
}

} // namespace

Q_DECLARE_METATYPE(TMaker)

class TestScoreExport : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() { m_folder.reset(); }

    void fieldsAreQuotedAndFormulasDefused_data();
    void fieldsAreQuotedAndFormulasDefused();
    void targetKinds_data();
    void targetKinds();
    void writableFileInAFolderWithoutWriteAccess();
    void newFileInAFolderWithoutWriteAccessIsRefused();
    void fullDiskKeepsTheOldFileAndShowsTheReason();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestScoreExport::fieldsAreQuotedAndFormulasDefused_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    const auto row = [](const char* name, const QStringList& fields, const char* line) {
        QTest::newRow(name) << fields << QByteArray(line);
    };
    const QString day = QStringLiteral("2026-01-03");
    row("date with a comma", {QStringLiteral("16 ديس, 2026"), "Ann", "0:01:00", "0", "Babel"},
        "\"16 ديس, 2026\",Ann,0:01:00,0,Babel\r\n");
    row("equals", {day, "=1+2", "0:01:00", "0", "Babel"}, "2026-01-03,'=1+2,0:01:00,0,Babel\r\n");
    row("plus", {day, "+SUM(A1)", "0:01:00", "0", "Babel"},
        "2026-01-03,'+SUM(A1),0:01:00,0,Babel\r\n");
    row("minus", {day, "-2+3", "0:01:00", "0", "Babel"}, "2026-01-03,'-2+3,0:01:00,0,Babel\r\n");
    row("at", {day, "@cmd", "0:01:00", "0", "Babel"}, "2026-01-03,'@cmd,0:01:00,0,Babel\r\n");
    row("tab", {day, "\tx", "0:01:00", "0", "Babel"}, "2026-01-03,\"'\tx\",0:01:00,0,Babel\r\n");
    row("carriage return", {day, "\rx", "0:01:00", "0", "Babel"},
        "2026-01-03,\"'\rx\",0:01:00,0,Babel\r\n");
    row("formulas in other fields", {"=NOW()", "Ann", "0:01:00", "-1", "=HYPERLINK(\"x\")"},
        "'=NOW(),Ann,0:01:00,-1,\"'=HYPERLINK(\"\"x\"\")\"\r\n");
    row("a plain signed number stays a number", {day, "-12", "0:01:00", "+3", "Babel"},
        "2026-01-03,-12,0:01:00,+3,Babel\r\n");
}

// The date is quoted by the rule of every field, so a comma in it adds no
// column; a spreadsheet runs a field starting with = + - @ tab or carriage
// return as a formula, and a leading apostrophe keeps it text.
void TestScoreExport::fieldsAreQuotedAndFormulasDefused()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(ExportOf(fields, m_folder->filePath(QStringLiteral("fields.csv"))), line);
}

void TestScoreExport::targetKinds_data()
{
    QTest::addColumn<TMaker>("make");
    QTest::addColumn<bool>("written");
    QTest::newRow("device") << TMaker(MakeDevice) << false;
    QTest::newRow("fifo") << TMaker(MakeFifo) << false;
    QTest::newRow("socket") << TMaker(MakeSocket) << false;
    QTest::newRow("link to a device")
        << TMaker([](const QString& f) { return LinkTo(f, MakeDevice(f)); }) << false;
    QTest::newRow("link to a fifo")
        << TMaker([](const QString& f) { return LinkTo(f, MakeFifo(f)); }) << false;
    QTest::newRow("regular file") << TMaker(MakeRegular) << true;
    QTest::newRow("link to a regular file")
        << TMaker([](const QString& f) { return LinkTo(f, MakeRegular(f)); }) << true;
}

// A name that is not a regular file is refused and stays what it was; a link
// to a regular file writes through to that file and stays a link.
void TestScoreExport::targetKinds()
{
    QFETCH(TMaker, make);
    QFETCH(bool, written);
    const QString path = make(m_folder->path());
    if (path.isEmpty()) {
        QSKIP("this kind of file cannot be made here");
    }
    const QStringList namesBefore =
        QDir(m_folder->path())
            .entryList(QDir::System | QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const mode_t kindBefore = KindOf(path);
    const QString linkTarget = QFileInfo(path).symLinkTarget();
    const mode_t targetKindBefore = linkTarget.isEmpty() ? 0 : KindOf(linkTarget);

    const QString error = ErrorOfSave(path, NewBytes);

    if (written) {
        QCOMPARE(error, QString());
        QCOMPARE(FileBytes(path), NewBytes);
    } else {
        QVERIFY2(error.startsWith(CannotCreatePrefix(path)), qPrintable(error));
        QVERIFY2(error.size() > CannotCreatePrefix(path).size() + 3, qPrintable(error));
    }
    QCOMPARE(KindOf(path), kindBefore);
    QCOMPARE(QFileInfo(path).symLinkTarget(), linkTarget);
    if (!linkTarget.isEmpty()) {
        QCOMPARE(KindOf(linkTarget), targetKindBefore);
    }
    QCOMPARE(QDir(m_folder->path())
                 .entryList(QDir::System | QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             namesBefore);
}

// No temporary file can be made beside it, so the file is written in place.
void TestScoreExport::writableFileInAFolderWithoutWriteAccess()
{
    const QString folder = m_folder->filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/scores.csv");
    QVERIFY(WriteFile(path, OldBytes));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    {
        const TWithoutPermissionOverride noOverride;
        QVERIFY(noOverride.Holds());
        QVERIFY(!WriteFile(folder + QStringLiteral("/probe"), "x"));
        error = ErrorOfSave(path, NewBytes);
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(error, QString());
    QCOMPARE(FileBytes(path), NewBytes);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("scores.csv")});
}

void TestScoreExport::newFileInAFolderWithoutWriteAccessIsRefused()
{
    const QString folder = m_folder->filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/scores.csv");
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    {
        const TWithoutPermissionOverride noOverride;
        QVERIFY(noOverride.Holds());
        error = ErrorOfSave(path, NewBytes);
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY2(error.startsWith(CannotCreatePrefix(path)), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

// Through the Scores window, as the player meets it.
void TestScoreExport::fullDiskKeepsTheOldFileAndShowsTheReason()
{
    if (::geteuid() != 0) {
        QSKIP("mounting a small disk needs root");
    }
    const TSmallDisk disk(m_folder->filePath(QStringLiteral("disk")));
    if (!disk.IsMounted()) {
        QSKIP("no tmpfs can be mounted here");
    }
    TDialogTestScope scope;
    for (int n = 0; n < 20; ++n) {
        TRegOptions().AddScore("Player " + std::to_string(n), "0:01:00", n, "Babel");
    }
    const QString path = m_folder->filePath(QStringLiteral("disk/scores.csv"));
    QVERIFY(WriteFile(path, OldBytes));
    QVERIFY(disk.Fill());
    const auto images = MakeTestImages();
    TScoresForm form(*images, scope.Store());
    form.show();
    scope.Recorder.NextFileName = path;
    QString message;
    try {
        form.ExportBitBtnClick();
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    // The error may also arrive as an error box; anything else is shown as it came.
    if (message.isEmpty()) {
        const TRecordingPrompts::TPrompt& last = scope.Recorder.Prompts.last();
        message = last.Kind == QStringLiteral("error") ? last.Text : last.Kind + ": " + last.Text;
    }
    QVERIFY2(message.startsWith(CannotCreatePrefix(path)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("No space left on device")), qPrintable(message));
    QCOMPARE(FileBytes(path), OldBytes);
    QCOMPARE(QDir(m_folder->filePath(QStringLiteral("disk")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("filler"), QStringLiteral("scores.csv")}));
}

QTEST_MAIN(TestScoreExport)
#include "tst_score_export.moc"

// `make assets` again, into a temporary folder: every picture the asset
// generator draws and every clip the voice generator speaks must be the one
// committed under assets/, and every committed one must come from them.
// Pictures drawn without smoothing and the clips compare byte for byte. The
// smoothed edges of icons and glyphs come from Qt's raster engine, whose
// rounding follows the processor's vector unit, so those may differ by one or
// two steps of a channel from a machine of another kind; any larger
// difference, or another size, fails.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int SmoothingTolerance = 2;
const QString FontFile = QStringLiteral("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf");

QByteArray Bytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The largest difference of one channel of one pixel; -1 for another size.
int LargestChannelDifference(const QString& madeFile, const QString& committedFile)
{
    const QImage made = QImage(madeFile).convertToFormat(QImage::Format_RGBA8888);
    const QImage committed = QImage(committedFile).convertToFormat(QImage::Format_RGBA8888);
    if (made.isNull() || made.size() != committed.size()) {
        return -1;
    }
    int largest = 0;
    for (int y = 0; y < made.height(); ++y) {
        const uchar* a = made.constScanLine(y);
        const uchar* b = committed.constScanLine(y);
        for (int x = 0; x < made.width() * 4; ++x) {
            largest = std::max(largest, std::abs(int(a[x]) - int(b[x])));
        }
    }
    return largest;
}

QStringList FilesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TestAssetsRegenerate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesAreRedrawn();
    void clipsAreSpokenAgain();

private:
    QTemporaryDir m_work;
    QString m_committed = QStringLiteral(VELUMI_SOURCE_DIR "/assets");
};

void TestAssetsRegenerate::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir().mkpath(m_work.filePath("assets/sounds")));
}

void TestAssetsRegenerate::picturesAreRedrawn()
{
    if (!QFile::exists(FontFile)) {
        QSKIP("The IPAex Gothic font is not installed (package fonts-ipaexfont-gothic).");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QVERIFY(Run(QStringLiteral(VELUMI_ASSETGEN), {m_work.filePath("assets")}));
    const QStringList made = FilesBelow(m_work.filePath("assets"), {"*.png"});
    QCOMPARE(made, FilesBelow(m_committed, {"*.png"}));
    for (const QString& picture : made) {
        const QString madeFile = m_work.filePath("assets/" + picture);
        const QString committedFile = m_committed + "/" + picture;
        if (Bytes(madeFile) == Bytes(committedFile)) {
            continue;
        }
        const int difference = LargestChannelDifference(madeFile, committedFile);
        QVERIFY2(difference >= 0 && difference <= SmoothingTolerance,
                 qPrintable(picture + " differs by " + QString::number(difference)));
    }
}

void TestAssetsRegenerate::clipsAreSpokenAgain()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty() || python.isEmpty()) {
        QSKIP("espeak-ng or python3 is not installed.");
    }
    QVERIFY(Run(python, {QStringLiteral(VELUMI_SOURCE_DIR "/tools/voicegen/voicegen.py"),
                         m_work.filePath("assets/sounds")}));
    const QStringList made = FilesBelow(m_work.filePath("assets/sounds"), {"*.wav"});
    QCOMPARE(made, FilesBelow(m_committed + "/sounds", {"*.wav"}));
    for (const QString& clip : made) {
        QVERIFY2(Bytes(m_work.filePath("assets/sounds/" + clip)) ==
                     Bytes(m_committed + "/sounds/" + clip),
                 qPrintable(clip));
    }
}

QTEST_GUILESS_MAIN(TestAssetsRegenerate)
#include "tst_assets_regenerate.moc"

// The translations: every entry of every .ts file finished, with the
// placeholders and mnemonic of its English text; the rules' and the store's
// texts shown translated with their variable parts kept, and English texts
// left exactly as they are.
#include <string>

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include "game/game_control.h"
#include "presentation/core_texts.h"
#include "presentation/translations.h"
#include "store/error_texts.h"

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                               QStringLiteral("pt_BR")};

// "%1", "%2", ... and "%n" in the order they appear, sorted.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

QString Fault(const QString& context, const QString& source, const QString& what)
{
    return context + QStringLiteral(" \"") + source + QStringLiteral("\": ") + what;
}

// What is wrong with one translation of a source text; empty when nothing is.
QString TranslationFault(const QString& source, const QString& translation)
{
    if (translation.isEmpty()) {
        return QStringLiteral("no translation");
    }
    if (Placeholders(source) != Placeholders(translation)) {
        return QStringLiteral("placeholders differ from the English ones");
    }
    if (QKeySequence::mnemonic(source).isEmpty() != QKeySequence::mnemonic(translation).isEmpty()) {
        return QStringLiteral("the mnemonic is missing or added");
    }
    return {};
}

// The translation's forms: its text, or each plural form.
QStringList TranslationForms(QXmlStreamReader& reader)
{
    QStringList forms;
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("translation")) {
            break;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("numerusform")) {
            forms << reader.readElementText();
        } else if (reader.isCharacters()) {
            text += reader.text();
        }
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

// Every unfinished, obsolete or empty entry and every placeholder or mnemonic
// mismatch of a .ts file, one line each.
QStringList TsFaults(const QByteArray& ts)
{
    QStringList faults;
    QXmlStreamReader reader(ts);
    QString context;
    QString source;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            const QString type = reader.attributes().value(QLatin1String("type")).toString();
            if (!type.isEmpty()) {
                faults << Fault(context, source, type);
                continue;
            }
            for (const QString& form : TranslationForms(reader)) {
                const QString fault =
                    TranslationFault(source, form.trimmed().isEmpty() ? QString() : form);
                if (!fault.isEmpty()) {
                    faults << Fault(context, source, fault);
                }
            }
        }
    }
    if (reader.hasError()) {
        faults << reader.errorString();
    }
    return faults;
}

QByteArray TsFile(const QString& language)
{
    QFile file(QStringLiteral(VELUMI_TRANSLATIONS_DIR "/velumi_%1.ts").arg(language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TsWith(const char* source, const char* translation)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" "
                      "language=\"de\"><context><name>C</name><message><source>") +
           source + "</source>" + translation + "</message></context></TS>";
}

// Texts the rules and the store give, as they give them.
std::vector<std::string> CoreSamples()
{
    const std::filesystem::path file = "/home/player/.config/velumi/registry.sqlite3";
    return {
        NoMovesText,
        NoWinningLineText,
        SetDataError("face").what(),
        GetDataError("map", file, "the disk is full").what(),
        InvalidTypeError("hintSpeed").what(),
        NotAStoreError(file, "it holds other tables").what(),
        UnusableStoreError(file, "it is damaged (database disk image is malformed)").what(),
    };
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageHasItsFile();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void everyEntryFinished_data();
    void everyEntryFinished();
    void englishCoreTextsStayAsTheyAre();
    void coreTextsTranslated_data();
    void coreTextsTranslated();
    void languageChosenFromTheLocale_data();
    void languageChosenFromTheLocale();
};

void TestTranslations::everyLanguageHasItsFile()
{
    QStringList found = QDir(QStringLiteral(VELUMI_TRANSLATIONS_DIR))
                            .entryList({QStringLiteral("velumi_*.ts")}, QDir::Files, QDir::Name);
    found.replaceInStrings(QRegularExpression(QStringLiteral("^velumi_|\\.ts$")), QString());
    QCOMPARE(found, Languages);
}

void TestTranslations::checkerFindsFaults_data()
{
    QTest::addColumn<QByteArray>("ts");
    QTest::addColumn<int>("faults");
    QTest::newRow("finished") << TsWith("Hints: %1", "<translation>Tipps: %1</translation>") << 0;
    QTest::newRow("unfinished")
        << TsWith("Hints: %1", "<translation type=\"unfinished\">Tipps: %1</translation>") << 1;
    QTest::newRow("empty") << TsWith("Hints: %1", "<translation></translation>") << 1;
    QTest::newRow("placeholder lost")
        << TsWith("Hints: %1", "<translation>Tipps</translation>") << 1;
    QTest::newRow("placeholder changed")
        << TsWith("%1 of %2", "<translation>%1 von %3</translation>") << 1;
    QTest::newRow("mnemonic lost")
        << TsWith("&amp;Undo", "<translation>Rückgängig</translation>") << 1;
    QTest::newRow("plural form empty")
        << TsWith("%n days", "<translation><numerusform>%n Tag</numerusform><numerusform>"
                             "</numerusform></translation>")
        << 1;
    QTest::newRow("vanished") << TsWith("Old", "<translation type=\"vanished\">Alt</translation>")
                              << 1;
}

void TestTranslations::checkerFindsFaults()
{
    QFETCH(QByteArray, ts);
    QFETCH(int, faults);
    QCOMPARE(TsFaults(ts).size(), faults);
}

void TestTranslations::everyEntryFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTranslations::everyEntryFinished()
{
    QFETCH(QString, language);
    const QByteArray ts = TsFile(language);
    QVERIFY(ts.contains("<message>"));
    const QStringList faults = TsFaults(ts);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::englishCoreTextsStayAsTheyAre()
{
    for (const std::string& text : CoreSamples()) {
        QCOMPARE(CoreText(text), QString::fromStdString(text));
    }
    QCOMPARE(CoreText("Tiles left:  184/184"), QStringLiteral("Tiles left:  184/184"));
    QCOMPARE(CoreText("%1 and 100%"), QStringLiteral("%1 and 100%"));
    QCOMPARE(MapNameText(QStringLiteral("Flat Square")), QStringLiteral("Flat Square"));
}

void TestTranslations::coreTextsTranslated_data()
{
    everyEntryFinished_data();
}

void TestTranslations::coreTextsTranslated()
{
    QFETCH(QString, language);
    const TTranslations translations{QLocale(language)};
    QVERIFY(translations.IsTranslated());
    for (const std::string& text : CoreSamples()) {
        const QStringList english = QString::fromStdString(text).split(QLatin1Char('\n'));
        const QStringList shown = CoreText(text).split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), english.size());
        for (qsizetype line = 0; line < english.size(); ++line) {
            QVERIFY2(shown[line] != english[line], qPrintable(english[line]));
        }
        // The variable parts stay: the value's name, the file.
        for (const char* part : {"face", "/home/player/.config/velumi/registry.sqlite3"}) {
            if (text.find(part) != std::string::npos) {
                QVERIFY2(CoreText(text).contains(QLatin1String(part)), text.c_str());
            }
        }
    }
    QVERIFY(CoreText("Tiles left:  17/184").contains(QLatin1String("17/184")));
    QVERIFY(!CoreText("Tiles left:  17/184").startsWith(QLatin1String("Tiles")));
    QVERIFY(MapNameText(QStringLiteral("Flat Square")) != QStringLiteral("Flat Square"));
}

void TestTranslations::languageChosenFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("newGame");
    QTest::newRow("English") << "en_US" << false << "New Game";
    QTest::newRow("C") << "C" << false << "New Game";
    QTest::newRow("Japanese, not spoken") << "ja_JP" << false << "New Game";
    QTest::newRow("German of Austria") << "de_AT" << true << "Neues Spiel";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << "Novo jogo";
    QTest::newRow("French of Canada") << "fr_CA" << true << "Nouvelle partie";
    QTest::newRow("Spanish of Mexico") << "es_MX" << true << "Nueva partida";
}

void TestTranslations::languageChosenFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, newGame);
    {
        const TTranslations translations{QLocale(locale)};
        QCOMPARE(translations.IsTranslated(), translated);
        QCOMPARE(QCoreApplication::translate("TMainForm", "New Game"), newGame);
    }
    QCOMPARE(QCoreApplication::translate("TMainForm", "New Game"), QStringLiteral("New Game"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

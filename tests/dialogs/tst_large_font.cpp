// The windows laid out from the font, at a 15-point font, in English and in
// German: each takes the user's font, and every label and button has room for
// all it wants.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "dialogs/about_form.h"
#include "dialogs/help_form.h"
#include "dialogs/name_form.h"
#include "dialogs/options_form.h"
#include "dialogs/progress_form.h"
#include "dialogs/scores_form.h"
#include "presentation/translations.h"
#include "store/kana_progress.h"
#include "store/settings_keeper.h"
#include "tests/dialogs/dialog_test_support.h"

namespace {

// The progress log the Progress window reads; kept while a window uses it.
std::unique_ptr<TKanaProgress> g_progress;

constexpr double LargePoints = 15.0;

using TWindowMaker = std::function<std::unique_ptr<QDialog>(const TImageForm&, TRegOptions&)>;

QString Describe(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const QString text = label ? label->text() : button ? button->text() : QString();
    return QStringLiteral("%1 '%2' wants %3 x %4, has %5 x %6")
        .arg(widget.objectName(), text)
        .arg(widget.sizeHint().width())
        .arg(widget.sizeHint().height())
        .arg(widget.width())
        .arg(widget.height());
}

// Inside every widget it lies in, up to the window.
bool ShowsWhole(const QWidget& widget, const QWidget& window)
{
    QRect place = widget.rect();
    for (const QWidget* inner = &widget; inner != &window; inner = inner->parentWidget()) {
        place.translate(inner->pos());
        if (!inner->parentWidget()->rect().contains(place)) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestLargeFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { m_scope = std::make_unique<TDialogTestScope>(); }
    void cleanup()
    {
        g_progress.reset();
        m_scope.reset();
    }
    void everyTextHasRoom_data();
    void everyTextHasRoom();

private:
    std::unique_ptr<TDialogTestScope> m_scope;
    std::unique_ptr<TImageForm> m_images;
};

void TestLargeFont::initTestCase()
{
    QFont font = QApplication::font();
    font.setPointSizeF(LargePoints);
    QApplication::setFont(font);
    // The real pictures: the buttons' glyphs take room beside their captions.
    m_images = TImageForm::Load();
}

void TestLargeFont::everyTextHasRoom_data()
{
    QTest::addColumn<TWindowMaker>("make");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("leastTexts");
    struct TWindowRow {
        const char* Name;
        TWindowMaker Make;
        int LeastTexts;
    };
    const TWindowRow windows[] = {
        {"Options",
         [](const TImageForm& images, TRegOptions&) {
             // The defaults, as a first start shows them.
             static TSettingsKeeper defaults;
             return std::unique_ptr<QDialog>(new TOptionsForm(images, defaults));
         },
         2},
        {"Scores",
         [](const TImageForm& images, TRegOptions& store) {
             return std::unique_ptr<QDialog>(new TScoresForm(images, store));
         },
         2},
        {"About",
         [](const TImageForm& images, TRegOptions&) {
             return std::unique_ptr<QDialog>(new TAboutForm(images));
         },
         2},
        {"Winner",
         [](const TImageForm& images, TRegOptions& store) {
             auto winner = std::make_unique<TNameForm>(images, store);
             winner->SetResult(QStringLiteral("0:12:34"), 3, QStringLiteral("Babel"));
             return std::unique_ptr<QDialog>(winner.release());
         },
         2},
        {"Progress",
         [](const TImageForm& images, TRegOptions& store) {
             g_progress = std::make_unique<TKanaProgress>(store.DatabasePath());
             return std::unique_ptr<QDialog>(new TProgressForm(images, *g_progress));
         },
         2},
        {"Help",
         [](const TImageForm& images, TRegOptions&) {
             return std::unique_ptr<QDialog>(new THelpForm(images));
         },
         1},
    };
    // English, and German, whose texts are the longest of the translations.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const TWindowRow& window : windows) {
            const QString row =
                QString::fromLatin1(window.Name) +
                (language == QLatin1String("en") ? QString() : QStringLiteral(" de"));
            QTest::newRow(qPrintable(row)) << window.Make << language << window.LeastTexts;
        }
    }
}

void TestLargeFont::everyTextHasRoom()
{
    QFETCH(TWindowMaker, make);
    QFETCH(QString, language);
    QFETCH(int, leastTexts);
    const TTranslations translations{QLocale(language)};
    m_scope->Store().EnsureDefaults();
    const std::unique_ptr<QDialog> window = make(*m_images, m_scope->Store());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QList<QWidget*> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        texts << label;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        texts << button;
    }
    QVERIFY(texts.size() >= leastTexts);
    for (const QWidget* widget : texts) {
        // The kana are shown larger than the text around them.
        if (widget->objectName().startsWith(QLatin1String("Cell_")) ||
            widget->objectName() == QLatin1String("ConfusedLabel")) {
            QVERIFY(QFontInfo(widget->font()).pointSizeF() > LargePoints);
        } else {
            QCOMPARE(QFontInfo(widget->font()).pointSizeF(), LargePoints);
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label != nullptr && label->wordWrap()) {
            // A wrapped text takes the lines it needs at the width it has.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(Describe(*widget) + " in lines"));
        } else {
            const QSize wanted = widget->sizeHint();
            QVERIFY2(wanted.width() <= widget->width() && wanted.height() <= widget->height(),
                     qPrintable(Describe(*widget)));
        }
        QVERIFY2(ShowsWhole(*widget, *window), qPrintable(Describe(*widget) + " cut off"));
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width(),
                 qPrintable(box->title()));
    }
}

QTEST_MAIN(TestLargeFont)
#include "tst_large_font.moc"

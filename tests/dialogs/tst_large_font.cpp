// The windows laid out from the font, at a 15-point font: each takes the
// user's font, and every label and button has room for all it wants.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include "dialogs/about_form.h"
#include "dialogs/options_form.h"
#include "dialogs/scores_form.h"
#include "store/settings_keeper.h"
#include "tests/dialogs/dialog_test_support.h"

namespace {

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
    void cleanup() { m_scope.reset(); }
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
    m_images = MakeTestImages();
}

void TestLargeFont::everyTextHasRoom_data()
{
    QTest::addColumn<TWindowMaker>("make");
    QTest::newRow("Options") << TWindowMaker([](const TImageForm& images, TRegOptions&) {
        // The defaults, as a first start shows them.
        static TSettingsKeeper defaults;
        return std::unique_ptr<QDialog>(new TOptionsForm(images, defaults));
    });
    QTest::newRow("Scores") << TWindowMaker([](const TImageForm& images, TRegOptions& store) {
        return std::unique_ptr<QDialog>(new TScoresForm(images, store));
    });
    QTest::newRow("About") << TWindowMaker([](const TImageForm& images, TRegOptions&) {
        return std::unique_ptr<QDialog>(new TAboutForm(images));
    });
}

void TestLargeFont::everyTextHasRoom()
{
    QFETCH(TWindowMaker, make);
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
    QVERIFY(texts.size() >= 2);
    for (const QWidget* widget : texts) {
        QCOMPARE(QFontInfo(widget->font()).pointSizeF(), LargePoints);
        const QSize wanted = widget->sizeHint();
        QVERIFY2(wanted.width() <= widget->width() && wanted.height() <= widget->height(),
                 qPrintable(Describe(*widget)));
        QVERIFY2(ShowsWhole(*widget, *window), qPrintable(Describe(*widget) + " cut off"));
    }
}

QTEST_MAIN(TestLargeFont)
#include "tst_large_font.moc"

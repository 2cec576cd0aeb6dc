// The application's top-level handler: an exception escaping an event
// handler becomes an error box, and the program carries on.
#include <stdexcept>

#include <QEvent>
#include <QTest>

#include "app/velumi_application.h"
#include "main_window_fixture.h"

namespace {

class TThrowingObject : public QObject {
public:
    int Handled = 0;

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Cannot write the settings: disk full");
        }
        if (event->type() == QEvent::User + 1) {
            ++Handled;
            return true;
        }
        return QObject::event(event);
    }
};

class TThrowingAnything : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw 42;
        }
        return QObject::event(event);
    }
};

} // namespace

class TestVelumiApplication : public QObject {
    Q_OBJECT

private slots:
    void exceptionBecomesAnErrorBox();
    void postedEventErrorEndsOnlyThatEvent();
    void nonStandardExceptionIsCaughtToo();
};

void TestVelumiApplication::exceptionBecomesAnErrorBox()
{
    TRecordingPrompts prompts;
    SetModalPrompts(&prompts);
    TThrowingObject object;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&object, &event));
    SetModalPrompts(nullptr);
    QCOMPARE(prompts.Texts("error"), QStringList{"Cannot write the settings: disk full"});
    QVERIFY(prompts.Texts("information").isEmpty());
}

void TestVelumiApplication::postedEventErrorEndsOnlyThatEvent()
{
    TRecordingPrompts prompts;
    SetModalPrompts(&prompts);
    TThrowingObject object;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&object, new QEvent(static_cast<QEvent::Type>(QEvent::User + 1)));
    QCoreApplication::processEvents();
    SetModalPrompts(nullptr);
    QCOMPARE(prompts.Texts("error").size(), 1);
    QCOMPARE(object.Handled, 1);
}

void TestVelumiApplication::nonStandardExceptionIsCaughtToo()
{
    TRecordingPrompts prompts;
    SetModalPrompts(&prompts);
    TThrowingAnything object;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&object, &event));
    SetModalPrompts(nullptr);
    QCOMPARE(prompts.Texts("error").size(), 1);
}

int main(int argc, char* argv[])
{
    TVelumiApplication app(argc, argv);
    TestVelumiApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velumi_application.moc"

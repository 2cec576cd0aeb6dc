// The application object: a QApplication that turns an exception escaping
// any event handler into an error box, so none unwinds through the event loop.
#pragma once

#include <QApplication>

class TVelumiApplication : public QApplication {
    Q_OBJECT
public:
    TVelumiApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

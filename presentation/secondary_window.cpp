// The common frame of the game's small windows.
#include "presentation/secondary_window.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>

namespace {

// The dialog font of the layout: every place and size assumes 11-pixel text.
constexpr int DialogFontPixels = 11;

void CentreOnScreen(QDialog& window, const QSize& clientSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect place(QPoint(0, 0), clientSize);
    place.moveCenter(screen->availableGeometry().center());
    // Moving before the first show also keeps Qt from centring it on its parent.
    window.move(place.topLeft());
}

} // namespace

void SetUpSecondaryWindow(QDialog& window, const QString& caption, const QSize& clientSize)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint);
    window.setModal(false);
    QFont font = window.font();
    font.setPixelSize(DialogFontPixels);
    window.setFont(font);
    window.setFixedSize(clientSize);
    CentreOnScreen(window, clientSize);
}

void ShowSecondaryWindow(QDialog& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

QPushButton* MakeBitButton(QWidget& parent, const QString& objectName, const QString& caption,
                           const QIcon& glyph, const QRect& place)
{
    auto* button = new QPushButton(glyph, caption, &parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    return button;
}

QFrame* MakeBevel(QWidget& parent, const QString& objectName, const QRect& place)
{
    auto* bevel = new QFrame(&parent);
    bevel->setObjectName(objectName);
    bevel->setGeometry(place);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return bevel;
}

// The common frame of the game's small windows.
#include "presentation/secondary_window.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>

namespace {

// The dialog font of the fixed places: every place and size assumes 11-pixel text.
constexpr int DialogFontPixels = 11;
// The least size of a bit button, its fixed size at the 11-pixel font.
constexpr QSize BitButtonSize(75, 25);

void SetFrame(QDialog& window, const QString& caption)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint);
    window.setModal(false);
}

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
    SetFrame(window, caption);
    QFont font = window.font();
    font.setPixelSize(DialogFontPixels);
    window.setFont(font);
    window.setFixedSize(clientSize);
    CentreOnScreen(window, clientSize);
}

void SetUpLaidOutWindow(QDialog& window, const QString& caption, const QSize& leastClientSize)
{
    SetFrame(window, caption);
    QSize size = leastClientSize;
    if (QLayout* layout = window.layout()) {
        size = size.expandedTo(layout->totalMinimumSize());
    }
    window.setFixedSize(size);
    CentreOnScreen(window, size);
}

QPushButton* MakeLaidOutBitButton(QWidget& parent, const QString& objectName,
                                  const QString& caption, const QIcon& glyph)
{
    auto* button = new QPushButton(glyph, caption, &parent);
    button->setObjectName(objectName);
    // A set minimum size overrides the size hint in a layout, so it takes both.
    button->setMinimumSize(button->sizeHint().expandedTo(BitButtonSize));
    return button;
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

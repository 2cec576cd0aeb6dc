// The common frame of the game's small windows.
#include "presentation/secondary_window.h"

#include <algorithm>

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
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The dialog font of the fixed places: every place and size assumes 11-pixel text.
constexpr int DialogFontPixels = 11;
// The least size of a bit button, its fixed size at the 11-pixel font.
constexpr QSize BitButtonSize(75, 25);
// Between a button's glyph and its caption, as Qt's push button has it.
constexpr int IconTextGap = 4;

// What the button's caption and glyph need with the style's margins and
// frame: its size hint, but without the least width some styles give every
// button with a caption (80 pixels in Fusion), which would widen the bit
// buttons beyond their 75 pixels at the usual font.
QSize NeededSize(const QPushButton& button)
{
    const QSize hint = button.sizeHint();
    QStyleOptionButton option;
    option.initFrom(&button);
    const int content = button.fontMetrics().horizontalAdvance(button.text()) +
                        button.iconSize().width() + IconTextGap;
    const int padding =
        button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
        2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    return QSize(std::min(hint.width(), content + padding), hint.height());
}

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
    // The children take their places at once, not only when first shown.
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    CentreOnScreen(window, size);
}

QPushButton* MakeLaidOutBitButton(QWidget& parent, const QString& objectName,
                                  const QString& caption, const QIcon& glyph)
{
    auto* button = new QPushButton(glyph, caption, &parent);
    button->setObjectName(objectName);
    // Fixed: a layout would otherwise give it the style's size hint.
    button->setFixedSize(NeededSize(*button).expandedTo(BitButtonSize));
    return button;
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

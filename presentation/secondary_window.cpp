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
        // Wrapped labels need the height their lines take at that width.
        if (layout->hasHeightForWidth()) {
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
        }
    }
    window.setFixedSize(size);
    // The children take their places at once, not only when first shown.
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    CentreOnScreen(window, size);
}

QSize ButtonContentSize(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features |=
        button.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    option.features |=
        button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    option.features |= button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // As QPushButton measures its content; the caption is left out of the
    // option so that the style adds its margins but no least width.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    QSize content = text;
    if (!button.icon().isNull()) {
        content = QSize(text.width() + button.iconSize().width() + IconTextGap,
                        std::max(text.height(), button.iconSize().height()));
    }
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, content, &button);
}

QPushButton* MakeLaidOutBitButton(QWidget& parent, const QString& objectName,
                                  const QString& caption, const QIcon& glyph)
{
    auto* button = new QPushButton(glyph, caption, &parent);
    button->setObjectName(objectName);
    // It keeps the 75 x 25 of old while its caption and glyph fit in them
    // (a style's least width for every button, 80 pixels in Fusion, would
    // widen it), and takes the style's size hint where they need more.
    const QSize content = ButtonContentSize(*button);
    const bool fitsOld =
        content.width() <= BitButtonSize.width() && content.height() <= BitButtonSize.height();
    button->setFixedSize(fitsOld ? BitButtonSize : button->sizeHint().expandedTo(BitButtonSize));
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

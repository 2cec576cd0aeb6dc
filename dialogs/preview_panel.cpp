// A bevelled panel around one preview picture.
#include "dialogs/preview_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {

constexpr int InnerBevelOffset = 4; // outer bevel 1 + border 3
constexpr int PictureOffset = 5;    // inner bevel 1 more

const QString ChooseAction = QAccessibleActionInterface::pressAction();

// What screen readers see of a panel: a radio button, checked while marked,
// that their press action chooses.
class TPreviewAccessible : public QAccessibleWidget {
public:
    explicit TPreviewAccessible(TPreviewPanel* panel)
        : QAccessibleWidget(panel, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Panel().IsMarked();
        return state;
    }

    QStringList actionNames() const override { return {ChooseAction}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == ChooseAction) {
            emit Panel().Chosen();
        }
    }

private:
    TPreviewPanel& Panel() const { return *static_cast<TPreviewPanel*>(widget()); }
};

QAccessibleInterface* PreviewAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TPreviewPanel::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TPreviewAccessible(static_cast<TPreviewPanel*>(object));
    }
    return nullptr;
}

} // namespace

TPreviewImage::TPreviewImage(const QImage& picture, QWidget* parent) : QLabel(parent)
{
    setPixmap(QPixmap::fromImage(picture));
    setFixedSize(picture.size());
}

void TPreviewImage::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TPreviewImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the release must happen over the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

TPreviewPanel::TPreviewPanel(const QImage& picture, const QString& panelName,
                             const QString& imageName, const QString& accessibleName,
                             QWidget* parent)
    : QFrame(parent), m_image(new TPreviewImage(picture, this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PreviewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(panelName);
    setAccessibleName(accessibleName);
    m_image->setObjectName(imageName);
    m_image->move(PictureOffset, PictureOffset);
    setFixedSize(picture.size() + QSize(2 * PictureOffset, 2 * PictureOffset));
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setAutoFillBackground(true);
    // Tab reaches it; a click on the picture chooses without moving the focus.
    setFocusPolicy(Qt::TabFocus);
    connect(m_image, &TPreviewImage::Clicked, this, &TPreviewPanel::Chosen);
    SetMarked(false);
}

void TPreviewPanel::SetMarked(bool marked)
{
    if (marked != m_marked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        m_marked = marked;
        QAccessible::updateAccessibility(&event);
    }
    setFrameShadow(marked ? QFrame::Sunken : QFrame::Raised);
    setBackgroundRole(marked ? QPalette::Light : QPalette::Button);
    update();
}

// Space chooses, as it presses a focused button; Enter stays the dialog's,
// for its default button.
void TPreviewPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit Chosen();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TPreviewPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner =
        rect().adjusted(InnerBevelOffset, InnerBevelOffset, -InnerBevelOffset, -InnerBevelOffset);
    qDrawShadePanel(&painter, inner, palette(), false, 1);
    if (hasFocus()) {
        // In the border between the two bevels.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

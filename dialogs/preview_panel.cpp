// A bevelled panel around one preview picture.
#include "dialogs/preview_panel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

namespace {

constexpr int InnerBevelOffset = 4; // outer bevel 1 + border 3
constexpr int PictureOffset = 5;    // inner bevel 1 more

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
                             const QString& imageName, const QPoint& place, QWidget* parent)
    : QFrame(parent), m_image(new TPreviewImage(picture, this))
{
    setObjectName(panelName);
    m_image->setObjectName(imageName);
    m_image->move(PictureOffset, PictureOffset);
    setGeometry(QRect(place, picture.size() + QSize(2 * PictureOffset, 2 * PictureOffset)));
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setAutoFillBackground(true);
    SetMarked(false);
}

void TPreviewPanel::SetMarked(bool marked)
{
    m_marked = marked;
    setFrameShadow(marked ? QFrame::Sunken : QFrame::Raised);
    setBackgroundRole(marked ? QPalette::Light : QPalette::Button);
    update();
}

void TPreviewPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner =
        rect().adjusted(InnerBevelOffset, InnerBevelOffset, -InnerBevelOffset, -InnerBevelOffset);
    qDrawShadePanel(&painter, inner, palette(), false, 1);
}

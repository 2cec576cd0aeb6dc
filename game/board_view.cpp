// The board image on the main window.
#include "game/board_view.h"

#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(QSize imageSize, QWidget* parent)
    : QWidget(parent), m_image(imageSize, QImage::Format_RGB32)
{
    m_image.fill(Qt::black);
    setFixedSize(imageSize);
    // The image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    emit Pressed(position.x(), position.y());
}

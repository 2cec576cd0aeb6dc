// The board image on the main window.
#include "app/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "board/placement.h"
#include "presentation/board_drawing.h"

TBoardView::TBoardView(QWidget* parent) : QWidget(parent), m_image(NewBoardImage(ScreenScale()))
{
    m_image.fill(Qt::black);
    setFixedSize(BoardImageWidth, BoardImageHeight);
    // The image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TBoardView::MatchScreenDensity()
{
    const int scale = ScreenScale();
    if (qRound(m_image.devicePixelRatio()) == scale) {
        return false;
    }
    m_image = NewBoardImage(scale);
    return true;
}

int TBoardView::ScreenScale() const
{
    // Pictures exist at scale 1 and 2; fractional scales take the nearer one.
    return devicePixelRatioF() >= 1.5 ? 2 : 1;
}

void TBoardView::paintEvent(QPaintEvent* event)
{
    if (MatchScreenDensity()) {
        emit DensityChanged();
    }
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // Drawn at its logical size whatever its density.
    painter.drawImage(QPoint(0, 0), m_image);
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    // The pixel the press lies in: rounding would move every hit area by half
    // a pixel on fractional screen scales.
    const QPointF position = event->position();
    emit Pressed(qFloor(position.x()), qFloor(position.y()));
}

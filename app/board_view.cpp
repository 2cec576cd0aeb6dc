// The board image on the main window.
#include "app/board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/placement.h"
#include "presentation/board_drawing.h"

namespace {

constexpr int CursorPen = 3;
const QColor CursorColour(255, 160, 0);

} // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent), m_image(NewBoardImage(ImageScale()))
{
    m_image.fill(Qt::black);
    setMinimumSize(BoardImageWidth / 4, BoardImageHeight / 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TBoardView::sizeHint() const
{
    return {BoardImageWidth, BoardImageHeight};
}

bool TBoardView::MatchScreenDensity()
{
    const int scale = ImageScale();
    if (qRound(m_image.devicePixelRatio()) == scale) {
        return false;
    }
    m_image = NewBoardImage(scale);
    return true;
}

int TBoardView::ImageScale() const
{
    // Pictures exist at scale 1 and 2; scales in between take the nearer one.
    return Fit().Scale * devicePixelRatioF() >= 1.5 ? 2 : 1;
}

void TBoardView::SetPattern(const QImage& cell)
{
    m_pattern = cell;
}

void TBoardView::SetCursorRect(std::optional<QRect> boardRect)
{
    if (boardRect != m_cursor) {
        m_cursor = boardRect;
        update();
    }
}

bool TBoardView::IsUnscaled() const
{
    return size() == QSize(BoardImageWidth, BoardImageHeight);
}

void TBoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (MatchScreenDensity()) {
        emit ScaleChanged();
    }
}

void TBoardView::BuildFrame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device(qCeil(width() * ratio), qCeil(height() * ratio));
    if (m_frame.size() != device) {
        m_frame = QImage(device, QImage::Format_RGB32);
    } else if (m_frameImageKey == m_image.cacheKey() && m_framePatternKey == m_pattern.cacheKey()) {
        return;
    }
    const TBoardFit fit = Fit();
    const double deviceScale = fit.Scale * ratio;
    QPainter painter(&m_frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The pattern continues the board's own, scaled alike and in step with it.
    if (!m_pattern.isNull()) {
        QImage cell = m_pattern;
        cell.setDevicePixelRatio(1);
        QBrush brush(cell);
        QTransform transform;
        transform.translate(fit.Origin.x() * ratio, fit.Origin.y() * ratio);
        transform.scale(deviceScale / m_pattern.devicePixelRatio(),
                        deviceScale / m_pattern.devicePixelRatio());
        brush.setTransform(transform);
        painter.fillRect(m_frame.rect(), brush);
    } else {
        m_frame.fill(Qt::black);
    }
    const QRectF board = fit.BoardRect();
    painter.drawImage(QRectF(board.topLeft() * ratio, board.size() * ratio), m_image,
                      QRectF(m_image.rect()));
    painter.end();
    m_frame.setDevicePixelRatio(ratio);
    m_frameImageKey = m_image.cacheKey();
    m_framePatternKey = m_pattern.cacheKey();
}

void TBoardView::paintEvent(QPaintEvent* event)
{
    if (MatchScreenDensity()) {
        emit DensityChanged();
    }
    QPainter painter(this);
    painter.setClipRect(event->rect());
    if (IsUnscaled()) {
        // Drawn at its logical size whatever its density.
        painter.drawImage(QPoint(0, 0), m_image);
    } else {
        BuildFrame();
        painter.drawImage(QPoint(0, 0), m_frame);
    }
    if (m_cursor) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(CursorColour, CursorPen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(Fit().ToView(QRectF(*m_cursor)), 4, 4);
    }
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = Fit().ToBoard(event->position());
    emit Pressed(position.x(), position.y());
}

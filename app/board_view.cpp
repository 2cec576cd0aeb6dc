// The board image on the main window.
#include "app/board_view.h"

#include <cstring>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "board/placement.h"
#include "presentation/board_drawing.h"

namespace {

// What screen readers see of the board: a picture named "Board" whose value
// and description are the tile in the keyboard's cursor.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TBoardView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return static_cast<const TBoardView*>(widget())->CursorAnnouncement();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TBoardView::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TBoardAccessible(static_cast<TBoardView*>(object));
    }
    return nullptr;
}

constexpr int CursorPen = 3;
// Smooth scaling reads neighbouring pixels: a changed pixel changes a little
// more of the scaled picture than its own square.
constexpr int ScalingMargin = 3;
const QColor CursorColour(255, 160, 0);

// The pixels in which two images of the same size and format differ; empty
// when they are alike.
QRect ChangedRect(const QImage& before, const QImage& after)
{
    QRect changed;
    const auto bytes = std::size_t(after.bytesPerLine());
    for (int row = 0; row < after.height(); ++row) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(row));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(row));
        if (std::memcmp(old, now, bytes) == 0) {
            continue;
        }
        int left = 0;
        while (old[left] == now[left]) {
            ++left;
        }
        int right = after.width() - 1;
        while (old[right] == now[right]) {
            --right;
        }
        changed |= QRect(left, row, right - left + 1, 1);
    }
    return changed;
}

} // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent), m_image(NewBoardImage(ImageScale()))
{
    m_image.fill(Qt::black);
    setMinimumSize(BoardImageWidth / 4, BoardImageHeight / 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(tr("Board"));
}

void TBoardView::SetCursorAnnouncement(const QString& text)
{
    if (text == m_cursorAnnouncement) {
        return;
    }
    m_cursorAnnouncement = text;
    // Sends the description's change itself.
    setAccessibleDescription(text);
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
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
    // Pictures exist at scale 1 and 2; any scale above 1 scales the sharp
    // ones down rather than the plain ones up.
    return Fit().Scale * devicePixelRatioF() > 1.0 ? 2 : 1;
}

void TBoardView::SetPattern(const QImage& cell)
{
    // The same pattern again keeps the frame around the board as it is.
    if (cell != m_pattern || cell.devicePixelRatio() != m_pattern.devicePixelRatio()) {
        m_pattern = cell;
    }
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

void TBoardView::PaintPattern(QPainter& painter, const TBoardFit& fit, qreal ratio) const
{
    if (m_pattern.isNull()) {
        painter.fillRect(m_frame.rect(), Qt::black);
        return;
    }
    // The pattern continues the board's own, scaled alike and in step with it.
    QImage cell = m_pattern;
    cell.setDevicePixelRatio(1);
    QBrush brush(cell);
    const double cellScale = fit.Scale * ratio / m_pattern.devicePixelRatio();
    QTransform transform;
    transform.translate(fit.Origin.x() * ratio, fit.Origin.y() * ratio);
    transform.scale(cellScale, cellScale);
    brush.setTransform(transform);
    painter.fillRect(m_frame.rect(), brush);
}

void TBoardView::BuildFrame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device(qCeil(width() * ratio), qCeil(height() * ratio));
    const bool newSize = m_frame.size() != device;
    const bool newPattern = m_framePatternKey != m_pattern.cacheKey();
    if (newSize) {
        m_frame = QImage(device, QImage::Format_RGB32);
    } else if (m_frameImageKey == m_image.cacheKey() && !newPattern) {
        return;
    }
    m_frame.setDevicePixelRatio(1);
    const TBoardFit fit = Fit();
    const QRectF board = fit.BoardRect();
    QPainter painter(&m_frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The board covers its own rectangle, so a new board alone leaves the
    // pattern around it as it is; and of the board, only what changed is
    // scaled again, so that it matches the whole scaled at once.
    const QRectF boardInFrame(board.topLeft() * ratio, board.size() * ratio);
    const double imageToDevice = fit.Scale * ratio / m_image.devicePixelRatio();
    QRectF target = boardInFrame;
    if (newSize || newPattern || m_lastImage.size() != m_image.size() ||
        m_lastImage.format() != m_image.format()) {
        PaintPattern(painter, fit, ratio);
    } else {
        target = ChangedRows(boardInFrame, imageToDevice);
    }
    if (!target.isEmpty()) {
        PaintBoard(painter, boardInFrame, imageToDevice, target);
    }
    painter.end();
    m_frame.setDevicePixelRatio(ratio);
    m_frameImageKey = m_image.cacheKey();
    // Shares the pixels until the next drawing onto the image copies them.
    m_lastImage = m_image;
    m_framePatternKey = m_pattern.cacheKey();
}

QRectF TBoardView::ChangedRows(const QRectF& boardInFrame, double imageToDevice) const
{
    const QRect changed = ChangedRect(m_lastImage, m_image);
    if (changed.isEmpty()) {
        return {};
    }
    const QRectF inFrame(boardInFrame.topLeft() + QPointF(changed.topLeft()) * imageToDevice,
                         QSizeF(changed.size()) * imageToDevice);
    // Whole rows of the board: along a row each pixel's source steps on
    // from the row's first, so rows begun elsewhere would round otherwise.
    const QRect rows = inFrame.toAlignedRect().adjusted(0, -ScalingMargin, 0, ScalingMargin);
    return QRectF(boardInFrame.left(), rows.top(), boardInFrame.width(), rows.height())
        .intersected(boardInFrame);
}

void TBoardView::PaintBoard(QPainter& painter, const QRectF& boardInFrame, double imageToDevice,
                            const QRectF& target) const
{
    QImage pixels = m_image;
    pixels.setDevicePixelRatio(1);
    QBrush brush(pixels);
    QTransform transform;
    transform.translate(boardInFrame.x(), boardInFrame.y());
    transform.scale(imageToDevice, imageToDevice);
    brush.setTransform(transform);
    painter.fillRect(target, brush);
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

void TBoardView::SetToolTipSource(std::function<QString(QPoint)> source)
{
    m_toolTipSource = std::move(source);
}

QString TBoardView::ToolTipTextAt(QPointF viewPoint) const
{
    return m_toolTipSource ? m_toolTipSource(Fit().ToBoard(viewPoint)) : QString();
}

bool TBoardView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipTextAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void TBoardView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = Fit().ToBoard(event->position());
    emit Pressed(position.x(), position.y());
}

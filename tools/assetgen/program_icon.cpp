// The program icon, drawn from the glyph outline at each size so that small
// sizes keep a crisp, proportionally thicker outline.
#include "program_icon.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

QImage DrawProgramIcon(int size, const QFont& font)
{
    QFont big = font;
    big.setStyleStrategy(QFont::PreferAntialias);
    big.setPixelSize(200);
    QPainterPath glyph;
    glyph.addText(0, 0, big, QString::fromUtf8("す"));
    // Small icons get a relatively wider outline so it stays visible.
    const double outline = std::max(1.3, size / 16.0);
    const QRectF ink = glyph.boundingRect();
    const double room = size - 2.0 * outline - std::max(0.0, size / 32.0);
    const double k = room / std::max(ink.width(), ink.height());
    QTransform fit;
    fit.translate(size / 2.0, size / 2.0);
    fit.scale(k, k);
    fit.translate(-ink.center().x(), -ink.center().y());
    const QPainterPath placed = fit.map(glyph);

    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor(110, 20, 150), 2.0 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(110, 20, 150));
    painter.drawPath(placed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 20, 30));
    painter.drawPath(placed);
    return icon;
}

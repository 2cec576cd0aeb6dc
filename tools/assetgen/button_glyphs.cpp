// The four dialog button glyphs.
#include "button_glyphs.h"

#include <QPainter>

#include "gen_util.h"
#include "icon_shapes.h"

namespace {

void DrawGlyph(QPainter& p, int glyph, const QFont& font)
{
    switch (glyph) {
    case 0:
        DrawTick(p);
        break;
    case 1:
        DrawCross(p);
        DrawExclamation(p, font, QRectF(12.3, 3, 2.6, 11));
        break;
    case 2:
        DrawPage(p, QRectF(1.5, 1.5, 9, 13));
        DrawRedArrow(p, QPointF(5, 9), QPointF(15.5, 9));
        break;
    default:
        DrawPage(p, QRectF(1.5, 0.5, 8, 9));
        DrawFloppy(p, QRectF(6.5, 8.5, 8, 7));
        DrawRedArrow(p, QPointF(10.5, 0.8), QPointF(10.5, 9));
        break;
    }
}

} // namespace

QImage DrawButtonGlyph(int glyph, int scale, const QFont& font)
{
    QImage normal = NewCanvas(16, 16, scale);
    {
        QPainter painter(&normal);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawGlyph(painter, glyph, font);
    }
    QImage greyed = Greyed(normal);
    QImage both(32 * scale, 16 * scale, QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    normal.setDevicePixelRatio(1.0);
    greyed.setDevicePixelRatio(1.0);
    QPainter painter(&both);
    painter.drawImage(0, 0, normal);
    painter.drawImage(16 * scale, 0, greyed);
    return both;
}

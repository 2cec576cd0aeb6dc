// The vector drawings of the action icons and button glyphs.
#include "icon_shapes.h"

#include <cmath>

#include <QPainterPath>

namespace {

constexpr double Pi = 3.141592653589793;
const QColor Outline(40, 40, 40);
const QColor Red(214, 24, 24);

QPen Pen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF Star(QPointF centre, double outer, double inner, int points, double turn)
{
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + Pi * i / points;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

} // namespace

void DrawDitheredDisc(QPainter& p, QPointF centre, double radius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawPath(disc);
    p.setClipPath(disc);
    p.setBrush(QColor(255, 255, 150));
    for (int y = 0; y < 16; ++y) {
        for (int x = y % 2; x < 16; x += 2) {
            p.drawRect(QRectF(x, y, 1, 1));
        }
    }
    p.restore();
    p.setPen(Pen(QColor(190, 140, 0), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 0.4, radius - 0.4);
}

void DrawQuestionMark(QPainter& p, const QFont& font, QRectF box, QColor colour)
{
    QFont bold = font;
    bold.setStyleStrategy(QFont::PreferAntialias);
    bold.setWeight(QFont::Black);
    bold.setPixelSize(100);
    QPainterPath mark;
    mark.addText(0, 0, bold, QStringLiteral("?"));
    const QRectF ink = mark.boundingRect();
    const double k = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(k, k);
    fit.translate(-ink.center().x(), -ink.center().y());
    p.setPen(Pen(colour.darker(150), 0.6));
    p.setBrush(colour);
    p.drawPath(fit.map(mark));
}

void DrawCog(QPainter& p, QPointF centre, double radius, int teeth)
{
    QPolygonF rim;
    for (int i = 0; i < teeth * 4; ++i) {
        const double r = (i % 4 < 2) ? radius : radius * 0.72;
        const double a = 2 * Pi * (i + 0.5) / (teeth * 4);
        rim << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath cog;
    cog.addPolygon(rim);
    cog.closeSubpath();
    cog.addEllipse(centre, radius * 0.3, radius * 0.3);
    p.setPen(Pen(QColor(30, 30, 30), 0.7));
    p.setBrush(QColor(96, 96, 100));
    p.drawPath(cog);
}

void DrawDoor(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 80));
    p.drawRect(QRectF(5, 1.5, 8, 13.5));
    p.setPen(Pen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 1.5, 8, 13.5));
    const QPolygonF leaf{QPointF(5, 1.5), QPointF(1.5, 3.5), QPointF(1.5, 15.5), QPointF(5, 15)};
    p.setPen(Pen(Qt::black, 0.8));
    p.setBrush(QColor(140, 16, 16));
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(2.6, 9.5), 0.7, 0.7);
}

void DrawCardAndMouse(QPainter& p)
{
    p.setPen(Pen(QColor(90, 90, 90), 0.6));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0.5, 1.5, 11, 9), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 30));
    p.drawRect(QRectF(1.8, 2.8, 3.2, 3.2));
    p.setBrush(QColor(255, 230, 0));
    p.drawRect(QRectF(7, 2.6, 1.3, 4));
    p.drawRect(QRectF(5.65, 3.95, 4, 1.3));
    p.setBrush(QColor(40, 90, 255));
    p.drawPolygon(QPolygonF{QPointF(2, 9.5), QPointF(4, 6.6), QPointF(6, 9.5)});
    p.setPen(Pen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(12, 9));
    cable.cubicTo(QPointF(12, 6), QPointF(15, 6), QPointF(14.5, 2));
    p.drawPath(cable);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(9, 8.5, 6, 7), 3, 3);
    p.drawLine(QPointF(12, 8.8), QPointF(12, 11.3));
}

void DrawUndoArrow(QPainter& p)
{
    const QPointF centre(8.5, 9);
    const double radius = 5;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -140);
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -140, 265);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(0, 40, 150), 3.4));
    p.drawPath(arc);
    p.setPen(Pen(QColor(40, 110, 255), 1.8));
    p.drawPath(arc);
    const QPointF tip(1.2, 8.2);
    const QPolygonF head{tip, QPointF(2.2, 2.2), QPointF(7.6, 4.6)};
    p.setPen(Pen(QColor(0, 40, 150), 0.8));
    p.setBrush(QColor(40, 110, 255));
    p.drawPolygon(head);
}

void DrawSun(QPainter& p)
{
    p.setPen(Pen(QColor(200, 110, 0), 0.6));
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(Star(QPointF(8, 8), 7.6, 4.2, 8, 0));
    p.setBrush(QColor(255, 240, 40));
    p.drawEllipse(QPointF(8, 8), 4, 4);
}

void DrawBook(QPainter& p, QRectF box)
{
    const double midX = box.center().x();
    const QPolygonF left{QPointF(box.left(), box.top() + 1), QPointF(midX, box.top() + 2),
                         QPointF(midX, box.bottom()), QPointF(box.left(), box.bottom() - 1)};
    const QPolygonF right{QPointF(box.right(), box.top() + 1), QPointF(midX, box.top() + 2),
                          QPointF(midX, box.bottom()), QPointF(box.right(), box.bottom() - 1)};
    p.setPen(Pen(QColor(20, 20, 90), 0.7));
    p.setBrush(Qt::white);
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.setPen(Pen(QColor(120, 120, 160), 0.5));
    for (double y = box.top() + 3; y < box.bottom() - 1; y += 1.5) {
        p.drawLine(QPointF(box.left() + 1, y - 0.5), QPointF(midX - 1, y));
        p.drawLine(QPointF(midX + 1, y), QPointF(box.right() - 1, y - 0.5));
    }
}

void DrawTelephone(QPainter& p)
{
    p.setPen(Pen(QColor(220, 120, 0), 0.5));
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(Star(QPointF(8, 8), 7.9, 5.2, 12, 0.1));
    p.setPen(Pen(QColor(90, 0, 0), 0.7));
    p.setBrush(QColor(220, 20, 20));
    QPainterPath body;
    body.moveTo(4, 13);
    body.lineTo(5.5, 8);
    body.lineTo(10.5, 8);
    body.lineTo(12, 13);
    body.closeSubpath();
    p.drawPath(body);
    QPainterPath handset;
    handset.moveTo(2.5, 7.5);
    handset.cubicTo(QPointF(3, 2.5), QPointF(13, 2.5), QPointF(13.5, 7.5));
    handset.lineTo(11, 7.5);
    handset.cubicTo(QPointF(10.5, 5.5), QPointF(5.5, 5.5), QPointF(5, 7.5));
    handset.closeSubpath();
    p.drawPath(handset);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 10.6), 1.5, 1.5);
}

void DrawNotepadAndHand(QPainter& p)
{
    p.setPen(Pen(QColor(60, 60, 60), 0.7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 10, 12.5));
    p.setPen(Pen(QColor(0, 190, 220), 0.6));
    for (double y = 6; y < 15; y += 2) {
        p.drawLine(QPointF(2.5, y), QPointF(10.5, y));
    }
    p.setPen(Pen(QColor(30, 30, 30), 0.7));
    p.setBrush(Qt::NoBrush);
    for (double x = 3; x < 11; x += 2) {
        p.drawEllipse(QRectF(x - 0.6, 1.2, 1.2, 2.4));
    }
    p.setPen(Pen(QColor(60, 40, 0), 0.5));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(
        QPolygonF{QPointF(6, 11), QPointF(13.5, 3.5), QPointF(15, 5), QPointF(7.5, 12.5)});
    p.setBrush(QColor(60, 40, 20));
    p.drawPolygon(QPolygonF{QPointF(6, 11), QPointF(7.5, 12.5), QPointF(5.4, 13.1)});
    p.setPen(Pen(QColor(140, 80, 40), 0.6));
    p.setBrush(QColor(255, 205, 160));
    p.drawRoundedRect(QRectF(8.5, 9, 6.5, 6), 2.5, 2.5);
}

void DrawPageStack(QPainter& p)
{
    p.setPen(Pen(QColor(60, 60, 60), 0.7));
    p.setBrush(Qt::white);
    for (int i = 2; i >= 0; --i) {
        p.drawRect(QRectF(2 + 2 * i, 1 + 2 * i, 9, 10));
    }
}

void DrawLightBulb(QPainter& p)
{
    p.setPen(Pen(QColor(150, 110, 0), 0.7));
    p.setBrush(QColor(255, 240, 90));
    p.drawEllipse(QPointF(8, 6), 4.8, 4.8);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
    p.setPen(Pen(QColor(255, 255, 255), 0.8));
    p.drawArc(QRectF(5, 3, 4, 4), 90 * 16, 90 * 16);
}

void DrawProhibition(QPainter& p, QRectF box)
{
    const double w = box.width() * 0.14;
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(210, 0, 0), w));
    const QRectF ring = box.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.drawEllipse(ring);
    const double d = ring.width() / 2 * std::sqrt(0.5);
    p.drawLine(ring.center() + QPointF(-d, -d), ring.center() + QPointF(d, d));
}

void DrawExclamation(QPainter& p, const QFont& /*font*/, QRectF box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double w = box.width();
    QPolygonF bar{QPointF(box.left(), box.top()), QPointF(box.right(), box.top()),
                  QPointF(box.center().x() + w * 0.2, box.bottom() - w * 1.3),
                  QPointF(box.center().x() - w * 0.2, box.bottom() - w * 1.3)};
    p.drawPolygon(bar);
    p.drawEllipse(QPointF(box.center().x(), box.bottom() - w * 0.45), w * 0.45, w * 0.45);
}

void DrawDocumentAndPen(QPainter& p)
{
    DrawPage(p, QRectF(2, 1.5, 9, 13));
    p.setPen(Pen(QColor(30, 30, 30), 1.6));
    p.drawLine(QPointF(7, 12), QPointF(14, 4));
}

void DrawPointingHand(QPainter& p)
{
    p.setPen(Pen(QColor(120, 70, 30), 0.7));
    p.setBrush(QColor(255, 210, 170));
    p.drawRoundedRect(QRectF(4, 7, 8, 7), 2, 2);
    p.drawRoundedRect(QRectF(5.5, 1.5, 2.5, 7), 1.2, 1.2);
}

void DrawTick(QPainter& p)
{
    const QPolygonF tick{QPointF(1.5, 8.5), QPointF(4, 6.5),  QPointF(6.5, 10),
                         QPointF(13, 2),    QPointF(15, 3.5), QPointF(6.6, 14.5)};
    p.setPen(Pen(QColor(110, 0, 0), 0.8));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(tick);
}

void DrawCross(QPainter& p)
{
    p.setPen(Pen(QColor(110, 0, 0), 3.6));
    p.drawLine(QPointF(2.5, 3), QPointF(11, 13));
    p.drawLine(QPointF(11, 3), QPointF(2.5, 13));
    p.setPen(Pen(QColor(230, 30, 30), 2.2));
    p.drawLine(QPointF(2.5, 3), QPointF(11, 13));
    p.drawLine(QPointF(11, 3), QPointF(2.5, 13));
}

void DrawPage(QPainter& p, QRectF box)
{
    const double fold = box.width() * 0.3;
    const QPolygonF page{box.topLeft(), QPointF(box.right() - fold, box.top()),
                         QPointF(box.right(), box.top() + fold), box.bottomRight(),
                         box.bottomLeft()};
    p.setPen(Pen(QColor(60, 60, 60), 0.7));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.setPen(Pen(QColor(150, 150, 150), 0.5));
    for (double y = box.top() + fold + 1.5; y < box.bottom() - 1; y += 1.6) {
        p.drawLine(QPointF(box.left() + 1.5, y), QPointF(box.right() - 1.5, y));
    }
}

void DrawRedArrow(QPainter& p, QPointF from, QPointF to)
{
    const QLineF shaft(from, to);
    const QPointF unit = (to - from) / shaft.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * 3.2;
    p.setPen(Pen(QColor(120, 0, 0), 3.2));
    p.drawLine(from, base);
    p.setPen(Pen(QColor(230, 30, 30), 1.8));
    p.drawLine(from, base);
    p.setPen(Pen(QColor(120, 0, 0), 0.6));
    p.setBrush(QColor(230, 30, 30));
    p.drawPolygon(QPolygonF{to, base + normal * 3.2, base - normal * 3.2});
}

void DrawFloppy(QPainter& p, QRectF box)
{
    p.setPen(Pen(QColor(20, 20, 60), 0.7));
    p.setBrush(QColor(50, 60, 140));
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(
        QRectF(box.left() + box.width() * 0.25, box.top(), box.width() * 0.5, box.height() * 0.35));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box.left() + 1, box.top() + box.height() * 0.55, box.width() - 2,
                      box.height() * 0.45 - 0.5));
}

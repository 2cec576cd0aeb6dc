// The action icon strip. Each entry is a drawing, or the greyed copy of the
// entry before it; which is which is the table below.
#include "action_icons.h"

#include <array>
#include <functional>

#include <QPainter>

#include "gen_util.h"
#include "icon_outline.h"
#include "icon_shapes.h"

namespace {

constexpr int IconSize = 16;
constexpr int IconCount = 27;

using TDrawing = std::function<void(QPainter&, const QFont&)>;

struct TEntry {
    TDrawing Draw; // empty: the greyed copy of the entry before
    bool GreyedOnly = false;
};

void Hint(QPainter& p, const QFont& font)
{
    DrawDitheredDisc(p, QPointF(8, 8), 7.5);
    DrawQuestionMark(p, font, QRectF(4.5, 2.5, 7, 11), QColor(220, 0, 0));
}

void Help(QPainter& p, const QFont& font)
{
    DrawBook(p, QRectF(0.5, 8, 15, 7.5));
    DrawDitheredDisc(p, QPointF(8, 5), 4.8);
    DrawQuestionMark(p, font, QRectF(5.7, 1.5, 4.6, 7), QColor(220, 0, 0));
}

void Shuffle(QPainter& p, const QFont&)
{
    DrawCog(p, QPointF(5.5, 5.5), 5.2, 8);
    DrawCog(p, QPointF(11.3, 11.3), 4.4, 7);
}

void ProhibitedExclamation(QPainter& p, const QFont& font)
{
    DrawExclamation(p, font, QRectF(6.5, 2.5, 3, 11));
    DrawProhibition(p, QRectF(0.5, 0.5, 15, 15));
}

const std::array<TEntry, IconCount>& Entries()
{
    static const std::array<TEntry, IconCount> entries{{
        {Hint},
        {},
        {Shuffle},
        {},
        {[](QPainter& p, const QFont&) { DrawPageStack(p); }, true},
        {[](QPainter& p, const QFont&) { DrawLightBulb(p); }},
        {},
        {ProhibitedExclamation},
        {},
        {[](QPainter& p, const QFont&) { DrawDoor(p); }},
        {},
        {[](QPainter& p, const QFont&) { DrawCardAndMouse(p); }},
        {},
        {[](QPainter& p, const QFont&) { DrawDocumentAndPen(p); }, true},
        {[](QPainter& p, const QFont&) { DrawPointingHand(p); }, true},
        {[](QPainter& p, const QFont&) { DrawUndoArrow(p); }},
        {},
        {[](QPainter& p, const QFont&) { DrawProhibition(p, QRectF(0.5, 0.5, 15, 15)); }},
        {},
        {[](QPainter& p, const QFont&) { DrawSun(p); }},
        {},
        {Help},
        {},
        {[](QPainter& p, const QFont&) { DrawTelephone(p); }},
        {},
        {[](QPainter& p, const QFont&) { DrawNotepadAndHand(p); }},
        {},
    }};
    return entries;
}

// Drawn a point smaller about the centre, leaving room for the outline.
QImage DrawEntry(const TDrawing& draw, int scale, const QFont& font)
{
    QImage icon = NewCanvas(IconSize, IconSize, scale);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double Centre = IconSize / 2.0;
    painter.translate(Centre, Centre);
    painter.scale(double(IconSize - 2) / IconSize, double(IconSize - 2) / IconSize);
    painter.translate(-Centre, -Centre);
    draw(painter, font);
    painter.end();
    return Outlined(icon, scale);
}

} // namespace

QImage DrawActionIcons(int scale, const QFont& font)
{
    QImage strip(IconCount * IconSize * scale, IconSize * scale, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QImage previous;
    for (int i = 0; i < IconCount; ++i) {
        const TEntry& entry = Entries()[std::size_t(i)];
        QImage icon = entry.Draw ? DrawEntry(entry.Draw, scale, font) : Greyed(previous);
        previous = icon;
        if (entry.GreyedOnly) {
            icon = Greyed(icon);
        }
        icon.setDevicePixelRatio(1.0);
        painter.drawImage(i * IconSize * scale, 0, icon);
    }
    painter.end();
    return strip;
}

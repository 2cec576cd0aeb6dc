// Small vector drawings the action icons and button glyphs are made of. Every
// routine draws into a 16 x 16 logical square with an antialiasing painter.
#pragma once

#include <QFont>
#include <QPainter>

void DrawDitheredDisc(QPainter& p, QPointF centre, double radius);
void DrawQuestionMark(QPainter& p, const QFont& font, QRectF box, QColor colour);
void DrawCog(QPainter& p, QPointF centre, double radius, int teeth);
void DrawDoor(QPainter& p);
void DrawCardAndMouse(QPainter& p);
void DrawUndoArrow(QPainter& p);
void DrawSun(QPainter& p);
void DrawBook(QPainter& p, QRectF box);
void DrawTelephone(QPainter& p);
void DrawNotepadAndHand(QPainter& p);
void DrawPageStack(QPainter& p);
void DrawLightBulb(QPainter& p);
void DrawProhibition(QPainter& p, QRectF box);
void DrawExclamation(QPainter& p, const QFont& font, QRectF box);
void DrawDocumentAndPen(QPainter& p);
void DrawPointingHand(QPainter& p);
void DrawTick(QPainter& p);
void DrawCross(QPainter& p);
void DrawPage(QPainter& p, QRectF box);
void DrawRedArrow(QPainter& p, QPointF from, QPointF to);
void DrawFloppy(QPainter& p, QRectF box);

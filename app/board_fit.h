// Where the board lies in a view of any size: the largest scale at which the
// whole board fits, keeping its proportions, centred. Presses map back to
// board pixels through it, drawing maps forwards.
#pragma once

#include <cmath>

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "board/placement.h"

struct TBoardFit {
    double Scale = 1.0;
    QPointF Origin;

    static TBoardFit For(QSize area)
    {
        if (area.width() <= 0 || area.height() <= 0) {
            return {};
        }
        const double scale = std::min(double(area.width()) / BoardImageWidth,
                                      double(area.height()) / BoardImageHeight);
        return {scale, QPointF((area.width() - BoardImageWidth * scale) / 2,
                               (area.height() - BoardImageHeight * scale) / 2)};
    }

    // The board pixel under a view point; floor, so that every view pixel of
    // a board pixel maps to it also on fractional scales and left of the board.
    QPoint ToBoard(QPointF viewPoint) const
    {
        const QPointF board = (viewPoint - Origin) / Scale;
        return {int(std::floor(board.x())), int(std::floor(board.y()))};
    }

    QPointF ToView(QPointF boardPoint) const { return Origin + boardPoint * Scale; }
    QRectF ToView(const QRectF& boardRect) const
    {
        return {ToView(boardRect.topLeft()), boardRect.size() * Scale};
    }
    QRectF BoardRect() const { return ToView(QRectF(0, 0, BoardImageWidth, BoardImageHeight)); }
};

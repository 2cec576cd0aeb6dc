// The board image on the main window: shows the painted board, scaled to fit
// the view and centred on the background pattern, and reports presses on it
// in board pixels. It never decides what a press means.
#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "app/board_fit.h"

class QPainter;

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    // The surface all board drawing goes onto, 656 x 494 logical pixels at
    // scale 1 or 2; call update() after painting.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Makes the image twice as dense when the board is shown larger than its
    // own size (view scale times screen scale above 1), and back, so the
    // board is drawn from the sharp pictures. True when it changed; the image then needs painting.
    bool MatchScreenDensity();
    // 1 or 2: the density the image needs at the view's size on its screen.
    int ImageScale() const;

    TBoardFit Fit() const { return TBoardFit::For(size()); }
    // The pattern around the board: one cell, at the image's scale.
    void SetPattern(const QImage& cell);
    // Outlines this rectangle of board pixels (the keyboard's cursor), or nothing.
    void SetCursorRect(std::optional<QRect> boardRect);
    // What screen readers say of the tile in the keyboard's cursor ("ぬ nu,
    // free"), empty for none: the board's accessible value and description,
    // announced when it changes.
    void SetCursorAnnouncement(const QString& text);
    const QString& CursorAnnouncement() const { return m_cursorAnnouncement; }

    // What a resting pointer shows: the source maps a point of the board
    // image to the tooltip's text, empty for none.
    void SetToolTipSource(std::function<QString(QPoint)> source);
    // The tooltip's text at a point of the view.
    QString ToolTipTextAt(QPointF viewPoint) const;

    QSize sizeHint() const override;

signals:
    // Any mouse button, as the board reacts to every press. The second click
    // of a double click comes as a double-click event, which QWidget passes
    // on as a press, so a double click is two presses.
    void Pressed(int x, int y);
    // The window moved to a screen of another density; the image is blank
    // until the board is painted again.
    void DensityChanged();
    // A new size needs the image at another density; it is blank until painted.
    void ScaleChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsUnscaled() const;
    void BuildFrame();
    void PaintPattern(QPainter& painter, const TBoardFit& fit, qreal ratio) const;
    // The whole rows of the frame's board that hold a pixel changed since
    // the last frame; empty when none changed.
    QRectF ChangedRows(const QRectF& boardInFrame, double imageToDevice) const;
    // Scales the board picture into target, a part of the board in the frame.
    void PaintBoard(QPainter& painter, const QRectF& boardInFrame, double imageToDevice,
                    const QRectF& target) const;

    QImage m_image;
    QImage m_pattern;
    // The whole view at device pixels: the pattern and the scaled board, built
    // again only when the image, the pattern or the size changed.
    QImage m_frame;
    // The image as the frame shows it.
    QImage m_lastImage;
    qint64 m_frameImageKey = 0;
    qint64 m_framePatternKey = 0;
    std::optional<QRect> m_cursor;
    QString m_cursorAnnouncement;
    std::function<QString(QPoint)> m_toolTipSource;
};

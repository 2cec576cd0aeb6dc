// The board image on the main window: shows the painted board and reports
// presses on it in image pixels. It never decides what a press means.
#pragma once

#include <QImage>
#include <QWidget>

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    // The surface all board drawing goes onto, 656 x 494 logical pixels at
    // the screen's density; call update() after painting.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Makes the image twice as dense on a screen scaled by 2 or more (and back),
    // so the board is drawn from the sharp pictures. True when it changed; the
    // image then needs painting.
    bool MatchScreenDensity();

signals:
    // Any mouse button, as the board reacts to every press. The second click
    // of a double click comes as a double-click event, which QWidget passes
    // on as a press, so a double click is two presses.
    void Pressed(int x, int y);
    // The window moved to a screen of another density; the image is blank
    // until the board is painted again.
    void DensityChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int ScreenScale() const;

    QImage m_image;
};

// The board image on the main window: shows the painted board and reports
// presses on it in image pixels. It never decides what a press means.
#pragma once

#include <QImage>
#include <QWidget>

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QSize imageSize, QWidget* parent = nullptr);

    // The surface all board drawing goes onto; call update() after painting.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

signals:
    // Any mouse button, as the board reacts to every press. The second click
    // of a double click comes as a double-click event, which QWidget passes
    // on as a press, so a double click is two presses.
    void Pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};

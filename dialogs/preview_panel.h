// A bevelled panel around one preview picture; clicks on the picture choose it.
#pragma once

#include <QFrame>
#include <QLabel>

class QImage;

// The picture reports a click (press and release on it) as Clicked.
class TPreviewImage : public QLabel {
    Q_OBJECT
public:
    TPreviewImage(const QImage& picture, QWidget* parent);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Sizes itself to its picture: a 1-pixel outer bevel, a 3-pixel border, a
// raised 1-pixel inner bevel. The outer bevel and the colour show the mark.
class TPreviewPanel : public QFrame {
    Q_OBJECT
public:
    TPreviewPanel(const QImage& picture, const QString& panelName, const QString& imageName,
                  const QPoint& place, QWidget* parent);

    TPreviewImage& Image() const { return *m_image; }
    bool IsMarked() const { return m_marked; }
    // Marked: lowered outer bevel on the button highlight colour; unmarked:
    // raised outer bevel on the button face colour.
    void SetMarked(bool marked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPreviewImage* m_image;
    bool m_marked = false;
};

// A bevelled panel around one preview picture; a click on the picture, or
// Space while the panel has the focus, chooses it.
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
// Screen readers see it as a radio button with the accessible name given,
// checked while it is marked.
class TPreviewPanel : public QFrame {
    Q_OBJECT
public:
    TPreviewPanel(const QImage& picture, const QString& panelName, const QString& imageName,
                  const QString& accessibleName, QWidget* parent);

    TPreviewImage& Image() const { return *m_image; }
    bool IsMarked() const { return m_marked; }
    // Marked: lowered outer bevel on the button highlight colour; unmarked:
    // raised outer bevel on the button face colour.
    void SetMarked(bool marked);

signals:
    // The picture was clicked, or Space pressed on the panel.
    void Chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TPreviewImage* m_image;
    bool m_marked = false;
};

// A group box whose title takes one line of its font and whose content keeps
// the same margins in every style, so a window laid out around it looks the
// same at the usual font as when its places were fixed, and grows with the font.
#pragma once

#include <QGroupBox>

class TTitledBox : public QGroupBox {
public:
    // The content starts below the title, at least leastTitleRoom pixels from
    // the top, and margin pixels from the other three sides.
    TTitledBox(const QString& title, int leastTitleRoom, int margin, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepMargins();

    int m_leastTitleRoom;
    int m_margin;
};

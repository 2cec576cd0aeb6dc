// The fourth status panel: a short notice (both kana of a slip, a lost
// position), widened while it shows, as far as the status bar has room, and
// given its own width back when cleared.
#pragma once

#include <chrono>

#include <QObject>
#include <QTimer>

class QLabel;

class TNoticePanel : public QObject {
public:
    // The label's width as it is now is the panel's own width.
    TNoticePanel(QLabel& label, QObject* parent);

    // Shows text until the next notice or Clear.
    void Show(const QString& text);
    // Shows text for a while, then clears the panel.
    void ShowFor(const QString& text, std::chrono::milliseconds shown);
    void Clear();
    const QTimer& Timer() const { return m_timer; }

private:
    QLabel& m_label;
    int m_ownWidth;
    QTimer m_timer;
};

// The fourth status panel and its short notices.
#include "app/notice_panel.h"

#include <algorithm>

#include <QLabel>

TNoticePanel::TNoticePanel(QLabel& label, QObject* parent)
    : QObject(parent), m_label(label), m_ownWidth(label.maximumWidth())
{
    m_timer.setObjectName(QStringLiteral("ConfusionTimer"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TNoticePanel::Clear);
}

void TNoticePanel::Show(const QString& text)
{
    m_timer.stop();
    m_label.setText(text);
    // As wide as the text where the status bar has room; where it has not,
    // the text is cut at the panels to its right rather than drawn under them.
    m_label.setMinimumWidth(m_ownWidth);
    m_label.setMaximumWidth(std::max(m_ownWidth, m_label.sizeHint().width()));
}

void TNoticePanel::ShowFor(const QString& text, std::chrono::milliseconds shown)
{
    Show(text);
    m_timer.start(shown);
}

void TNoticePanel::Clear()
{
    m_timer.stop();
    m_label.clear();
    m_label.setFixedWidth(m_ownWidth);
}

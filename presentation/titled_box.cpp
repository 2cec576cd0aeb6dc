// The group box with margins from its font.
#include "presentation/titled_box.h"

#include <algorithm>

#include <QEvent>

TTitledBox::TTitledBox(const QString& title, int leastTitleRoom, int margin, QWidget* parent)
    : QGroupBox(title, parent), m_leastTitleRoom(leastTitleRoom), m_margin(margin)
{
    KeepMargins();
}

void TTitledBox::changeEvent(QEvent* event)
{
    // Qt's group box sets its margins anew from the style on these.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        KeepMargins();
    }
}

void TTitledBox::KeepMargins()
{
    const int title = std::max(m_leastTitleRoom, fontMetrics().height() + 1);
    setContentsMargins(m_margin, title, m_margin, m_margin);
}

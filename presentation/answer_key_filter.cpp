// Keeps keys from a prompt until the player could have read it.
#include "presentation/answer_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// No one reads a prompt and answers it this soon after it takes the keyboard.
constexpr qint64 TypedAheadMs = 300;

bool IsAnswerKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Space;
}

} // namespace

TAnswerKeyFilter::TAnswerKeyFilter(const QWidget& prompt)
    : m_prompt(prompt), m_lastRelease{Qt::Key_unknown, 0}
{
    QCoreApplication::instance()->installEventFilter(this);
}

TAnswerKeyFilter::~TAnswerKeyFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TAnswerKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_prompt && event->type() == QEvent::WindowActivate && !m_active.isValid()) {
        m_active.start();
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &m_prompt) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        m_lastRelease = {key->key(), key->timestamp()};
        return false;
    }
    const bool repeated =
        key->isAutoRepeat() || m_lastRelease == std::pair{key->key(), key->timestamp()};
    // Any key typed ahead is kept back: a yes/no box also answers to its
    // buttons' letters.
    const bool typedAhead = !m_active.isValid() || m_active.elapsed() < TypedAheadMs;
    return typedAhead || (repeated && IsAnswerKey(key->key()));
}

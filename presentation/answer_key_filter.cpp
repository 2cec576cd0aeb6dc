// Keeps keys from a prompt until the player could have read it; tells the
// repeats of a held key from fresh presses.
#include "presentation/answer_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// No one reads a prompt and answers it this soon after it takes the keyboard.
constexpr qint64 TypedAheadMs = 300;

// The keys that end a text prompt, accepting or cancelling it.
bool EndsTyping(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

bool THeldKeys::Repeats(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        m_lastRelease = {event.key(), event.timestamp()};
        return false;
    }
    // Events the program makes itself carry no time; two of them are not a pair.
    return event.isAutoRepeat() ||
           (event.timestamp() != 0 && m_lastRelease == std::pair{event.key(), event.timestamp()});
}

TAnswerKeyFilter::TAnswerKeyFilter(const QWidget& prompt, TPromptInput input)
    : m_prompt(prompt), m_input(input)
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
    const bool repeated = m_held.Repeats(*key);
    return event->type() == QEvent::KeyPress && KeptBack(*key, repeated);
}

bool TAnswerKeyFilter::KeptBack(const QKeyEvent& key, bool repeated) const
{
    const bool typedAhead = !m_active.isValid() || m_active.elapsed() < TypedAheadMs;
    if (m_input == TPromptInput::Key) {
        return typedAhead || repeated;
    }
    return (typedAhead || repeated) && EndsTyping(key.key());
}

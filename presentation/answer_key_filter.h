// Keeps keys from a prompt until the player could have read it.
#pragma once

#include <utility>

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// While it lives, a prompt takes no key typed ahead, already on its way as
// the prompt took the keyboard (a press meant for the board, an Enter meant
// for the prompt before), and the keys that answer it (Return, Enter, Escape,
// Space) count only when pressed afresh, not as the repeats of a key held
// down. X repeats a held key as a release and a
// press at the same time, and Qt does not always flag that press as a repeat,
// so the pair is recognised here too.
class TAnswerKeyFilter final : public QObject {
public:
    explicit TAnswerKeyFilter(const QWidget& prompt);
    ~TAnswerKeyFilter() override;
    TAnswerKeyFilter(const TAnswerKeyFilter&) = delete;
    TAnswerKeyFilter& operator=(const TAnswerKeyFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& m_prompt;
    QElapsedTimer m_active;
    std::pair<int, quint64> m_lastRelease;
};

// Keeps keys from a prompt until the player could have read it, and tells the
// repeats of a held key from fresh presses wherever a key acts.
#pragma once

#include <utility>

#include <QElapsedTimer>
#include <QObject>

class QKeyEvent;
class QWidget;

// A held key acts once: its repeats are told from fresh presses here. Qt
// flags most repeats, but X also repeats a held key as a release and a press
// at the same time, and Qt does not always flag that press; the pair counts
// as a repeat too.
class THeldKeys {
public:
    // Notes a release; true for a press, or its shortcut override, that
    // repeats a key held down.
    bool Repeats(const QKeyEvent& event);

private:
    std::pair<int, quint64> m_lastRelease{0, 0};
};

// What answers a prompt: a key (OK, Yes/No; a yes/no box also answers to its
// buttons' letters), or typing ended by Enter (a number, a file name, a name).
enum class TPromptInput { Key, Text };

// While it lives, a prompt takes no answer typed ahead, already on its way as
// the prompt took the keyboard (a press meant for the board, an Enter meant
// for the prompt before), and no answer from the repeats of a key held down.
// A box a key answers takes no key at all in its first moments and no repeat;
// a text prompt keeps every character typed, and only Enter, Return and
// Escape wait to be pressed afresh once it has been seen.
class TAnswerKeyFilter final : public QObject {
public:
    explicit TAnswerKeyFilter(const QWidget& prompt, TPromptInput input = TPromptInput::Key);
    ~TAnswerKeyFilter() override;
    TAnswerKeyFilter(const TAnswerKeyFilter&) = delete;
    TAnswerKeyFilter& operator=(const TAnswerKeyFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeptBack(const QKeyEvent& key, bool repeated) const;

    const QWidget& m_prompt;
    const TPromptInput m_input;
    QElapsedTimer m_active;
    THeldKeys m_held;
};

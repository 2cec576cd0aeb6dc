// Keyboard play: keys to cursor moves, presses and typed romanisations.
#include "app/keyboard_play.h"

#include <QKeyEvent>

#include "game/game_control.h"

namespace {

char PlainLetter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & ~Qt::ShiftModifier) != 0 || event.key() < Qt::Key_A ||
        event.key() > Qt::Key_Z) {
        return '\0';
    }
    return static_cast<char>('a' + (event.key() - Qt::Key_A));
}

} // namespace

TKeyboardPlay::TKeyboardPlay(TGameControl& game, QObject* parent) : QObject(parent), m_game(game)
{
    m_pendingLetter.setSingleShot(true);
    m_pendingLetter.setInterval(PendingLetterMs);
    connect(&m_pendingLetter, &QTimer::timeout, this, &TKeyboardPlay::LetterTimedOut);
}

bool TKeyboardPlay::WantsKey(const QKeyEvent& event)
{
    // P has no romanisation: it stays Pause's own.
    const char letter = PlainLetter(event);
    return letter != '\0' && letter != 'p';
}

bool TKeyboardPlay::KeyPress(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        Move(TDirection::Left);
        return true;
    case Qt::Key_Right:
        Move(TDirection::Right);
        return true;
    case Qt::Key_Up:
        Move(TDirection::Up);
        return true;
    case Qt::Key_Down:
        Move(TDirection::Down);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_typing.Reset();
        // A held key presses once: its repeats would let the tile go again.
        // While paused any press resumes, as a press on the covered board does.
        if (!event.isAutoRepeat() && (m_cursor != 0 || m_game.IsPaused())) {
            m_game.PressTile(m_cursor);
        }
        return true;
    default:
        break;
    }
    if (!WantsKey(event)) {
        return false;
    }
    TypeLetter(PlainLetter(event));
    return true;
}

void TKeyboardPlay::Reset()
{
    m_typing.Reset();
    m_pendingLetter.stop();
    m_cursor = 0;
    emit CursorMoved();
}

void TKeyboardPlay::Move(TDirection direction)
{
    if (m_game.IsPaused()) {
        return;
    }
    m_typing.Reset();
    const TTileNumber next = NearestFreeTile(m_game.Board(), m_cursor, direction);
    if (next != 0) {
        m_cursor = next;
    }
    emit CursorMoved();
}

void TKeyboardPlay::TypeLetter(char letter)
{
    if (m_game.IsPaused()) {
        return;
    }
    m_pendingLetter.stop();
    if (const std::optional<int> face = m_typing.Type(letter)) {
        JumpToFace(*face);
    }
    if (!m_typing.Typed().empty()) {
        m_pendingLetter.start();
    }
}

void TKeyboardPlay::LetterTimedOut()
{
    const std::string typed = m_typing.Typed();
    if (typed == "h" || typed == "s") {
        m_typing.Reset();
        emit CommandLetter(typed.front());
    } else if (const std::optional<int> face = m_typing.Finish()) {
        JumpToFace(*face);
    }
}

void TKeyboardPlay::JumpToFace(int face)
{
    const TTileNumber next = NextFreeTileOfFace(m_game.Board(), face, m_cursor);
    if (next != 0) {
        m_cursor = next;
        emit CursorMoved();
        // Typing a romanisation the board hides is looking it up.
        m_game.RomajiLookedUp(next);
    }
}

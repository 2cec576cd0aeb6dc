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

TKeyboardPlay::TKeyboardPlay(TGameControl& game, QObject* parent) : QObject(parent), m_game(game) {}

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
        ClearTyped();
        // While paused any press resumes, as a press on the covered board does.
        if (m_cursor != 0 || m_game.IsPaused()) {
            m_game.PressTile(m_cursor);
        }
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        return EditTyped(event.key());
    default:
        break;
    }
    if (!WantsKey(event)) {
        return false;
    }
    // The learning modes ask for the sound, not the spelling: letters find
    // nothing (a spelling would lead to the answer); in Listen R says the call again.
    if (m_game.LearnMode() != TLearnMode::Plain) {
        if (PlainLetter(event) == 'r') {
            m_game.RepeatCall();
        }
        return true;
    }
    TypeLetter(PlainLetter(event));
    return true;
}

void TKeyboardPlay::Reset()
{
    ClearTyped();
    m_cursor = 0;
    emit CursorMoved();
}

void TKeyboardPlay::Move(TDirection direction)
{
    if (m_game.IsPaused()) {
        return;
    }
    ClearTyped();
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
    const std::optional<int> face = m_typing.Type(letter);
    emit TypedChanged();
    if (face) {
        JumpToFace(*face);
    }
}

// Backspace takes back one letter, Escape all; with nothing typed they are
// not the board's.
bool TKeyboardPlay::EditTyped(int key)
{
    if (m_typing.Typed().empty()) {
        return false;
    }
    if (key == Qt::Key_Backspace) {
        m_typing.Backspace();
    } else {
        m_typing.Reset();
    }
    emit TypedChanged();
    return true;
}

void TKeyboardPlay::ClearTyped()
{
    if (!m_typing.Typed().empty()) {
        m_typing.Reset();
        emit TypedChanged();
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

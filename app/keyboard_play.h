// Playing without a mouse: the arrow keys move a cursor between free tiles,
// Space or Enter presses the tile under it, typed romanisations jump to their
// tiles. The choice of tile is the game's; this only turns keys into it.
#pragma once

#include <string>

#include <QObject>

#include "board/tile.h"
#include "game/tile_cursor.h"

class QKeyEvent;
class TGameControl;

class TKeyboardPlay : public QObject {
    Q_OBJECT
public:
    TKeyboardPlay(TGameControl& game, QObject* parent);

    // True for the keys that spell romanisations: the plain letters. A letter
    // means the same however long after the one before it comes.
    static bool WantsKey(const QKeyEvent& event);
    // True when the key was for the board: a letter, an arrow, Space or
    // Enter, and Backspace or Escape while letters are typed.
    bool KeyPress(const QKeyEvent& event);

    TTileNumber Cursor() const { return m_cursor; }
    // The letters typed towards a romanisation that names no kana yet.
    const std::string& Typed() const { return m_typing.Typed(); }
    // A new deal: the cursor hides until the next key.
    void Reset();

signals:
    void CursorMoved();
    void TypedChanged();

private:
    void Move(TDirection direction);
    void TypeLetter(char letter);
    bool EditTyped(int key);
    void ClearTyped();
    void JumpToFace(int face);

    TGameControl& m_game;
    TTileNumber m_cursor = 0;
    TRomanisationTyping m_typing;
};

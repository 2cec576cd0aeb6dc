// Playing without a mouse: the arrow keys move a cursor between free tiles,
// Space or Enter presses the tile under it, typed romanisations jump to their
// tiles. The choice of tile is the game's; this only turns keys into it.
#pragma once

#include <QObject>
#include <QTimer>

#include "board/tile.h"
#include "game/tile_cursor.h"

class QKeyEvent;
class TGameControl;

class TKeyboardPlay : public QObject {
    Q_OBJECT
public:
    // After this long without a further letter, a lone H or S is its command
    // and a lone N is ん.
    static constexpr int PendingLetterMs = 700;

    TKeyboardPlay(TGameControl& game, QObject* parent);

    // True for the keys this handles itself: the plain letters, H and S too,
    // since they may begin a romanisation ("ha", "shi").
    static bool WantsKey(const QKeyEvent& event);
    // True when the key was for the board.
    bool KeyPress(const QKeyEvent& event);

    TTileNumber Cursor() const { return m_cursor; }
    // A new deal: the cursor hides until the next key.
    void Reset();

signals:
    void CursorMoved();
    // H or S alone: Hint or Shuffle.
    void CommandLetter(char letter);

private:
    void Move(TDirection direction);
    void TypeLetter(char letter);
    void LetterTimedOut();
    void JumpToFace(int face);

    TGameControl& m_game;
    TTileNumber m_cursor = 0;
    TRomanisationTyping m_typing;
    QTimer m_pendingLetter;
};

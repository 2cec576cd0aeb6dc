// The main window's commands, shared by the window and the parts that act on
// some of them (the Learn menu).
#pragma once

#include <array>

class QAction;

// The commands, in the order of the action list: the nine of the game as
// first designed, then those added since.
enum class TMainAction {
    NewGame,
    Hint,
    Shuffle,
    Exit,
    Undo,
    Properties,
    About,
    Help,
    Scores,
    Redo,
    Restart,
    PlayDeal,
    Pause,
    FullScreen,
    WinnableDeals,
    SpeakKana,
    RomajiAlways,
    RomajiSelectedTileOnly,
    RomajiNever,
    Progress,
    LearnPlain,
    LearnListen,
    RomajiUntilLearned,
    RepeatCall,
    LearnSoundPairs
};
inline constexpr int MainActionCount = 25;

// Each command's action, owned by the main window.
class TMainActions {
public:
    QAction* operator[](TMainAction action) const { return m_actions[static_cast<int>(action)]; }
    QAction*& operator[](TMainAction action) { return m_actions[static_cast<int>(action)]; }

private:
    std::array<QAction*, MainActionCount> m_actions{};
};

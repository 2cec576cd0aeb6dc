// The main window: menu, tool bars, board image and status bar around the
// running game. It wires Qt's events to TGameControl and carries out the
// game's effects; every rule lives in the game.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWindow>

#include "app/main_actions.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/game_effects.h"
#include "presentation/answer_key_filter.h"
#include "presentation/board_drawing.h"

class QAction;
class QToolButton;
class QLabel;
class QStatusBar;
class TAboutForm;
class TBoardView;
class THelpForm;
class TImageForm;
class TNameForm;
class TOptionsForm;
class TRegOptions;
class TScoresForm;
class TKeyboardPlay;
class TLearnPanel;
class TNoticePanel;

inline constexpr int StatusPanelCount = 4;
// The client area at the first start: tool bar, board at scale 1, status bar.
inline constexpr int DefaultClientWidth = 656;
inline constexpr int DefaultClientHeight = 542;

class TMainForm : public QMainWindow, public TGameEffects {
    Q_OBJECT
public:
    // Reads the settings and creates the tiles (a store error is shown once
    // the window stands, and the game goes on with what it could read).
    // Draws nothing until first shown.
    // The store holds the settings and scores for every window; it must
    // outlive the main window.
    TMainForm(const TImageForm& images, TRegOptions& store, QWidget* parent = nullptr);
    ~TMainForm() override;

    TGameControl& Game() { return m_game; }
    QAction* Action(TMainAction action) const { return m_actions[action]; }
    QLabel* StatusPanel(int index) const { return m_panels.at(index); }
    // The letters typed towards a romanisation, until they name a kana.
    QLabel* TypedPanel() const { return m_typedPanel; }
    TBoardView* BoardView() const { return m_boardView; }
    bool IsGameTimerActive() const { return m_gameTimer.isActive(); }
    const QTimer& GameTimer() const { return m_gameTimer; }
    // The other windows are made when first needed: most runs open few of
    // them, and the program starts smaller and sooner without them.
    TAboutForm* AboutForm();
    THelpForm* HelpForm();
    TOptionsForm* OptionsForm();
    TNameForm* NameForm();
    TScoresForm* ScoresForm();
    // The Learn menu, the voice, the tooltip and the learning notices.
    TLearnPanel& Learn() const { return *m_learn; }

    const QTimer& BlinkTimer() const { return m_blinkTimer; }

    // TGameEffects
    void ShowInformation(const std::string& text) override;
    void EnableGameTimer(bool enabled) override;
    void EnableUndo(bool enabled) override;
    void EnableHintAndShuffle(bool enabled) override;
    void SetStatusText(TStatusPanel panel, const std::string& text) override;
    void RepaintBoard() override;
    void ShowWinner(const std::string& scoreText, std::int32_t hintCount,
                    const std::string& mapName) override;
    void StartBlinkTimer(std::chrono::microseconds half) override;
    void StopBlinkTimer() override;
    void EnableRedo(bool enabled) override;
    void ShowDealNumber(std::uint32_t dealNumber) override;
    void ShowPaused(bool paused) override;
    void Speak(int face) override;
    void SpeakPair(int first, int second) override;
    void ShowConfusion(int selected, int pressed) override;
    void ShowCall(bool called) override;
    void ShowLearnNotice(TLearnNotice notice, int face) override;
    void ShowLearnTally(const TLearnTally& tally) override;
    bool ScheduleProgressWrite() override;
    void ShowStoreError(const std::string& text) override;
    void PostToGame(std::function<void()> task) override;
    // The status bar's speaker button, shown while Listen calls a kana.
    QToolButton* CallButton() const { return m_callButton; }
    const QTimer& ConfusionTimer() const;

    // The keyboard's cursor on the board: a tile number, 0 when hidden.
    TTileNumber CursorTile() const;

public slots:
    // The Options dialog's choices, delivered synchronously.
    void OptionsChanged(const TOptionsChoice& choice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateStatusBar();
    void CreateCentralArea();
    void CreateLearnPanel();

    void FormShow();
    void FormDeactivate();
    void FocusWindowChanged(QWindow* window);
    void RestorePlacement();
    void StorePlacement();
    void ShowCursor();
    void ShowTyped();
    void ShowWindow(QWidget* window);
    void ReturnKeysToBoard();
    // Sets what the game asks of a command that acts on the board; a pause
    // keeps it disabled until the game goes on.
    void WantEnabled(TMainAction action, bool enabled);
    void UpdateActions();

    void NewGameActionExecute();
    void HintActionExecute();
    void ShuffleActionExecute();
    void ExitActionExecute();
    void UndoActionExecute();
    void PropertiesActionExecute();
    void AboutActionExecute();
    void HelpActionExecute();
    void ScoresActionExecute();
    void RedoActionExecute();
    void RestartActionExecute();
    void PlayDealActionExecute();
    void PauseActionExecute();
    void FullScreenActionExecute();
    void WinnableDealsActionExecute();

    const TImageForm& m_images;
    TRegOptions& m_store;
    TClockSeededRandom m_random;
    TGameControl m_game;
    QTimer m_gameTimer;
    QTimer m_blinkTimer;
    TMainActions m_actions;
    std::array<QLabel*, StatusPanelCount> m_panels{};
    QLabel* m_typedPanel = nullptr;
    // The enabled state each command would have if the game were not paused.
    std::array<bool, MainActionCount> m_wantsEnabled{};
    THeldKeys m_heldKeys;
    QWidget* m_coolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    TBoardView* m_boardView = nullptr;
    TAboutForm* m_aboutForm = nullptr;
    THelpForm* m_helpForm = nullptr;
    TOptionsForm* m_optionsForm = nullptr;
    TNameForm* m_nameForm = nullptr;
    TScoresForm* m_scoresForm = nullptr;
    TKeyboardPlay* m_keyboard = nullptr;
    TNoticePanel* m_notice = nullptr;
    TLearnPanel* m_learn = nullptr;
    QToolButton* m_callButton = nullptr;
    QMetaObject::Connection m_focusConnection;
    // The last window that had the focus; QPointer, as it may be destroyed.
    QPointer<QWindow> m_lastFocusWindow;
    bool m_shown = false;
};

// The main window: start-up, the game's effects carried out with Qt, the
// commands, and the pause when another of the program's windows is used.
#include "app/main_window.h"

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>

#include "app/board_view.h"
#include "app/keyboard_play.h"
#include "app/learn_panel.h"
#include "app/notice_panel.h"
#include "dialogs/about_form.h"
#include "dialogs/help_form.h"
#include "dialogs/name_form.h"
#include "dialogs/options_form.h"
#include "dialogs/progress_form.h"
#include "dialogs/scores_form.h"
#include "presentation/board_drawing.h"
#include "presentation/core_texts.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "presentation/slot_guard.h"
#include "store/reg_options.h"

namespace {

constexpr int GameTimerInterval = 1000; // ms

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TMainForm::TMainForm(const TImageForm& images, TRegOptions& store, QWidget* parent)
    : QMainWindow(parent), m_images(images), m_store(store), m_game(*this, m_random)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Velumi"));
    setWindowIcon(images.MainIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_gameTimer.setObjectName(QStringLiteral("GameTimer"));
    m_gameTimer.setInterval(GameTimerInterval);
    connect(&m_gameTimer, &QTimer::timeout, this, [this] { m_game.TickClock(); });
    m_blinkTimer.setObjectName(QStringLiteral("BlinkTimer"));
    m_blinkTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { m_game.AdvanceHintBlink(); });

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateStatusBar();
    CreateCentralArea();
    m_notice = new TNoticePanel(*StatusPanel(StatusPanelCount - 1), this);
    resize(DefaultClientWidth, menuBar()->sizeHint().height() + DefaultClientHeight);
    m_keyboard = new TKeyboardPlay(m_game, this);
    connect(m_keyboard, &TKeyboardPlay::CursorMoved, this, &TMainForm::ShowCursor);
    connect(m_keyboard, &TKeyboardPlay::TypedChanged, this, &TMainForm::ShowTyped);
    CreateLearnPanel();

    m_game.StartUp(m_store);
    Action(TMainAction::WinnableDeals)->setChecked(m_game.WinnableDeals());
    m_learn->ShowSettings();
    m_focusConnection =
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMainForm::FocusWindowChanged);
}

TMainForm::~TMainForm()
{
    // Destroying the other windows moves the focus; nothing may reach the
    // half-destroyed game then.
    disconnect(m_focusConnection);
    // A window destroyed without closing still keeps what play counted.
    m_game.FlushProgress();
}

void TMainForm::CreateLearnPanel()
{
    m_learn =
        new TLearnPanel(m_game, m_images, m_store.DatabasePath(), m_actions, *m_notice, *this);
    connect(m_learn, &TLearnPanel::LookChanged, this, &TMainForm::RepaintBoard);
    connect(m_learn, &TLearnPanel::ModeChanged, m_keyboard, &TKeyboardPlay::Reset);
    m_boardView->SetToolTipSource([this](QPoint point) { return m_learn->ShowToolTipAt(point); });
}

TAboutForm* TMainForm::AboutForm()
{
    if (m_aboutForm == nullptr) {
        m_aboutForm = new TAboutForm(m_images, this);
    }
    return m_aboutForm;
}

THelpForm* TMainForm::HelpForm()
{
    if (m_helpForm == nullptr) {
        m_helpForm = new THelpForm(m_images, this);
    }
    return m_helpForm;
}

TOptionsForm* TMainForm::OptionsForm()
{
    if (m_optionsForm == nullptr) {
        m_optionsForm = new TOptionsForm(m_images, m_game.SettingsKeeper(), this);
        connect(m_optionsForm, &TOptionsForm::OptionsChanged, this, &TMainForm::OptionsChanged,
                Qt::DirectConnection);
    }
    return m_optionsForm;
}

TNameForm* TMainForm::NameForm()
{
    if (m_nameForm == nullptr) {
        m_nameForm = new TNameForm(m_images, m_store, this);
    }
    return m_nameForm;
}

TScoresForm* TMainForm::ScoresForm()
{
    if (m_scoresForm == nullptr) {
        m_scoresForm = new TScoresForm(m_images, m_store, this);
    }
    return m_scoresForm;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        RestorePlacement();
        FormShow();
    }
}

void TMainForm::FormShow()
{
    m_game.DealFirstGame();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // No blink outlives the window.
    m_game.EndHintBlink();
    m_game.FlushProgress();
    StorePlacement();
    QMainWindow::closeEvent(event);
}

void TMainForm::FocusWindowChanged(QWindow* window)
{
    // Between two windows the focus may pass through no window at all.
    if (window == nullptr) {
        return;
    }
    const bool leftMainWindow = m_lastFocusWindow != nullptr && m_lastFocusWindow == windowHandle();
    m_lastFocusWindow = window;
    // Only the main window losing the focus pauses: after a map change the
    // window manager may hand it from Options to another window still open.
    if (!leftMainWindow) {
        return;
    }
    const QWidget* const others[] = {m_aboutForm, m_helpForm,   m_optionsForm,
                                     m_nameForm,  m_scoresForm, m_learn->ProgressForm()};
    for (const QWidget* other : others) {
        if (other != nullptr && other->windowHandle() == window) {
            FormDeactivate();
            return;
        }
    }
}

void TMainForm::FormDeactivate()
{
    EnableGameTimer(false);
}

void TMainForm::ShowWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void TMainForm::ShowInformation(const std::string& text)
{
    ModalPrompts().Information(PromptParent(this), CoreText(text));
}

void TMainForm::ShowStoreError(const std::string& text)
{
    // Also for a terminal, where a box off-screen or behind may go unseen.
    const QString shown = CoreText(text);
    std::fprintf(stderr, "velumi: %s\n", shown.toLocal8Bit().constData());
    if (isVisible()) {
        ModalPrompts().Error(PromptParent(this), shown);
        return;
    }
    // At start-up the window is not shown yet: the box waits until it is.
    QTimer::singleShot(0, this, [this, shown] { ModalPrompts().Error(PromptParent(this), shown); });
}

void TMainForm::EnableGameTimer(bool enabled)
{
    if (!enabled) {
        m_gameTimer.stop();
    } else if (!m_gameTimer.isActive()) {
        m_gameTimer.start();
    }
}

void TMainForm::EnableUndo(bool enabled)
{
    WantEnabled(TMainAction::Undo, enabled);
}

void TMainForm::EnableHintAndShuffle(bool enabled)
{
    WantEnabled(TMainAction::Hint, enabled);
    WantEnabled(TMainAction::Shuffle, enabled);
}

void TMainForm::WantEnabled(TMainAction action, bool enabled)
{
    m_wantsEnabled[static_cast<std::size_t>(action)] = enabled;
    UpdateActions();
}

void TMainForm::UpdateActions()
{
    // Paused, the board is hidden: what acts on it waits, and looks it; so
    // does Listen's call, which the game does not say again until then.
    for (const TMainAction action : {TMainAction::Hint, TMainAction::Shuffle, TMainAction::Undo,
                                     TMainAction::Redo, TMainAction::RepeatCall}) {
        Action(action)->setEnabled(m_wantsEnabled[static_cast<std::size_t>(action)] &&
                                   !m_game.IsPaused());
    }
}

void TMainForm::SetStatusText(TStatusPanel panel, const std::string& text)
{
    if (panel == TStatusPanel::Notice) {
        if (text.empty()) {
            m_notice->Clear();
        } else {
            m_notice->Show(CoreText(text));
        }
        return;
    }
    StatusPanel(static_cast<int>(panel))->setText(CoreText(text));
}

const QTimer& TMainForm::ConfusionTimer() const
{
    return m_notice->Timer();
}

void TMainForm::RepaintBoard()
{
    const TGameSettings& settings = m_game.Settings();
    m_boardView->MatchScreenDensity();
    QImage& image = m_boardView->Image();
    // Paused, the board hides behind the pattern, which says why.
    if (m_game.IsPaused()) {
        PaintBackground(image, m_images, settings.BackgroundIndex);
        DrawPausedNotice(image);
    } else {
        DrawBoard(image, m_game.Board().Tiles(), settings.FaceStyle, settings.BackgroundIndex,
                  m_images, m_learn->DrawnRomajiMode(), m_learn->KnownFaces());
    }
    m_boardView->SetPattern(
        PatternCell(m_images, settings.BackgroundIndex, qRound(image.devicePixelRatio())));
    ShowCursor();
    m_boardView->update();
}

void TMainForm::PostToGame(std::function<void()> task)
{
    // Queued to this window's thread; a task still queued when the window
    // goes is dropped with it (the game stops its worker first).
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { GuardSlot(this, task); }, Qt::QueuedConnection);
}

bool TMainForm::ScheduleProgressWrite()
{
    // The rules asked for the repaint first; it is a posted event, delivered
    // before a zero-time timer fires, so the write follows the new picture.
    QTimer::singleShot(m_game.ProgressWriteDelay(), this, [this] { m_game.FlushProgress(); });
    return true;
}

void TMainForm::ShowWinner(const std::string& scoreText, std::int32_t hintCount,
                           const std::string& mapName)
{
    TNameForm* nameForm = NameForm();
    nameForm->SetResult(FromUtf8(scoreText), hintCount, FromUtf8(mapName));
    // A dialog still open from an earlier win is shown anew, so that it shows
    // the score it is about to store.
    nameForm->hide();
    ShowWindow(nameForm);
}

void TMainForm::Speak(int face)
{
    m_learn->Speak(face);
}

void TMainForm::SpeakPair(int first, int second)
{
    m_learn->SpeakPair(first, second);
}

void TMainForm::ShowConfusion(int selected, int pressed)
{
    m_learn->ShowConfusion(selected, pressed);
}

void TMainForm::ShowLearnNotice(TLearnNotice notice, int face)
{
    m_learn->ShowLearnNotice(notice, face);
}

void TMainForm::ShowCall(bool called)
{
    m_callButton->setVisible(called);
}

void TMainForm::ShowLearnTally(const TLearnTally& tally)
{
    NameForm()->SetLearnLine(TLearnPanel::LearnLine(tally));
}

void TMainForm::StartBlinkTimer(std::chrono::microseconds half)
{
    m_blinkTimer.start(std::chrono::duration_cast<std::chrono::milliseconds>(half));
}

void TMainForm::StopBlinkTimer()
{
    m_blinkTimer.stop();
}

void TMainForm::OptionsChanged(const TOptionsChoice& choice)
{
    m_game.OptionsChanged(choice);
    if (choice.MapChanged) {
        // Hidden, not closed: closing would count as the dialog's Cancel.
        m_optionsForm->hide();
    }
}

void TMainForm::NewGameActionExecute()
{
    m_game.NewGame();
}

void TMainForm::HintActionExecute()
{
    m_game.Hint();
}

void TMainForm::ShuffleActionExecute()
{
    m_game.Shuffle();
}

void TMainForm::ExitActionExecute()
{
    close();
}

void TMainForm::UndoActionExecute()
{
    m_game.Undo();
}

void TMainForm::PropertiesActionExecute()
{
    ShowWindow(OptionsForm());
}

void TMainForm::AboutActionExecute()
{
    ShowWindow(AboutForm());
}

void TMainForm::HelpActionExecute()
{
    ShowWindow(HelpForm());
}

void TMainForm::ScoresActionExecute()
{
    ShowWindow(ScoresForm());
}

// The main window's later additions: redo, numbered deals, pause, full
// screen, keyboard play, and the remembered window size.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "app/board_view.h"
#include "app/keyboard_play.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "presentation/modal_prompts.h"
#include "store/reg_options.h"
#include "store/store_error.h"

namespace {

constexpr std::uint32_t StateNormal = 0;
constexpr std::uint32_t StateMaximised = 1;
constexpr std::uint32_t StateFullScreen = 2;
constexpr int TitleBarRoom = 32;

} // namespace

void TMainForm::EnableRedo(bool enabled)
{
    WantEnabled(TMainAction::Redo, enabled);
}

void TMainForm::ShowDealNumber(std::uint32_t dealNumber)
{
    setWindowTitle(QString::fromUtf8("Velumi \u2014 deal %1").arg(dealNumber));
    m_keyboard->Reset();
}

void TMainForm::ShowPaused(bool paused)
{
    Action(TMainAction::Pause)->setChecked(paused);
    UpdateActions();
}

void TMainForm::ShowTyped()
{
    m_typedPanel->setText(QString::fromStdString(m_keyboard->Typed()));
}

void TMainForm::ReturnKeysToBoard()
{
    // Another menu may have opened meanwhile; then the keys are its own.
    if (QApplication::activePopupWidget() == nullptr) {
        m_boardView->setFocus(Qt::OtherFocusReason);
    }
}

TTileNumber TMainForm::CursorTile() const
{
    return m_keyboard->Cursor();
}

void TMainForm::ShowCursor()
{
    const TTileNumber cursor = m_keyboard->Cursor();
    if (cursor == 0 || m_game.IsPaused() || !m_game.Board().Tiles()[cursor].Present) {
        m_boardView->SetCursorRect(std::nullopt);
        return;
    }
    const TTileClass& tile = m_game.Board().Tiles()[cursor];
    m_boardView->SetCursorRect(QRect(TileLeft(tile), TileTop(tile), TileWidth, TileHeight));
}

void TMainForm::RedoActionExecute()
{
    m_game.RedoActionExecute();
}

void TMainForm::RestartActionExecute()
{
    m_game.RestartActionExecute();
}

void TMainForm::WinnableDealsActionExecute()
{
    const bool on = Action(TMainAction::WinnableDeals)->isChecked();
    ChangeSettings([on](TGameSettings& settings) { settings.WinnableDeals = on; });
}

void TMainForm::PlayDealActionExecute()
{
    const std::optional<int> number = ModalPrompts().Integer(
        this, QStringLiteral("Play Deal"), QStringLiteral("Deal number:"),
        static_cast<int>(m_game.DealNumber()), 1, static_cast<int>(MaxDealNumber));
    if (number) {
        m_game.PlayDeal(static_cast<std::uint32_t>(*number));
    }
}

void TMainForm::PauseActionExecute()
{
    m_game.PauseActionExecute();
}

void TMainForm::FullScreenActionExecute()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    Action(TMainAction::FullScreen)->setChecked(isFullScreen());
}

bool TMainForm::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return QMainWindow::event(event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A held key acts once, on the board and as a command alike; only the
    // arrows go on moving the cursor. A repeat taken here reaches no shortcut.
    const bool arrow = key.key() >= Qt::Key_Left && key.key() <= Qt::Key_Down;
    if (m_heldKeys.Repeats(key) && !arrow) {
        event->accept();
        return true;
    }
    // Plain letters spell romanisations only.
    if (type == QEvent::ShortcutOverride && TKeyboardPlay::WantsKey(key)) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // Escape clears letters typed first, and only then leaves full screen.
    if (m_keyboard->KeyPress(*event)) {
        return;
    }
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        FullScreenActionExecute();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::RestorePlacement()
{
    const QScreen* current = screen();
    const QRect available = current != nullptr ? current->availableGeometry() : QRect();
    const std::optional<TWindowPlacement> stored = m_game.Settings().Placement;
    // A size below the window's smallest was never one the player made: the
    // window keeps its first-start size then.
    const QSize smallest = minimumSizeHint();
    if (stored && stored->Width >= std::uint32_t(std::max(smallest.width(), 1)) &&
        stored->Height >= std::uint32_t(std::max(smallest.height(), 1))) {
        resize(int(std::min<std::uint32_t>(stored->Width, 16384)),
               int(std::min<std::uint32_t>(stored->Height, 16384)));
    }
    if (available.isValid()) {
        // The frame may not be known before the window manager adds it;
        // leave room for a title bar then.
        const QMargins frame =
            windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        const QSize frameSize(frame.left() + frame.right(),
                              std::max(frame.top() + frame.bottom(), TitleBarRoom));
        resize(size().boundedTo(available.size() - frameSize));
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size() + frameSize, available)
                 .topLeft());
    }
    if (stored && stored->State == StateMaximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (stored && stored->State == StateFullScreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        Action(TMainAction::FullScreen)->setChecked(true);
    }
}

void TMainForm::StorePlacement()
{
    const std::uint32_t state = isFullScreen()  ? StateFullScreen
                                : isMaximized() ? StateMaximised
                                                : StateNormal;
    const QSize normal = state == StateNormal ? size() : normalGeometry().size();
    const TWindowPlacement placement{std::uint32_t(normal.width()), std::uint32_t(normal.height()),
                                     state};
    ChangeSettings([placement](TGameSettings& settings) { settings.Placement = placement; });
}

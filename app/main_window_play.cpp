// The main window's play commands beyond the first nine: redo, restart,
// numbered deals, pause and full screen; keyboard play; and the window's
// placement kept between runs (app/window_placement.*).
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "app/board_view.h"
#include "app/keyboard_play.h"
#include "app/learn_panel.h"
#include "app/main_window.h"
#include "app/window_placement.h"
#include "board/placement.h"
#include "presentation/kana_text.h"
#include "presentation/modal_prompts.h"
#include "store/reg_options.h"

void TMainForm::EnableRedo(bool enabled)
{
    WantEnabled(TMainAction::Redo, enabled);
}

void TMainForm::ShowDealNumber(std::uint32_t dealNumber)
{
    setWindowTitle(tr("Velumi \u2014 deal %1").arg(dealNumber));
    m_keyboard->Reset();
    m_learn->RefreshKnownFaces();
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
        m_boardView->SetCursorAnnouncement(QString());
        return;
    }
    const TTileClass& tile = m_game.Board().Tiles()[cursor];
    m_boardView->SetCursorRect(QRect(TileLeft(tile), TileTop(tile), TileWidth, TileHeight));
    const QString kana = KanaText(tile.Face());
    m_boardView->SetCursorAnnouncement(m_game.Board().IsFree(cursor) ? tr("%1, free").arg(kana)
                                                                     : tr("%1, blocked").arg(kana));
}

void TMainForm::RedoActionExecute()
{
    m_game.Redo();
}

void TMainForm::RestartActionExecute()
{
    m_game.Restart();
}

void TMainForm::WinnableDealsActionExecute()
{
    const bool on = Action(TMainAction::WinnableDeals)->isChecked();
    m_game.ChangeSettings([on](TGameSettings& settings) { settings.WinnableDeals = on; });
}

void TMainForm::PlayDealActionExecute()
{
    const std::optional<int> number = ModalPrompts().Integer(
        this, tr("Play Deal"), tr("Deal number:"), static_cast<int>(m_game.DealNumber()), 1,
        static_cast<int>(MaxDealNumber));
    if (number) {
        m_game.PlayDeal(static_cast<std::uint32_t>(*number));
    }
}

void TMainForm::PauseActionExecute()
{
    m_game.TogglePause();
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
    RestoreWindowPlacement(*this, m_game.Settings().Placement);
    Action(TMainAction::FullScreen)->setChecked(isFullScreen());
}

void TMainForm::StorePlacement()
{
    const TWindowPlacement placement = CurrentWindowPlacement(*this);
    m_game.ChangeSettings([placement](TGameSettings& settings) { settings.Placement = placement; });
}

// The main window's size and state between runs.
#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>

#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

constexpr std::uint32_t StateNormal = 0;
constexpr std::uint32_t StateMaximised = 1;
constexpr std::uint32_t StateFullScreen = 2;
// Room for a title bar while the window manager has not told its frame yet.
constexpr int TitleBarRoom = 32;
// Larger than any screen; keeps a damaged stored size within int.
constexpr std::uint32_t LargestSide = 16384;

bool IsPlayersSize(const QMainWindow& window, const TWindowPlacement& stored)
{
    const QSize smallest = window.minimumSizeHint();
    return stored.Width >= std::uint32_t(std::max(smallest.width(), 1)) &&
           stored.Height >= std::uint32_t(std::max(smallest.height(), 1));
}

void FitIntoScreen(QMainWindow& window)
{
    const QScreen* current = window.screen();
    const QRect available = current != nullptr ? current->availableGeometry() : QRect();
    if (!available.isValid()) {
        return;
    }
    const QMargins frame =
        window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const QSize frameSize(frame.left() + frame.right(),
                          std::max(frame.top() + frame.bottom(), TitleBarRoom));
    window.resize(window.size().boundedTo(available.size() - frameSize));
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size() + frameSize, available)
            .topLeft());
}

} // namespace

void RestoreWindowPlacement(QMainWindow& window, const std::optional<TWindowPlacement>& stored)
{
    if (stored && IsPlayersSize(window, *stored)) {
        window.resize(int(std::min(stored->Width, LargestSide)),
                      int(std::min(stored->Height, LargestSide)));
    }
    FitIntoScreen(window);
    if (stored && stored->State == StateMaximised) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    } else if (stored && stored->State == StateFullScreen) {
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    }
}

TWindowPlacement CurrentWindowPlacement(const QMainWindow& window)
{
    const std::uint32_t state = window.isFullScreen()  ? StateFullScreen
                                : window.isMaximized() ? StateMaximised
                                                       : StateNormal;
    const QSize normal = state == StateNormal ? window.size() : window.normalGeometry().size();
    return {std::uint32_t(normal.width()), std::uint32_t(normal.height()), state};
}

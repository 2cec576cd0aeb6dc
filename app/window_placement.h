// The main window's size and state between runs: applying a stored placement
// and reading the window's own, with the rules of what is worth keeping.
#pragma once

#include <optional>

#include "store/settings.h"

class QMainWindow;

// Sizes and centres the window on its screen's free area from `stored` (a
// size below the window's smallest was never the player's: the window keeps
// its first-start size then), and maximises it or makes it full screen.
void RestoreWindowPlacement(QMainWindow& window, const std::optional<TWindowPlacement>& stored);

// The window's placement to keep: its normal size, whatever its state.
TWindowPlacement CurrentWindowPlacement(const QMainWindow& window);

// The common frame of the game's small windows: fixed size, always on top, no
// title-bar buttons, centred on the screen the first time, and bit buttons.
#pragma once

class QDialog;
class QFrame;
class QIcon;
class QPushButton;
class QRect;
class QSize;
class QString;
class QWidget;

// Sets caption, flags, font and client size, and places the window at the
// centre of the screen; hiding and showing again keeps the last place.
void SetUpSecondaryWindow(QDialog& window, const QString& caption, const QSize& clientSize);

// Shows the window without blocking its caller and brings it to the front.
void ShowSecondaryWindow(QDialog& window);

// A push button with a glyph at an absolute place; owned by its parent.
QPushButton* MakeBitButton(QWidget& parent, const QString& objectName, const QString& caption,
                           const QIcon& glyph, const QRect& place);

// A sunken box frame at an absolute place, drawn behind later siblings; owned by its parent.
QFrame* MakeBevel(QWidget& parent, const QString& objectName, const QRect& place);

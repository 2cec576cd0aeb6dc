// The common frame of the game's small windows: fixed size, always on top, no
// title-bar buttons, centred on the screen the first time, and bit buttons.
// Windows laid out by a Qt layout take their size from the user's font; the
// others keep fixed places at an 11-pixel font.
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

// The same for a window whose Qt layout is in place: the window keeps the
// user's font and takes the layout's size, at least leastClientSize (its size
// at the usual font), larger where a larger font needs it.
void SetUpLaidOutWindow(QDialog& window, const QString& caption, const QSize& leastClientSize);

// A bit button for a layout: at least 75 x 25, larger where its caption needs it.
QPushButton* MakeLaidOutBitButton(QWidget& parent, const QString& objectName,
                                  const QString& caption, const QIcon& glyph);

// What a push button's caption and glyph need with the style's margins and
// frame: its size hint without the least width some styles give every button
// with a caption (80 pixels in Fusion).
QSize ButtonContentSize(const QPushButton& button);

// A push button with a glyph at an absolute place; owned by its parent.
QPushButton* MakeBitButton(QWidget& parent, const QString& objectName, const QString& caption,
                           const QIcon& glyph, const QRect& place);

// A sunken box frame at an absolute place, drawn behind later siblings; owned by its parent.
QFrame* MakeBevel(QWidget& parent, const QString& objectName, const QRect& place);

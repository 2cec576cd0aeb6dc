// The modal boxes and the save dialog every window uses. Tests install a
// recording double, so nothing ever blocks under test.
#pragma once

#include <optional>

#include <QString>

class QWidget;

class TModalPrompts {
public:
    virtual ~TModalPrompts() = default;
    virtual void Information(QWidget* parent, const QString& text) = 0;
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // True when the player answers Yes; No is the default answer.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // The chosen file name, or a null QString when the player cancels.
    virtual QString SaveFileName(QWidget* parent, const QString& nameFilters,
                                 const QString& defaultSuffix) = 0;
    // A whole number in minimum..maximum, offered with value; nothing when
    // the player cancels.
    virtual std::optional<int> Integer(QWidget* parent, const QString& title, const QString& label,
                                       int value, int minimum, int maximum) = 0;
};

// The window a box must open above, so that no window of the program hides
// it: an open modal box, else a shown window that stays on top (origin's
// window or the active one first), else origin's window, the active window or
// the main window. Every box is given this as its parent.
QWidget* PromptParent(QWidget* origin = nullptr);

// The prompts in use: Qt's own boxes unless a test installed others.
TModalPrompts& ModalPrompts();
// Installs prompts (nullptr restores Qt's own); the caller keeps ownership.
void SetModalPrompts(TModalPrompts* prompts);

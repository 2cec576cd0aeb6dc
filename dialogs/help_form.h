// The Help window: what the game is for, its rules, and the main commands with their icons.
#pragma once

#include <QDialog>

class TImageForm;

class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(const TImageForm& images, QWidget* parent = nullptr);

public slots:
    void CloseBtnClick();

protected:
    // Escape, and a close request from the window system, press Close.
    void reject() override;
    // The text is laid out the first time the window is shown: its kana
    // would load a large font at start-up for a window most games never open.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateHelpText();
    void FillHelpText();
    QWidget* CreateMenuList(const TImageForm& images);
};

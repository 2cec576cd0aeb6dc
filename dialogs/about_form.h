// The About window: program icon, credits, version, terms and availability.
#pragma once

#include <QDialog>

class QGroupBox;
class TImageForm;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(const TImageForm& images, QWidget* parent = nullptr);

public slots:
    void CloseOKClick();

protected:
    // Escape, and a close request from the window system, press Close.
    void reject() override;

private:
    QGroupBox* CreateGroup(const TImageForm& images);
};

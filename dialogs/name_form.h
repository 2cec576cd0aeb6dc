// The winner dialog: shows the score and stores the result under the name typed.
#pragma once

#include <cstdint>

#include <QDialog>
#include <QString>

class TImageForm;

class TNameForm : public QDialog {
    Q_OBJECT
public:
    TNameForm(const TImageForm& images, QWidget* parent = nullptr);

    // Set by the main window before it shows the dialog.
    QString ScoreText;
    std::int32_t HintCount = 0;
    QString MapName;

    // ... the rest is the dialogs developer's.
};

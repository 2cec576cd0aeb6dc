// The Scores window: the stored results, oldest first, with export to CSV.
#pragma once

#include <QDialog>

class TImageForm;

class TScoresForm : public QDialog {
    Q_OBJECT
public:
    TScoresForm(const TImageForm& images, QWidget* parent = nullptr);

    // ... the rest is the dialogs developer's.
};

// The winner dialog: shows the score and stores the result under the name typed.
#pragma once

#include <cstdint>

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class TImageForm;

class TNameForm : public QDialog {
    Q_OBJECT
public:
    TNameForm(const TImageForm& images, QWidget* parent = nullptr);

    // Set by the main window before it shows the dialog.
    QString ScoreText;
    std::int32_t HintCount = 0;
    QString MapName;

public slots:
    // Store failures propagate to the caller; the dialog stays open.
    void AcceptBitBtnClick();
    void CancelBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();

    QLabel* m_congratsLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
};

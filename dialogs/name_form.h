// The winner dialog: shows the score and stores the result under the name typed.
#pragma once

#include <cstdint>
#include <memory>

#include <QDialog>
#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TAnswerKeyFilter;
class TImageForm;
class TRegOptions;

class TNameForm : public QDialog {
    Q_OBJECT
public:
    // Stores the results in the given store, which must outlive the window.
    TNameForm(const TImageForm& images, TRegOptions& store, QWidget* parent = nullptr);
    ~TNameForm() override;

    // Set by the main window before it shows the dialog.
    void SetResult(const QString& scoreText, std::int32_t hintCount, const QString& mapName);
    const QString& ScoreText() const { return m_scoreText; }
    std::int32_t HintCount() const { return m_hintCount; }
    const QString& MapName() const { return m_mapName; }
    // One more line under the buttons: what a learning mode asked and how it
    // went; none when empty (plain play).
    void SetLearnLine(const QString& line);
    QString LearnLine() const;

public slots:
    // Store failures propagate to the caller; the dialog stays open.
    void AcceptBitBtnClick();
    void CancelBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateLayout(QWidget* icon);
    int InnerWidth() const;
    // Sizes the window and places the bevel for the texts as they are now.
    void FitToTexts();
    void FormShow();

    TRegOptions& m_store;
    QString m_scoreText;
    std::int32_t m_hintCount = 0;
    QString m_mapName;
    QLabel* m_congratsLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_learnLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    QFrame* m_bevel = nullptr;
    QGridLayout* m_grid = nullptr;
    // While shown, Enter and Escape answer only once the dialog has been
    // seen, and never as the repeats of a held key; typed letters all count.
    std::unique_ptr<TAnswerKeyFilter> m_keyGuard;
};

// The Scores window: the stored results, oldest first, with export to CSV.
#pragma once

#include <QDialog>

class QTreeWidget;
class TImageForm;
class TRegOptions;

class TScoresForm : public QDialog {
    Q_OBJECT
public:
    // Reads the results from the given store, which must outlive the window.
    TScoresForm(const TImageForm& images, TRegOptions& store, QWidget* parent = nullptr);

public slots:
    void AcceptBitBtnClick();
    // Failing to write the file shows the error; the old file stays.
    void ExportBitBtnClick();

protected:
    // Each showing rebuilds the list from the store.
    void showEvent(QShowEvent* event) override;
    // Escape presses Close.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateScoresList();
    void FormShow();
    QByteArray ExportText() const;

    TRegOptions& m_store;
    QTreeWidget* m_scoresListView = nullptr;
};

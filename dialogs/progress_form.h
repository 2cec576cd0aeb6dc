// The Progress window: the 46 kana in the gojuon table, each shown as not
// met, met, learning or known with a legend, its recall accuracy and when it
// was last met; the last 30 days as a chart; the pairs most often missed in
// recall; and a reset.
#pragma once

#include <array>

#include <QDialog>

#include "store/kana_progress.h"

class QFont;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QPushButton;
class TImageForm;
class TProgressChart;

// How far a kana has come. Met by matching it in play; learning and known
// only by recalling it, so plain play alone never makes a kana known.
enum class TKnowledge { NotMet, Met, Learning, Known };
// From the log's view of the face, and the totals an older file kept before the log.
TKnowledge KnowledgeOf(const TKanaMastery& mastery, const TKanaCounts& totals);

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    TProgressForm(const TImageForm& images, TKanaProgress& progress, QWidget* parent = nullptr);

    // Rereads the store; a store error is shown and the window stays as it was.
    void Refresh();
    TProgressChart* Chart() const { return m_chart; }

signals:
    // A cell was clicked: the window that owns the voice speaks the face.
    void FaceClicked(int face);

public slots:
    // Asks first, then empties the progress.
    void ResetBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont KanaFont() const;
    QGridLayout* CreateCells();
    QVBoxLayout* CreateLegend();
    void CreatePanel(QVBoxLayout& panel);
    void CreateChart(QVBoxLayout& window);
    void ShowFace(int face);
    void Paint();

    TKanaProgress& m_progress;
    std::array<QPushButton*, KanaFaceCount> m_cells{};
    std::array<TKanaMastery, KanaFaceCount> m_mastery{};
    std::array<TKanaCounts, KanaFaceCount> m_totals{};
    std::array<QLabel*, 4> m_swatches{};
    QLabel* m_detailLabel = nullptr;
    QLabel* m_confusedLabel = nullptr;
    TProgressChart* m_chart = nullptr;
};

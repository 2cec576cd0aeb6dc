// The Progress window: the 46 kana in the gojuon table, each coloured by how
// well the player knows it, the pairs most often confused, and a reset.
#pragma once

#include <array>

#include <QDialog>

#include "store/kana_progress.h"

class QLabel;
class QPushButton;
class TImageForm;

// How well a kana is known, judged from its counts; the legend explains each.
enum class TKnowledge { Unseen, Struggling, Learning, Known };
TKnowledge KnowledgeOf(const TKanaCounts& counts);

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    TProgressForm(const TImageForm& images, TKanaProgress& progress, QWidget* parent = nullptr);

    // Rereads the store; a store error is shown and the window stays as it was.
    void Refresh();

signals:
    // A cell was clicked: the window that owns the voice speaks the face.
    void FaceClicked(int face);

public slots:
    // Asks first, then empties the progress.
    void ResetBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateCells();
    void CreateLegend();
    void ShowCounts(const std::array<TKanaCounts, KanaFaceCount>& counts,
                    const std::vector<TConfusedPair>& pairs);

    TKanaProgress& m_progress;
    std::array<QPushButton*, KanaFaceCount> m_cells{};
    QLabel* m_confusedLabel = nullptr;
};

// The Progress window: cells laid out by the gojuon table, coloured from the store.
#include "dialogs/progress_form.h"

#include <cstring>

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "presentation/face_table.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "presentation/secondary_window.h"
#include "store/store_error.h"

namespace {

// Rows a, ka, sa, ta, na, ha, ma, ya, ra, wa and n; columns a i u e o; empty where no kana is.
constexpr const char* GojuonTable[11][5] = {
    {"a", "i", "u", "e", "o"},       {"ka", "ki", "ku", "ke", "ko"},
    {"sa", "shi", "su", "se", "so"}, {"ta", "chi", "tsu", "te", "to"},
    {"na", "ni", "nu", "ne", "no"},  {"ha", "hi", "fu", "he", "ho"},
    {"ma", "mi", "mu", "me", "mo"},  {"ya", "", "yu", "", "yo"},
    {"ra", "ri", "ru", "re", "ro"},  {"wa", "", "", "", "wo"},
    {"n", "", "", "", ""},
};

constexpr int CellWidth = 54;
constexpr int CellHeight = 36;
constexpr int CellGap = 2;
constexpr int Margin = 8;
constexpr int PanelLeft = Margin + 5 * (CellWidth + CellGap) + 12;
constexpr int ShownPairs = 8;
constexpr int ClientWidth = 560;

struct TLevelLook {
    TKnowledge Level;
    QRgb Colour;
    const char* Meaning;
};

constexpr TLevelLook Looks[] = {
    {TKnowledge::Unseen, qRgb(224, 224, 224), "not met yet"},
    {TKnowledge::Struggling, qRgb(249, 150, 150), "more slips and hints than pairs"},
    {TKnowledge::Learning, qRgb(250, 230, 120), "more pairs than slips and hints"},
    {TKnowledge::Known, qRgb(150, 230, 140), "known: 5+ pairs, 3 per slip or hint"},
};

int FaceOf(const char* romanisation)
{
    for (std::size_t face = 0; face < FaceTable.size(); ++face) {
        if (std::strcmp(FaceTable[face].Romanisation, romanisation) == 0) {
            return int(face);
        }
    }
    return -1;
}

QString Kana(int face)
{
    return QString::fromUtf8(FaceTable[std::size_t(face)].Character);
}

QString Swatch(QRgb colour)
{
    return QStringLiteral("background: %1; border: 1px solid #808080;").arg(QColor(colour).name());
}

} // namespace

TKnowledge KnowledgeOf(const TKanaCounts& counts)
{
    const std::int64_t slips = counts.Confused + counts.Hinted;
    if (counts.Matched == 0 && slips == 0) {
        return TKnowledge::Unseen;
    }
    if (slips >= counts.Matched) {
        return TKnowledge::Struggling;
    }
    return counts.Matched >= 5 && counts.Matched >= 3 * slips ? TKnowledge::Known
                                                              : TKnowledge::Learning;
}

TProgressForm::TProgressForm(const TImageForm& images, TKanaProgress& progress, QWidget* parent)
    : QDialog(parent), m_progress(progress)
{
    setObjectName(QStringLiteral("ProgressForm"));
    SetUpSecondaryWindow(*this, QStringLiteral("Velumi Progress"), QSize(ClientWidth, 466));
    setWindowIcon(images.MainIcon());
    CreateCells();
    CreateLegend();
    QPushButton* reset =
        MakeBitButton(*this, QStringLiteral("ResetBitBtn"), QStringLiteral("Reset progress"),
                      images.ButtonGlyph(TButtonGlyph::Cross), QRect(PanelLeft, 432, 110, 25));
    QPushButton* close =
        MakeBitButton(*this, QStringLiteral("AcceptBitBtn"), QStringLiteral("Close"),
                      images.ButtonGlyph(TButtonGlyph::Tick), QRect(ClientWidth - 83, 432, 75, 25));
    close->setDefault(true);
    connect(reset, &QPushButton::clicked, this, &TProgressForm::ResetBitBtnClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TProgressForm::CreateCells()
{
    QFont font = this->font();
    font.setPixelSize(16);
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int face = FaceOf(GojuonTable[row][column]);
            if (face < 0) {
                continue;
            }
            auto* cell =
                new QPushButton(Kana(face) + " " + FaceTable[std::size_t(face)].Romanisation, this);
            cell->setObjectName(QStringLiteral("Cell_") +
                                FaceTable[std::size_t(face)].Romanisation);
            cell->setFont(font);
            cell->setFlat(true);
            cell->setAutoFillBackground(true);
            cell->setGeometry(Margin + column * (CellWidth + CellGap),
                              Margin + row * (CellHeight + CellGap), CellWidth, CellHeight);
            connect(cell, &QPushButton::clicked, this, [this, face] { emit FaceClicked(face); });
            m_cells[std::size_t(face)] = cell;
        }
    }
}

void TProgressForm::CreateLegend()
{
    int top = Margin;
    for (const TLevelLook& look : Looks) {
        auto* swatch = new QLabel(this);
        swatch->setGeometry(PanelLeft, top + 2, 14, 14);
        swatch->setStyleSheet(Swatch(look.Colour));
        auto* meaning = new QLabel(QString::fromUtf8(look.Meaning), this);
        meaning->setGeometry(PanelLeft + 20, top, ClientWidth - PanelLeft - 24, 18);
        top += 22;
    }
    auto* heading = new QLabel(QStringLiteral("Most often confused:"), this);
    heading->setGeometry(PanelLeft, top + 12, 200, 18);
    m_confusedLabel = new QLabel(this);
    m_confusedLabel->setObjectName(QStringLiteral("ConfusedLabel"));
    m_confusedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_confusedLabel->setGeometry(PanelLeft, top + 34, 200, 22 * ShownPairs);
    QFont font = m_confusedLabel->font();
    font.setPixelSize(16);
    m_confusedLabel->setFont(font);
}

void TProgressForm::Refresh()
{
    try {
        ShowCounts(m_progress.ReadAll(), m_progress.MostConfused(ShownPairs));
    } catch (const TStoreError& error) {
        ModalPrompts().Error(this, QString::fromUtf8(error.what()));
    }
}

void TProgressForm::ShowCounts(const std::array<TKanaCounts, KanaFaceCount>& counts,
                               const std::vector<TConfusedPair>& pairs)
{
    for (std::size_t face = 0; face < counts.size(); ++face) {
        const TKanaCounts& c = counts[face];
        const TKnowledge level = KnowledgeOf(c);
        m_cells[face]->setProperty("knowledge", int(level));
        m_cells[face]->setStyleSheet(Swatch(Looks[int(level)].Colour));
        m_cells[face]->setToolTip(QStringLiteral("%1 pairs, %2 slips, %3 hints")
                                      .arg(c.Matched)
                                      .arg(c.Confused)
                                      .arg(c.Hinted));
    }
    QStringList lines;
    for (const TConfusedPair& pair : pairs) {
        lines << QStringLiteral("%1 / %2  %3\u00d7")
                     .arg(Kana(pair.FaceA), Kana(pair.FaceB))
                     .arg(pair.Count);
    }
    m_confusedLabel->setText(lines.isEmpty() ? QStringLiteral("none yet") : lines.join('\n'));
}

void TProgressForm::ResetBitBtnClick()
{
    if (!ModalPrompts().Confirm(this, QStringLiteral("Forget the progress of every kana?"))) {
        return;
    }
    try {
        m_progress.Reset();
    } catch (const TStoreError& error) {
        ModalPrompts().Error(this, QString::fromUtf8(error.what()));
    }
    Refresh();
}

void TProgressForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Refresh();
}

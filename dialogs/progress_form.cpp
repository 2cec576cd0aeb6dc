// The Progress window: cells laid out by the gojuon table, coloured from the
// store with the palette's own colours, the detail of a kana, the chart.
#include "dialogs/progress_form.h"

#include <cstring>

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "board/face_table.h"
#include "dialogs/progress_chart.h"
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
constexpr int ShownPairs = 6;
constexpr int ClientWidth = 640;
constexpr int PanelWidth = ClientWidth - PanelLeft - Margin;
constexpr int ChartTop = Margin + 11 * (CellHeight + CellGap) + 24;
constexpr int ChartHeight = 110;
constexpr int ButtonTop = ChartTop + ChartHeight + 10;
constexpr int ClientHeight = ButtonTop + 25 + Margin;

struct TLevelLook {
    QRgb Hue;
    const char* Meaning;
};

// Indexed by TKnowledge.
constexpr TLevelLook Looks[] = {
    {qRgb(128, 128, 128), "not met: no pair of it matched yet"},
    {qRgb(70, 130, 220), "met: matched in play, not yet recalled"},
    {qRgb(240, 200, 40), "learning: recalled, but not yet known"},
    {qRgb(60, 170, 80), "known: recalled right on two different days, and mostly right in its "
                        "last five recalls"},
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

QString KanaWithRomaji(int face)
{
    return Kana(face) + ' ' + QString::fromUtf8(FaceTable[std::size_t(face)].Romanisation);
}

// The palette's base tinted with the level's hue, under the palette's text:
// readable in a light theme and a dark one alike.
QString Swatch(const QPalette& palette, TKnowledge level)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor hue(Looks[int(level)].Hue);
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    const QColor tint(mix(base.red(), hue.red()), mix(base.green(), hue.green()),
                      mix(base.blue(), hue.blue()));
    return QStringLiteral("background: %1; color: %2; border: 1px solid %3;")
        .arg(tint.name(), palette.color(QPalette::Text).name(),
             palette.color(QPalette::Mid).name());
}

QString WhenText(std::int64_t at)
{
    const qint64 days = QDateTime::fromMSecsSinceEpoch(at).date().daysTo(QDate::currentDate());
    if (days <= 0) {
        return QStringLiteral("today");
    }
    return days == 1 ? QStringLiteral("yesterday") : QStringLiteral("%1 days ago").arg(days);
}

// "met 12 times, last met today; recalled 4 of 5 right (80%)".
QString DetailText(const TKanaMastery& mastery, const TKanaCounts& totals)
{
    const std::int64_t met = std::max(mastery.Met, totals.Matched);
    QString text =
        met == 0 ? QStringLiteral("not met yet") : QStringLiteral("met %1 times").arg(met);
    if (mastery.LastMetAt) {
        text += QStringLiteral(", last met ") + WhenText(*mastery.LastMetAt);
    }
    const std::int64_t tries = mastery.Recalled + mastery.Missed;
    if (tries == 0) {
        return text + QStringLiteral("; not recalled yet");
    }
    return text + QStringLiteral("; recalled %1 of %2 right (%3%)")
                      .arg(mastery.Recalled)
                      .arg(tries)
                      .arg(mastery.Recalled * 100 / tries);
}

} // namespace

TKnowledge KnowledgeOf(const TKanaMastery& mastery, const TKanaCounts& totals)
{
    if (mastery.Known) {
        return TKnowledge::Known;
    }
    if (mastery.Recalled + mastery.Missed > 0) {
        return TKnowledge::Learning;
    }
    return mastery.Met > 0 || totals.Matched > 0 ? TKnowledge::Met : TKnowledge::NotMet;
}

TProgressForm::TProgressForm(const TImageForm& images, TKanaProgress& progress, QWidget* parent)
    : QDialog(parent), m_progress(progress)
{
    setObjectName(QStringLiteral("ProgressForm"));
    SetUpSecondaryWindow(*this, QStringLiteral("Velumi Progress"),
                         QSize(ClientWidth, ClientHeight));
    setWindowIcon(images.MainIcon());
    CreateCells();
    CreateLegend();
    CreatePanel();
    QPushButton* reset =
        MakeBitButton(*this, QStringLiteral("ResetBitBtn"), QStringLiteral("Reset progress"),
                      images.ButtonGlyph(TButtonGlyph::Cross), QRect(Margin, ButtonTop, 110, 25));
    QPushButton* close = MakeBitButton(
        *this, QStringLiteral("AcceptBitBtn"), QStringLiteral("Close"),
        images.ButtonGlyph(TButtonGlyph::Tick), QRect(ClientWidth - 83, ButtonTop, 75, 25));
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
            auto* cell = new QPushButton(KanaWithRomaji(face), this);
            cell->setObjectName(QStringLiteral("Cell_") +
                                FaceTable[std::size_t(face)].Romanisation);
            cell->setFont(font);
            cell->setFlat(true);
            cell->setAutoFillBackground(true);
            cell->setGeometry(Margin + column * (CellWidth + CellGap),
                              Margin + row * (CellHeight + CellGap), CellWidth, CellHeight);
            connect(cell, &QPushButton::clicked, this, [this, face] {
                ShowFace(face);
                emit FaceClicked(face);
            });
            m_cells[std::size_t(face)] = cell;
        }
    }
}

void TProgressForm::CreateLegend()
{
    int top = Margin;
    for (int level = 0; level < 4; ++level) {
        auto* swatch = new QLabel(this);
        swatch->setGeometry(PanelLeft, top + 2, 14, 14);
        m_swatches[std::size_t(level)] = swatch;
        auto* meaning = new QLabel(QString::fromUtf8(Looks[level].Meaning), this);
        meaning->setObjectName(QStringLiteral("Legend%1").arg(level));
        meaning->setWordWrap(true);
        meaning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        meaning->setGeometry(PanelLeft + 20, top, PanelWidth - 20, 32);
        top += 34;
    }
}

void TProgressForm::CreatePanel()
{
    m_detailLabel =
        new QLabel(QStringLiteral("Click a kana to hear it and see how it stands."), this);
    m_detailLabel->setObjectName(QStringLiteral("DetailLabel"));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detailLabel->setGeometry(PanelLeft, 150, PanelWidth, 56);
    auto* heading = new QLabel(tr("Most often missed (heard \u2192 pressed):"), this);
    heading->setGeometry(PanelLeft, 214, PanelWidth, 18);
    m_confusedLabel = new QLabel(this);
    m_confusedLabel->setObjectName(QStringLiteral("ConfusedLabel"));
    m_confusedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_confusedLabel->setGeometry(PanelLeft, 236, PanelWidth, 22 * ShownPairs);
    QFont font = m_confusedLabel->font();
    font.setPixelSize(16);
    m_confusedLabel->setFont(font);

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("ChartLegend"));
    title->setTextFormat(Qt::RichText);
    title->setText(QStringLiteral("Last 30 days: <span style='color:%1'>&#9632;</span> kana met "
                                  "&nbsp;<span style='color:%2'>&#9632;</span> kana recalled "
                                  "&nbsp;<span style='color:%3'>&#9472;</span> first tries "
                                  "recalled right")
                       .arg(TProgressChart::MetColour().name(),
                            TProgressChart::RecalledColour().name(),
                            TProgressChart::AccuracyColour().name()));
    title->setGeometry(Margin, ChartTop - 20, ClientWidth - 2 * Margin, 18);
    m_chart = new TProgressChart(this);
    m_chart->setGeometry(Margin, ChartTop, ClientWidth - 2 * Margin, ChartHeight);
}

void TProgressForm::Refresh()
{
    try {
        const auto totals = m_progress.ReadAll();
        const auto mastery = m_progress.ReadMastery();
        const auto pairs = m_progress.MostMissed(ShownPairs);
        const QDate today = QDate::currentDate();
        const auto days = m_progress.ReadDays(
            QDateTime(today.addDays(1 - ChartDays), QTime(0, 0)).toMSecsSinceEpoch());
        m_totals = totals;
        m_mastery = mastery;
        m_chart->SetDays(days, today);
        QStringList lines;
        for (const TMissedPair& pair : pairs) {
            lines << tr("%1 \u2192 %2  %3\u00d7")
                         .arg(Kana(pair.Heard), Kana(pair.Pressed))
                         .arg(pair.Count);
        }
        m_confusedLabel->setText(lines.isEmpty() ? QStringLiteral("none yet") : lines.join('\n'));
    } catch (const TStoreError& error) {
        ModalPrompts().Error(this, QString::fromUtf8(error.what()));
    }
    Paint();
}

void TProgressForm::Paint()
{
    for (std::size_t face = 0; face < m_cells.size(); ++face) {
        const TKnowledge level = KnowledgeOf(m_mastery[face], m_totals[face]);
        m_cells[face]->setProperty("knowledge", int(level));
        m_cells[face]->setStyleSheet(Swatch(palette(), level));
        m_cells[face]->setToolTip(KanaWithRomaji(int(face)) + QStringLiteral(": ") +
                                  DetailText(m_mastery[face], m_totals[face]));
    }
    for (std::size_t level = 0; level < m_swatches.size(); ++level) {
        m_swatches[level]->setStyleSheet(Swatch(palette(), TKnowledge(level)));
    }
}

void TProgressForm::ShowFace(int face)
{
    const std::size_t index = std::size_t(face);
    const TKnowledge level = KnowledgeOf(m_mastery[index], m_totals[index]);
    const QString state = QString::fromUtf8(Looks[int(level)].Meaning).section(':', 0, 0);
    m_detailLabel->setText(KanaWithRomaji(face) + QStringLiteral(" \u2014 ") + state + '\n' +
                           DetailText(m_mastery[index], m_totals[index]));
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

// A change of theme brings new palette colours; the cells follow them.
void TProgressForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        Paint();
    }
}

// The Progress window: cells laid out by the gojuon table, coloured from the
// store with the palette's own colours, the detail of a kana, the chart.
#include "dialogs/progress_form.h"

#include <algorithm>
#include <cstring>

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "board/face_table.h"
#include "dialogs/progress_chart.h"
#include "presentation/core_texts.h"
#include "presentation/image_store.h"
#include "presentation/kana_text.h"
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

// The sizes of old at the usual font, each the least: cells 54 x 36 two
// pixels apart, the panel beside them, the chart below with its legend,
// the buttons; a larger font or a longer text makes them larger.
constexpr QSize LeastCellSize(54, 36);
constexpr int CellGap = 2;
constexpr int Margin = 8;
constexpr int PanelGap = 12;
constexpr int ShownPairs = 6;
constexpr int ClientWidth = 640;
constexpr int PanelWidth =
    ClientWidth - 2 * Margin - 5 * LeastCellSize.width() - 4 * CellGap - PanelGap;
constexpr int LegendGap = 2;
constexpr int SwatchSize = 14;
constexpr int SwatchBorders = 2;
constexpr int SwatchGap = 6;
constexpr int LeastConfusedLine = 22;
constexpr int DetailLines = 4;
constexpr int PanelSectionGap = 8;
constexpr int ChartLegendGap = 4;
constexpr int ChartLegendHeight = 18;
constexpr int ChartGap = 2;
constexpr int ChartHeight = 110;
constexpr int ButtonsGap = 10;
constexpr int ResetWidth = 110;
constexpr int ClientHeight = Margin + 11 * LeastCellSize.height() + 10 * CellGap + ChartLegendGap +
                             ChartLegendHeight + ChartGap + ChartHeight + ButtonsGap + 25 + Margin;
// The kana a third larger than the text around them.
constexpr double KanaScale = 4.0 / 3.0;

struct TLevelLook {
    QRgb Hue;
    const char* Meaning;
};

// Indexed by TKnowledge.
constexpr TLevelLook Looks[] = {
    {qRgb(128, 128, 128), QT_TRANSLATE_NOOP("TProgressForm", "not met: no pair of it matched yet")},
    {qRgb(70, 130, 220),
     QT_TRANSLATE_NOOP("TProgressForm", "met: matched in play, not yet recalled")},
    {qRgb(240, 200, 40),
     QT_TRANSLATE_NOOP("TProgressForm", "learning: recalled, but not yet known")},
    {qRgb(60, 170, 80),
     QT_TRANSLATE_NOOP("TProgressForm", "known: recalled right on two different days, and "
                                        "mostly right in its last five recalls")},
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
    return KanaText(face);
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
        return TProgressForm::tr("today");
    }
    return days == 1 ? TProgressForm::tr("yesterday") : TProgressForm::tr("%1 days ago").arg(days);
}

// "met 12 times, last met today; recalled 4 of 5 right (80%)".
QString DetailText(const TKanaMastery& mastery, const TKanaCounts& totals)
{
    const std::int64_t met = std::max(mastery.Met, totals.Matched);
    QString text =
        met == 0 ? TProgressForm::tr("not met yet") : TProgressForm::tr("met %1 times").arg(met);
    if (mastery.LastMetAt) {
        text += TProgressForm::tr(", last met %1").arg(WhenText(*mastery.LastMetAt));
    }
    const std::int64_t tries = mastery.Recalled + mastery.Missed;
    if (tries == 0) {
        return text + TProgressForm::tr("; not recalled yet");
    }
    return text + TProgressForm::tr("; recalled %1 of %2 right (%3%)")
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
    setWindowIcon(images.MainIcon());
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(Margin, Margin, Margin, Margin);
    window->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(PanelGap);
    top->addLayout(CreateCells(), 0);
    auto* panel = new QVBoxLayout;
    panel->setSpacing(0);
    panel->addLayout(CreateLegend());
    panel->addSpacing(PanelSectionGap);
    CreatePanel(*panel);
    top->addLayout(panel, 1);
    window->addLayout(top);
    window->addSpacing(ChartLegendGap);
    CreateChart(*window);
    window->addSpacing(ButtonsGap);
    QPushButton* reset =
        MakeLaidOutBitButton(*this, QStringLiteral("ResetBitBtn"), tr("Reset progress"),
                             images.ButtonGlyph(TButtonGlyph::Cross));
    reset->setFixedWidth(std::max(ResetWidth, reset->width()));
    QPushButton* close = MakeLaidOutBitButton(*this, QStringLiteral("AcceptBitBtn"), tr("Close"),
                                              images.ButtonGlyph(TButtonGlyph::Tick));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(close);
    window->addLayout(buttons);
    SetUpLaidOutWindow(*this, tr("Velumi Progress"), QSize(ClientWidth, ClientHeight));
    connect(reset, &QPushButton::clicked, this, &TProgressForm::ResetBitBtnClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QFont TProgressForm::KanaFont() const
{
    QFont larger = font();
    larger.setPointSizeF(larger.pointSizeF() * KanaScale);
    return larger;
}

// Every cell as large as the widest kana with its romanisation needs, at least 54 x 36.
QGridLayout* TProgressForm::CreateCells()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(CellGap);
    QSize cellSize = LeastCellSize;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int face = FaceOf(GojuonTable[row][column]);
            if (face < 0) {
                continue;
            }
            auto* cell = new QPushButton(KanaWithRomaji(face), this);
            cell->setObjectName(QStringLiteral("Cell_") +
                                FaceTable[std::size_t(face)].Romanisation);
            cell->setFont(KanaFont());
            cell->setFlat(true);
            cell->setAutoFillBackground(true);
            cellSize = cellSize.expandedTo(ButtonContentSize(*cell));
            grid->addWidget(cell, row, column);
            connect(cell, &QPushButton::clicked, this, [this, face] {
                ShowFace(face);
                emit FaceClicked(face);
            });
            m_cells[std::size_t(face)] = cell;
        }
    }
    for (QPushButton* cell : m_cells) {
        cell->setFixedSize(cellSize);
    }
    return grid;
}

QVBoxLayout* TProgressForm::CreateLegend()
{
    auto* legend = new QVBoxLayout;
    legend->setSpacing(LegendGap);
    // A line of text high, with its border.
    const int swatchSize = std::max(SwatchSize, fontMetrics().height() + SwatchBorders);
    for (int level = 0; level < 4; ++level) {
        auto* swatch = new QLabel(this);
        swatch->setFixedSize(swatchSize, swatchSize);
        m_swatches[std::size_t(level)] = swatch;
        auto* meaning = new QLabel(tr(Looks[level].Meaning), this);
        meaning->setObjectName(QStringLiteral("Legend%1").arg(level));
        meaning->setWordWrap(true);
        meaning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* row = new QHBoxLayout;
        row->setSpacing(SwatchGap);
        row->addWidget(swatch, 0, Qt::AlignTop);
        row->addWidget(meaning, 1);
        legend->addLayout(row);
    }
    return legend;
}

void TProgressForm::CreatePanel(QVBoxLayout& panel)
{
    m_detailLabel = new QLabel(tr("Click a kana to hear it and see how it stands."), this);
    m_detailLabel->setObjectName(QStringLiteral("DetailLabel"));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detailLabel->setMinimumWidth(PanelWidth);
    m_detailLabel->setMinimumHeight(DetailLines * fontMetrics().lineSpacing());
    panel.addWidget(m_detailLabel);
    panel.addSpacing(PanelSectionGap);
    auto* heading = new QLabel(tr("Most often missed (heard \u2192 pressed):"), this);
    heading->setWordWrap(true);
    panel.addWidget(heading);
    panel.addSpacing(LegendGap);
    m_confusedLabel = new QLabel(this);
    m_confusedLabel->setObjectName(QStringLiteral("ConfusedLabel"));
    m_confusedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_confusedLabel->setFont(KanaFont());
    m_confusedLabel->setMinimumHeight(
        ShownPairs * std::max(LeastConfusedLine, m_confusedLabel->fontMetrics().lineSpacing()));
    panel.addWidget(m_confusedLabel);
    panel.addStretch();
}

void TProgressForm::CreateChart(QVBoxLayout& window)
{
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("ChartLegend"));
    title->setTextFormat(Qt::RichText);
    title->setWordWrap(true);
    title->setText(tr("Last 30 days: <span style='color:%1'>&#9632;</span> kana met "
                      "&nbsp;<span style='color:%2'>&#9632;</span> kana recalled "
                      "&nbsp;<span style='color:%3'>&#9472;</span> first tries "
                      "recalled right")
                       .arg(TProgressChart::MetColour().name(),
                            TProgressChart::RecalledColour().name(),
                            TProgressChart::AccuracyColour().name()));
    title->setMinimumHeight(ChartLegendHeight);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.addWidget(title);
    window.addSpacing(ChartGap);
    m_chart = new TProgressChart(this);
    m_chart->setMinimumHeight(std::max(ChartHeight, 8 * fontMetrics().height()));
    window.addWidget(m_chart);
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
        m_confusedLabel->setText(lines.isEmpty() ? tr("none yet") : lines.join('\n'));
    } catch (const TStoreError& error) {
        ModalPrompts().Error(this, CoreText(error.what()));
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
    const QString state = tr(Looks[int(level)].Meaning).section(':', 0, 0).trimmed();
    m_detailLabel->setText(KanaWithRomaji(face) + QStringLiteral(" \u2014 ") + state + '\n' +
                           DetailText(m_mastery[index], m_totals[index]));
}

void TProgressForm::ResetBitBtnClick()
{
    if (!ModalPrompts().Confirm(this, tr("Forget the progress of every kana?"))) {
        return;
    }
    try {
        m_progress.Reset();
    } catch (const TStoreError& error) {
        ModalPrompts().Error(this, CoreText(error.what()));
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

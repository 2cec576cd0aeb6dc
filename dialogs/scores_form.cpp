// The Scores window: lists the score table and exports the listed rows.
#include "dialogs/scores_form.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "dialogs/deferred_error.h"
#include "dialogs/score_export.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "presentation/secondary_window.h"
#include "presentation/slot_guard.h"
#include "store/delimited.h"
#include "store/reg_options.h"

namespace {

// Each column is at least Width pixels wide, its width at the 11-pixel font,
// and wider where its header or Characters average characters of a larger
// font need more.
struct TScoreColumn {
    const char* Header;
    int Width;
    int Characters;
    Qt::Alignment Alignment;
};

constexpr std::array<TScoreColumn, 5> ScoreColumns = {{
    {QT_TRANSLATE_NOOP("TScoresForm", "date"), 130, 18, Qt::AlignLeft | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("TScoresForm", "player"), 130, 18, Qt::AlignLeft | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("TScoresForm", "score"), 60, 8, Qt::AlignHCenter | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("TScoresForm", "hints"), 40, 5, Qt::AlignRight | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("TScoresForm", "map"), 116, 16, Qt::AlignHCenter | Qt::AlignVCenter},
}};

// The list at the 11-pixel font, and the margins and gaps around it and the buttons.
constexpr QSize LeastListSize(481, 481);
constexpr int Margin = 8;
constexpr int BottomMargin = 6;
constexpr int ButtonsGap = 15;
constexpr int ExportIndent = 56;
constexpr int CloseIndent = 78;
constexpr QSize LeastClientSize(497, 535);

constexpr int MaxRecordNumber = 255; // record numbers are 8-bit

constexpr const char* ExportFilters = QT_TRANSLATE_NOOP(
    "TScoresForm", "Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)");

QTreeWidgetItem* MakeRow(const std::vector<std::string>& fields)
{
    auto* row = new QTreeWidgetItem;
    // Further fields are ignored; missing ones leave their columns empty.
    for (std::size_t column = 0; column < ScoreColumns.size(); ++column) {
        if (column < fields.size()) {
            row->setText(static_cast<int>(column), QString::fromStdString(fields[column]));
        }
        row->setTextAlignment(static_cast<int>(column), ScoreColumns[column].Alignment);
    }
    return row;
}

// Spreadsheets run a field starting with one of these as a formula; a plain
// signed number is no formula and stays as it is.
bool LooksLikeFormula(const std::string& field)
{
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string::npos) {
        return false;
    }
    const bool signedNumber =
        (field.front() == '-' || field.front() == '+') && field.size() > 1 &&
        std::all_of(field.begin() + 1, field.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !signedNumber;
}

// A leading apostrophe makes a spreadsheet show the field as the text it is.
std::string DefusedField(std::string field)
{
    return LooksLikeFormula(field) ? "'" + field : field;
}

} // namespace

TScoresForm::TScoresForm(const TImageForm& images, TRegOptions& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("ScoresForm"));
    setWindowIcon(images.MainIcon());
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(Margin, Margin, Margin, BottomMargin);
    window->setSpacing(ButtonsGap);
    CreateScoresList();
    window->addWidget(m_scoresListView);
    QPushButton* exportButton =
        MakeLaidOutBitButton(*this, QStringLiteral("ExportBitBtn"), tr("Export"),
                             images.ButtonGlyph(TButtonGlyph::Export));
    QPushButton* close = MakeLaidOutBitButton(*this, QStringLiteral("AcceptBitBtn"), tr("Close"),
                                              images.ButtonGlyph(TButtonGlyph::Tick));
    close->setDefault(true);
    connect(exportButton, &QPushButton::clicked, this, &TScoresForm::ExportBitBtnClick);
    connect(close, &QPushButton::clicked, this, &TScoresForm::AcceptBitBtnClick);
    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(ExportIndent);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addSpacing(CloseIndent);
    window->addLayout(buttons);
    SetUpLaidOutWindow(*this, tr("Velumi Scores"), LeastClientSize);
}

void TScoresForm::CreateScoresList()
{
    m_scoresListView = new QTreeWidget(this);
    m_scoresListView->setObjectName(QStringLiteral("ScoresListView"));
    m_scoresListView->setRootIsDecorated(false);
    m_scoresListView->setItemsExpandable(false);
    m_scoresListView->setSortingEnabled(false);
    m_scoresListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scoresListView->setFocusPolicy(Qt::ClickFocus);
    m_scoresListView->setColumnCount(static_cast<int>(ScoreColumns.size()));
    auto* header = new QTreeWidgetItem;
    for (std::size_t column = 0; column < ScoreColumns.size(); ++column) {
        const int index = static_cast<int>(column);
        header->setText(index, tr(ScoreColumns[column].Header));
        header->setTextAlignment(index, ScoreColumns[column].Alignment);
    }
    m_scoresListView->setHeaderItem(header);
    m_scoresListView->header()->setStretchLastSection(false);
    m_scoresListView->header()->setSectionsClickable(false);
    // The list widens by as much as its columns widen over their least widths.
    const int character = m_scoresListView->fontMetrics().averageCharWidth();
    int widening = 0;
    for (std::size_t column = 0; column < ScoreColumns.size(); ++column) {
        const TScoreColumn& least = ScoreColumns[column];
        const int width = std::max({least.Width, least.Characters * character,
                                    m_scoresListView->header()->sectionSizeHint(int(column))});
        m_scoresListView->setColumnWidth(static_cast<int>(column), width);
        widening += width - least.Width;
    }
    m_scoresListView->setMinimumSize(LeastListSize + QSize(widening, 0));
}

void TScoresForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // The rows read so far stay listed.
        RunShowHandler(*this, [this] { FormShow(); });
    }
}

void TScoresForm::FormShow()
{
    m_scoresListView->clear();
    for (int number = 1; number <= MaxRecordNumber; ++number) {
        const std::optional<std::string> record =
            m_store.ReadScore(static_cast<std::uint8_t>(number));
        if (!record) {
            break;
        }
        m_scoresListView->addTopLevelItem(
            MakeRow(SplitDelimited(*record, ScoreSeparator, ScoreQuote)));
    }
}

void TScoresForm::AcceptBitBtnClick()
{
    hide();
}

QByteArray TScoresForm::ExportText() const
{
    QByteArray text;
    for (int index = 0; index < m_scoresListView->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_scoresListView->topLevelItem(index);
        std::vector<std::string> fields;
        fields.reserve(ScoreColumns.size());
        for (int column = 0; column < static_cast<int>(ScoreColumns.size()); ++column) {
            fields.push_back(DefusedField(row->text(column).toStdString()));
        }
        text += QByteArray::fromStdString(JoinDelimited(fields, U',', U'"'));
        text += "\r\n";
    }
    return text;
}

void TScoresForm::ExportBitBtnClick()
{
    const QString chosen =
        ModalPrompts().SaveFileName(this, tr(ExportFilters), QStringLiteral("csv"));
    if (chosen.isNull()) {
        return;
    }
    if (chosen.isEmpty()) {
        ModalPrompts().Error(this, tr("Please specify the file name."));
        return;
    }
    const QString fullName = QFileInfo(chosen).absoluteFilePath();
    GuardSlot(this, [this, &fullName] {
        SaveExportFile(fullName, ExportText());
        ModalPrompts().Information(this, tr("The file: %1\nhas been saved.").arg(fullName));
    });
}

void TScoresForm::reject()
{
    AcceptBitBtnClick();
}

void TScoresForm::closeEvent(QCloseEvent* event)
{
    event->accept();
}

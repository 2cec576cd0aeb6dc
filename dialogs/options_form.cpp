// The Options dialog: previews, radio groups, and the choices reported to the main window.
#include "dialogs/options_form.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "board/map_table.h"
#include "board/tile_geometry.h"
#include "dialogs/preview_panel.h"
#include "dialogs/radio_group.h"
#include "presentation/core_texts.h"
#include "presentation/image_store.h"
#include "presentation/secondary_window.h"
#include "presentation/slot_guard.h"
#include "store/settings_keeper.h"

namespace {

constexpr QSize FaceCell(TileWidth, TileHeight);

// The least sizes of the group boxes: their sizes at the 11-pixel font.
constexpr int FaceColumnWidth = 81;
constexpr int BackgroundColumnWidth = 105;
constexpr int MapColumnWidth = 97;
constexpr int ChoicesRowHeight = 193;
constexpr int HintRowHeight = 49;
constexpr int BevelMargin = 8;
constexpr int Spacing = 7;
constexpr int FacePanelGap = 22;
constexpr int BackgroundColumnGap = 6;
constexpr int BackgroundRowGap = 14;
// Inside the group boxes, below their titles: tight enough that the boxes keep
// their 11-pixel sizes at the usual font.
constexpr int BoxMargin = 4;
constexpr QSize LeastClientSize(317, 297);

struct TPanelNames {
    const char* Panel;
    const char* Image;
    const char* Accessible;
};

constexpr TPanelNames FacePanels[] = {
    {"TileFacePanel1", "TileFaceImage1", QT_TRANSLATE_NOOP("TOptionsForm", "Tile face style 1")},
    {"TileFacePanel2", "TileFaceImage2", QT_TRANSLATE_NOOP("TOptionsForm", "Tile face style 2")},
};

constexpr TPanelNames BackgroundPanels[] = {
    {"BgdPanel1", "BGDImage1", QT_TRANSLATE_NOOP("TOptionsForm", "Background 1")},
    {"BgdPanel2", "BgdImage2", QT_TRANSLATE_NOOP("TOptionsForm", "Background 2")},
    {"BgdPanel3", "BgdImage3", QT_TRANSLATE_NOOP("TOptionsForm", "Background 3")},
    {"BgdPanel4", "BgdImage4", QT_TRANSLATE_NOOP("TOptionsForm", "Background 4")},
    {"BgdPanel5", "BgdImage5", QT_TRANSLATE_NOOP("TOptionsForm", "Background 5")},
    {"BgdPanel6", "BgdImage6", QT_TRANSLATE_NOOP("TOptionsForm", "Background 6")},
};

QGroupBox* MakeGroupBox(QWidget& parent, const char* name, const char* caption)
{
    auto* box = new QGroupBox(TOptionsForm::tr(caption), &parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

TPreviewPanel* MakePanel(const QImage& picture, const TPanelNames& names, QWidget* box)
{
    return new TPreviewPanel(picture, QString::fromUtf8(names.Panel),
                             QString::fromUtf8(names.Image), TOptionsForm::tr(names.Accessible),
                             box);
}

} // namespace

TOptionsForm::TOptionsForm(const TImageForm& images, TSettingsKeeper& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("OptionsForm"));
    FormCreate(images);
    SetUpLaidOutWindow(*this, tr("Velumi Options"), LeastClientSize);
}

// The bevel holds the four groups in a grid whose columns and rows are at
// least as large as at the 11-pixel font; the buttons go below it.
void TOptionsForm::FormCreate(const TImageForm& images)
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 4, 0);
    window->setSpacing(Spacing);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("CentralBevel"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(bevel);
    grid->setContentsMargins(BevelMargin, BevelMargin, BevelMargin, BevelMargin);
    grid->setSpacing(Spacing);
    grid->addWidget(CreateFacePanels(images), 0, 0);
    grid->addWidget(CreateBackgroundPanels(images), 0, 1);
    CreateRadioGroups();
    grid->addWidget(&RadioGroupBox(*m_mapRadioGroup), 0, 2);
    grid->addWidget(&RadioGroupBox(*m_hintRadioGroup), 1, 0, 1, 3);
    grid->setColumnMinimumWidth(0, FaceColumnWidth);
    grid->setColumnMinimumWidth(1, BackgroundColumnWidth);
    grid->setColumnMinimumWidth(2, MapColumnWidth);
    grid->setRowMinimumHeight(0, ChoicesRowHeight);
    grid->setRowMinimumHeight(1, HintRowHeight);
    window->addWidget(bevel);
    window->addLayout(CreateButtons(images));
}

QGroupBox* TOptionsForm::CreateFacePanels(const TImageForm& images)
{
    QGroupBox* box = MakeGroupBox(*this, "FaceGroupBox", QT_TR_NOOP("Tile Face"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    column->setSpacing(FacePanelGap);
    // The normal look of face 0 of each atlas.
    const QImage pictures[] = {images.TileAtlas1().copy(QRect(QPoint(0, 0), FaceCell)),
                               images.TileAtlas2().copy(QRect(QPoint(0, 0), FaceCell))};
    column->addStretch();
    for (std::size_t i = 0; i < m_facePanels.size(); ++i) {
        m_facePanels[i] = MakePanel(pictures[i], FacePanels[i], box);
        column->addWidget(m_facePanels[i], 0, Qt::AlignHCenter);
    }
    column->addStretch();
    connect(m_facePanels[0], &TPreviewPanel::Chosen, this, &TOptionsForm::TileFaceImage1Click);
    connect(m_facePanels[1], &TPreviewPanel::Chosen, this, &TOptionsForm::TileFaceImage2Click);
    return box;
}

QGroupBox* TOptionsForm::CreateBackgroundPanels(const TImageForm& images)
{
    QGroupBox* box = MakeGroupBox(*this, "BackgroundGroupBox", QT_TR_NOOP("Game Background"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    grid->setHorizontalSpacing(BackgroundColumnGap);
    grid->setVerticalSpacing(BackgroundRowGap);
    grid->setAlignment(Qt::AlignCenter);
    constexpr int Rows = 3;
    for (std::size_t i = 0; i < m_backgroundPanels.size(); ++i) {
        const QRect cell(PatternSize * static_cast<int>(i), 0, PatternSize, PatternSize);
        m_backgroundPanels[i] =
            MakePanel(images.BackgroundImage().copy(cell), BackgroundPanels[i], box);
        grid->addWidget(m_backgroundPanels[i], int(i) % Rows, int(i) / Rows);
    }
    using TClick = void (TOptionsForm::*)();
    constexpr TClick clicks[] = {&TOptionsForm::BGDImage1Click, &TOptionsForm::BgdImage2Click,
                                 &TOptionsForm::BgdImage3Click, &TOptionsForm::BgdImage4Click,
                                 &TOptionsForm::BgdImage5Click, &TOptionsForm::BgdImage6Click};
    for (std::size_t i = 0; i < m_backgroundPanels.size(); ++i) {
        connect(m_backgroundPanels[i], &TPreviewPanel::Chosen, this, clicks[i]);
    }
    return box;
}

void TOptionsForm::CreateRadioGroups()
{
    QStringList maps;
    for (const char* name : MapNames) {
        maps << MapNameText(QString::fromUtf8(name));
    }
    m_mapRadioGroup =
        MakeRadioGroup(*this, QStringLiteral("MapRadioGroup"), tr("Map Selection"), maps, 1);
    const QStringList hints = {tr("short"), tr("medium"), tr("long")};
    m_hintRadioGroup = MakeRadioGroup(*this, QStringLiteral("HintRadioGroup"),
                                      tr("Hint Display Duration"), hints, 3);
    SelectRadioItem(*m_mapRadioGroup, m_mapChoice);
    SelectRadioItem(*m_hintRadioGroup, m_hintChoice);
    // MapRadioGroupClick and HintRadioGroupClick: any item that becomes selected.
    connect(m_mapRadioGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            m_mapChoice = static_cast<std::uint8_t>(id);
        }
    });
    connect(m_hintRadioGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            m_hintChoice = static_cast<std::uint8_t>(id);
        }
    });
}

// Accept at the left, Cancel in the middle and Apply at the right, as far
// apart as the window is wide.
QHBoxLayout* TOptionsForm::CreateButtons(const TImageForm& images)
{
    QPushButton* accept = MakeLaidOutBitButton(*this, QStringLiteral("AcceptBitBtn"), tr("Accept"),
                                               images.ButtonGlyph(TButtonGlyph::Tick));
    QPushButton* cancel = MakeLaidOutBitButton(*this, QStringLiteral("CancelBitBtn"), tr("Cancel"),
                                               images.ButtonGlyph(TButtonGlyph::Cross));
    QPushButton* apply = MakeLaidOutBitButton(*this, QStringLiteral("ApplyBitBtn"), tr("Apply"),
                                              images.ButtonGlyph(TButtonGlyph::Apply));
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &TOptionsForm::AcceptBitBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TOptionsForm::CancelBitBtnClick);
    connect(apply, &QPushButton::clicked, this, &TOptionsForm::ApplyBitBtnClick);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(BevelMargin, 0, BevelMargin - 2, 0);
    row->addWidget(accept);
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    row->addWidget(apply);
    return row;
}

void TOptionsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TOptionsForm::FormShow()
{
    const TGameSettings& accepted = m_settings.Accepted();
    m_faceChoice = accepted.FaceStyle;
    m_backgroundChoice = accepted.BackgroundIndex;
    m_mapChoice = static_cast<std::uint8_t>(StoredMapId(accepted.MapNumber));
    m_hintChoice = accepted.HintSpeed;
    m_savedFace = m_faceChoice;
    m_savedBackground = m_backgroundChoice;
    m_savedMap = m_mapChoice;
    m_savedHint = m_hintChoice;
    HighlightFace();
    HighlightBackground();
    SelectRadioItem(*m_mapRadioGroup, m_mapChoice);
    SelectRadioItem(*m_hintRadioGroup, m_hintChoice);
}

void TOptionsForm::HighlightFace()
{
    for (std::size_t i = 0; i < m_facePanels.size(); ++i) {
        m_facePanels[i]->SetMarked(m_faceChoice == i);
    }
}

void TOptionsForm::HighlightBackground()
{
    for (std::size_t i = 0; i < m_backgroundPanels.size(); ++i) {
        m_backgroundPanels[i]->SetMarked(m_backgroundChoice == i);
    }
}

void TOptionsForm::ChooseFace(std::uint8_t face)
{
    m_faceChoice = face;
    HighlightFace();
}

void TOptionsForm::ChooseBackground(std::uint8_t background)
{
    m_backgroundChoice = background;
    HighlightBackground();
}

void TOptionsForm::TileFaceImage1Click()
{
    ChooseFace(0);
}
void TOptionsForm::TileFaceImage2Click()
{
    ChooseFace(1);
}
void TOptionsForm::BGDImage1Click()
{
    ChooseBackground(0);
}
void TOptionsForm::BgdImage2Click()
{
    ChooseBackground(1);
}
void TOptionsForm::BgdImage3Click()
{
    ChooseBackground(2);
}
void TOptionsForm::BgdImage4Click()
{
    ChooseBackground(3);
}
void TOptionsForm::BgdImage5Click()
{
    ChooseBackground(4);
}
void TOptionsForm::BgdImage6Click()
{
    ChooseBackground(5);
}

TOptionsChoice TOptionsForm::Choice() const
{
    return TOptionsChoice{
        SettingsFromChoices(m_faceChoice, m_backgroundChoice, m_mapChoice, m_hintChoice),
        m_mapChoice != m_savedMap};
}

void TOptionsForm::ApplyBitBtnClick()
{
    emit OptionsChanged(Choice());
}

void TOptionsForm::AcceptBitBtnClick()
{
    GuardSlot(this, [this] {
        const TGameSettings chosen = Choice().Settings;
        // One transaction: a kill in between leaves the old four, never a mix.
        m_settings.Change([&chosen](TGameSettings& settings) {
            settings.FaceStyle = chosen.FaceStyle;
            settings.BackgroundIndex = chosen.BackgroundIndex;
            settings.MapNumber = chosen.MapNumber;
            settings.HintSpeed = chosen.HintSpeed;
        });
        emit OptionsChanged(Choice());
        hide();
    });
}

void TOptionsForm::CancelBitBtnClick()
{
    m_faceChoice = m_savedFace;
    m_backgroundChoice = m_savedBackground;
    m_mapChoice = m_savedMap;
    m_hintChoice = m_savedHint;
    emit OptionsChanged(Choice());
    hide();
}

void TOptionsForm::reject()
{
    CancelBitBtnClick();
}

void TOptionsForm::closeEvent(QCloseEvent* event)
{
    event->accept();
}

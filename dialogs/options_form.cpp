// The Options dialog: previews, radio groups, and the choices reported to the main window.
#include "dialogs/options_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "board/map_table.h"
#include "board/tile_geometry.h"
#include "dialogs/deferred_error.h"
#include "dialogs/preview_panel.h"
#include "dialogs/radio_group.h"
#include "presentation/image_store.h"
#include "presentation/secondary_window.h"
#include "presentation/slot_guard.h"
#include "store/reg_options.h"

namespace {

constexpr QSize FaceCell(TileWidth, TileHeight);

struct TPanelPlace {
    const char* Panel;
    const char* Image;
    QPoint Place;
};

constexpr TPanelPlace FacePanels[] = {
    {"TileFacePanel1", "TileFaceImage1", {16, 24}},
    {"TileFacePanel2", "TileFaceImage2", {16, 112}},
};

constexpr TPanelPlace BackgroundPanels[] = {
    {"BgdPanel1", "BGDImage1", {8, 24}},  {"BgdPanel2", "BgdImage2", {8, 80}},
    {"BgdPanel3", "BgdImage3", {8, 136}}, {"BgdPanel4", "BgdImage4", {56, 24}},
    {"BgdPanel5", "BgdImage5", {56, 80}}, {"BgdPanel6", "BgdImage6", {56, 136}},
};

QGroupBox* MakeGroupBox(QWidget& parent, const char* name, const char* caption, QRect place)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), &parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    return box;
}

} // namespace

TOptionsForm::TOptionsForm(const TImageForm& images, TRegOptions& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("OptionsForm"));
    SetUpSecondaryWindow(*this, QStringLiteral("Velumi Options"), QSize(317, 297));
    FormCreate(images);
}

void TOptionsForm::FormCreate(const TImageForm& images)
{
    MakeBevel(*this, QStringLiteral("CentralBevel"), QRect(0, 0, 313, 265));
    CreateFacePanels(images);
    CreateBackgroundPanels(images);
    CreateRadioGroups();
    CreateButtons(images);
}

void TOptionsForm::CreateFacePanels(const TImageForm& images)
{
    QGroupBox* box = MakeGroupBox(*this, "FaceGroupBox", "Tile Face", QRect(8, 8, 81, 193));
    // The normal look of face 0 of each atlas.
    const QImage pictures[] = {images.TileAtlas1().copy(QRect(QPoint(0, 0), FaceCell)),
                               images.TileAtlas2().copy(QRect(QPoint(0, 0), FaceCell))};
    for (std::size_t i = 0; i < m_facePanels.size(); ++i) {
        const TPanelPlace& place = FacePanels[i];
        m_facePanels[i] = new TPreviewPanel(pictures[i], QString::fromUtf8(place.Panel),
                                            QString::fromUtf8(place.Image), place.Place, box);
    }
    connect(&m_facePanels[0]->Image(), &TPreviewImage::Clicked, this,
            &TOptionsForm::TileFaceImage1Click);
    connect(&m_facePanels[1]->Image(), &TPreviewImage::Clicked, this,
            &TOptionsForm::TileFaceImage2Click);
}

void TOptionsForm::CreateBackgroundPanels(const TImageForm& images)
{
    QGroupBox* box =
        MakeGroupBox(*this, "BackgroundGroupBox", "Game Background", QRect(96, 8, 105, 193));
    for (std::size_t i = 0; i < m_backgroundPanels.size(); ++i) {
        const TPanelPlace& place = BackgroundPanels[i];
        const QRect cell(PatternSize * static_cast<int>(i), 0, PatternSize, PatternSize);
        m_backgroundPanels[i] =
            new TPreviewPanel(images.BackgroundImage().copy(cell), QString::fromUtf8(place.Panel),
                              QString::fromUtf8(place.Image), place.Place, box);
    }
    using TClick = void (TOptionsForm::*)();
    constexpr TClick clicks[] = {&TOptionsForm::BGDImage1Click, &TOptionsForm::BgdImage2Click,
                                 &TOptionsForm::BgdImage3Click, &TOptionsForm::BgdImage4Click,
                                 &TOptionsForm::BgdImage5Click, &TOptionsForm::BgdImage6Click};
    for (std::size_t i = 0; i < m_backgroundPanels.size(); ++i) {
        connect(&m_backgroundPanels[i]->Image(), &TPreviewImage::Clicked, this, clicks[i]);
    }
}

void TOptionsForm::CreateRadioGroups()
{
    QStringList maps;
    for (const char* name : MapNames) {
        maps << QString::fromUtf8(name);
    }
    m_mapRadioGroup =
        MakeRadioGroup(*this, QStringLiteral("MapRadioGroup"), QStringLiteral("Map Selection"),
                       QRect(208, 8, 97, 193), maps, 1);
    const QStringList hints = {QStringLiteral("short"), QStringLiteral("medium"),
                               QStringLiteral("long")};
    m_hintRadioGroup =
        MakeRadioGroup(*this, QStringLiteral("HintRadioGroup"),
                       QStringLiteral("Hint Display Duration"), QRect(8, 208, 297, 49), hints, 3);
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

void TOptionsForm::CreateButtons(const TImageForm& images)
{
    QPushButton* accept =
        MakeBitButton(*this, QStringLiteral("AcceptBitBtn"), QStringLiteral("Accept"),
                      images.ButtonGlyph(TButtonGlyph::Tick), QRect(8, 272, 75, 25));
    QPushButton* cancel =
        MakeBitButton(*this, QStringLiteral("CancelBitBtn"), QStringLiteral("Cancel"),
                      images.ButtonGlyph(TButtonGlyph::Cross), QRect(120, 272, 75, 25));
    QPushButton* apply =
        MakeBitButton(*this, QStringLiteral("ApplyBitBtn"), QStringLiteral("Apply"),
                      images.ButtonGlyph(TButtonGlyph::Apply), QRect(232, 272, 75, 25));
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &TOptionsForm::AcceptBitBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TOptionsForm::CancelBitBtnClick);
    connect(apply, &QPushButton::clicked, this, &TOptionsForm::ApplyBitBtnClick);
}

void TOptionsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        RunShowHandler(*this, [this] { FormShow(); });
    }
}

void TOptionsForm::FormShow()
{
    m_faceChoice = m_store.ReadFace();
    m_backgroundChoice = m_store.ReadBackground();
    m_mapChoice = m_store.ReadMapId();
    m_hintChoice = m_store.ReadHintSpeed();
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
        // One transaction: a kill in between leaves the old four, never a mix.
        m_store.WriteSettings({{TSetting::Face, m_faceChoice},
                               {TSetting::Background, m_backgroundChoice},
                               {TSetting::MapId, m_mapChoice},
                               {TSetting::HintSpeed, m_hintChoice}});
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

// The Options dialog: tile face style, background pattern, map and hint
// duration, with Apply, Accept and Cancel.
#pragma once

#include <array>
#include <cstdint>

#include <QDialog>

#include "game/game_settings.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class TImageForm;
class TPreviewPanel;
class TSettingsKeeper;

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    // Shows the settings as last accepted and stores an accepted choice
    // through `settings`, which must outlive the window.
    TOptionsForm(const TImageForm& images, TSettingsKeeper& settings, QWidget* parent = nullptr);

    // The current choices; MapChanged compares the map with the one accepted
    // when the dialog was last shown.
    TOptionsChoice Choice() const;

signals:
    // Apply, Accept (after storing) and Cancel (with the restored choices)
    // report the choices; meant for a direct connection, so the receiver has
    // handled them, and may have hidden the dialog, when the button returns.
    void OptionsChanged(const TOptionsChoice& choice);

public slots:
    void TileFaceImage1Click();
    void TileFaceImage2Click();
    void BGDImage1Click();
    void BgdImage2Click();
    void BgdImage3Click();
    void BgdImage4Click();
    void BgdImage5Click();
    void BgdImage6Click();
    // A store failure in Accept is shown in an error box; the dialog stays open.
    void AcceptBitBtnClick();
    void CancelBitBtnClick();
    void ApplyBitBtnClick();

protected:
    // Each showing starts from the settings as last accepted.
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    // A close by the window system or by the main window only hides.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const TImageForm& images);
    void FormShow();
    QGroupBox* CreateFacePanels(const TImageForm& images);
    QGroupBox* CreateBackgroundPanels(const TImageForm& images);
    void CreateRadioGroups();
    QHBoxLayout* CreateButtons(const TImageForm& images);
    void ChooseFace(std::uint8_t face);
    void ChooseBackground(std::uint8_t background);
    void HighlightFace();
    void HighlightBackground();

    TSettingsKeeper& m_settings;
    // Until the first showing loads them, the choices are the defaults.
    std::uint8_t m_savedFace = DefaultByte(TSetting::Face);
    std::uint8_t m_savedBackground = DefaultByte(TSetting::Background);
    std::uint8_t m_savedMap = DefaultByte(TSetting::MapId);
    std::uint8_t m_savedHint = DefaultByte(TSetting::HintSpeed);
    std::uint8_t m_faceChoice = m_savedFace;
    std::uint8_t m_backgroundChoice = m_savedBackground;
    std::uint8_t m_mapChoice = m_savedMap;
    std::uint8_t m_hintChoice = m_savedHint;

    std::array<TPreviewPanel*, 2> m_facePanels{};
    std::array<TPreviewPanel*, 6> m_backgroundPanels{};
    QButtonGroup* m_mapRadioGroup = nullptr;
    QButtonGroup* m_hintRadioGroup = nullptr;
};

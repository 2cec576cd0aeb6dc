// The Options dialog: tile face style, background pattern, map and hint
// duration, with Apply, Accept and Cancel.
#pragma once

#include <array>
#include <cstdint>

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class TImageForm;
class TPreviewPanel;

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    TOptionsForm(const TImageForm& images, QWidget* parent = nullptr);

    std::uint8_t FaceChoice() const { return m_faceChoice; }
    std::uint8_t BackgroundChoice() const { return m_backgroundChoice; }
    std::uint8_t MapChoice() const { return m_mapChoice; }
    std::uint8_t HintChoice() const { return m_hintChoice; }

signals:
    // WM_OPTIONSCHANGED, delivered synchronously: the receiver reads the four
    // choices while handling it. LParam 4 means the map changed.
    void OptionsChanged(int wParam, int lParam);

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
    // Each showing reloads the choices from the store.
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    // A close by the window system or by the main window only hides.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const TImageForm& images);
    void FormShow();
    void CreateFacePanels(const TImageForm& images);
    void CreateBackgroundPanels(const TImageForm& images);
    void CreateRadioGroups();
    void CreateButtons(const TImageForm& images);
    void ChooseFace(std::uint8_t face);
    void ChooseBackground(std::uint8_t background);
    void HighlightFace();
    void HighlightBackground();
    int MapLParam() const;

    std::uint8_t m_savedFace = 0;
    std::uint8_t m_savedBackground = 0;
    std::uint8_t m_savedMap = 0;
    std::uint8_t m_savedHint = 1;
    std::uint8_t m_faceChoice = 0;
    std::uint8_t m_backgroundChoice = 0;
    std::uint8_t m_mapChoice = 0;
    std::uint8_t m_hintChoice = 1;

    std::array<TPreviewPanel*, 2> m_facePanels{};
    std::array<TPreviewPanel*, 6> m_backgroundPanels{};
    QButtonGroup* m_mapRadioGroup = nullptr;
    QButtonGroup* m_hintRadioGroup = nullptr;
};

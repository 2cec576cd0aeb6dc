// The Options dialog: tile face style, background pattern, map and hint
// duration, with Apply, Accept and Cancel.
#pragma once

#include <cstdint>

#include <QDialog>

class TImageForm;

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

    // ... the rest is the dialogs developer's.
private:
    std::uint8_t m_faceChoice = 0;
    std::uint8_t m_backgroundChoice = 0;
    std::uint8_t m_mapChoice = 0;
    std::uint8_t m_hintChoice = 1;
};

// The main window's part in teaching the kana: speaking them, and showing
// both kana of a press on the wrong face for a moment.
#include "app/main_window.h"

#include <algorithm>

#include <QLabel>

#include "presentation/face_table.h"
#include "presentation/kana_voice.h"

namespace {

constexpr std::chrono::milliseconds ConfusionShownFor{2000};

} // namespace

void TMainForm::Speak(int face)
{
    if (m_speech) {
        Voice().Speak(face);
    }
}

void TMainForm::SpeakPair(int first, int second)
{
    if (m_speech) {
        Voice().SpeakTwo(first, second);
    }
}

void TMainForm::ShowConfusion(int selected, int pressed)
{
    // The fourth status panel lies below the board, away from both tiles.
    const auto text = [](int face) {
        const TFaceEntry& entry = FaceTable.at(static_cast<std::size_t>(face));
        return QString::fromUtf8(entry.Character) + QLatin1Char(' ') +
               QString::fromUtf8(entry.Romanisation);
    };
    QLabel* panel = StatusPanel(StatusPanelCount - 1);
    panel->setText(text(selected) + QString::fromUtf8(" \u00b7 ") + text(pressed));
    // Widened while shown; the timer gives the panel its own width back.
    panel->setFixedWidth(std::max(m_confusionPanelWidth, panel->sizeHint().width()));
    m_confusionTimer.start(ConfusionShownFor);
}

TKanaVoice& TMainForm::Voice()
{
    // Made on first use, after the window is shown, so start-up stays fast.
    if (m_voice == nullptr) {
        m_voice = new TKanaVoice(this);
    }
    return *m_voice;
}

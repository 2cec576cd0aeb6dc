// The main window's part in teaching the kana: the Learn menu (speech,
// romanisation, progress), speaking the kana, the tile tooltip, and both kana
// of a press on the wrong face shown for a moment.
#include "app/main_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QLabel>

#include "app/board_view.h"
#include "app/notice_panel.h"
#include "board/face_table.h"
#include "dialogs/progress_form.h"
#include "presentation/kana_voice.h"

namespace {

constexpr std::chrono::milliseconds ConfusionShownFor{2000};

QString KanaText(int face)
{
    const TFaceEntry& entry = FaceTable.at(static_cast<std::size_t>(face));
    return QString::fromUtf8(entry.Character) + QLatin1Char(' ') +
           QString::fromUtf8(entry.Romanisation);
}

struct TRomajiChoice {
    TMainAction Action;
    TRomajiMode Mode;
};

constexpr TRomajiChoice RomajiChoices[] = {
    {TMainAction::RomajiAlways, TRomajiMode::Always},
    {TMainAction::RomajiSelectedTileOnly, TRomajiMode::SelectedTileOnly},
    {TMainAction::RomajiNever, TRomajiMode::Never},
};

} // namespace

void TMainForm::CreateLearnActions()
{
    Action(TMainAction::SpeakKana)->setCheckable(true);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const TRomajiChoice& choice : RomajiChoices) {
        Action(choice.Action)->setCheckable(true);
        group->addAction(Action(choice.Action));
    }
}

void TMainForm::ShowLearnSettings()
{
    Action(TMainAction::SpeakKana)->setChecked(IsSpeaking());
    for (const TRomajiChoice& choice : RomajiChoices) {
        Action(choice.Action)->setChecked(choice.Mode == RomajiMode());
    }
}

void TMainForm::SpeakKanaActionExecute()
{
    const bool speech = Action(TMainAction::SpeakKana)->isChecked();
    if (!speech && m_voice != nullptr) {
        m_voice->Stop();
    }
    ChangeSettings([speech](TGameSettings& settings) { settings.Speech = speech; });
}

void TMainForm::RomajiActionExecute()
{
    TRomajiMode mode = RomajiMode();
    for (const TRomajiChoice& choice : RomajiChoices) {
        if (Action(choice.Action)->isChecked()) {
            mode = choice.Mode;
        }
    }
    ChangeSettings(
        [mode](TGameSettings& settings) { settings.Romaji = static_cast<std::uint8_t>(mode); });
    RepaintBoard();
}

void TMainForm::ProgressActionExecute()
{
    // What play has queued belongs in the table before the window reads it.
    m_game.FlushProgress();
    if (m_progressForm == nullptr) {
        m_progressForm = new TProgressForm(m_images, m_kanaProgress, this);
        // A click asks to hear the kana, whether or not play speaks.
        connect(m_progressForm, &TProgressForm::FaceClicked, this, &TMainForm::SpeakFace);
    }
    ShowWindow(m_progressForm);
}

QString TMainForm::ToolTipTextAt(QPoint boardPoint) const
{
    if (m_game.IsPaused()) {
        return {};
    }
    const TTileNumber tile = m_game.HitTest(boardPoint.x(), boardPoint.y());
    return tile == 0 ? QString() : KanaText(m_game.Board().Tiles()[tile].Face());
}

QString TMainForm::ShowToolTipAt(QPoint boardPoint)
{
    QString text = ToolTipTextAt(boardPoint);
    if (!text.isEmpty()) {
        m_game.RomajiLookedUp(m_game.HitTest(boardPoint.x(), boardPoint.y()));
    }
    return text;
}

void TMainForm::SpeakFace(int face)
{
    emit SpeechRequested(face);
    Voice().Speak(face);
}

void TMainForm::Speak(int face)
{
    if (IsSpeaking()) {
        SpeakFace(face);
    }
}

void TMainForm::SpeakPair(int first, int second)
{
    if (IsSpeaking()) {
        emit SpeechRequested(first);
        emit SpeechRequested(second);
        Voice().SpeakTwo(first, second);
    }
}

void TMainForm::ShowConfusion(int selected, int pressed)
{
    // The fourth status panel lies below the board, away from both tiles.
    m_notice->ShowFor(KanaText(selected) + QString::fromUtf8(" \u00b7 ") + KanaText(pressed),
                      ConfusionShownFor);
}

TKanaVoice& TMainForm::Voice()
{
    // Made on first use, after the window is shown, so start-up stays fast.
    if (m_voice == nullptr) {
        m_voice = new TKanaVoice(this);
    }
    return *m_voice;
}

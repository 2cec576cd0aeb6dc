// The main window's part in teaching the kana: the Learn menu (speech,
// romanisation, progress), speaking the kana, the tile tooltip, and both kana
// of a press on the wrong face shown for a moment.
#include "app/main_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QToolButton>

#include "app/board_view.h"
#include "app/keyboard_play.h"
#include "app/notice_panel.h"
#include "board/face_table.h"
#include "dialogs/name_form.h"
#include "dialogs/progress_form.h"
#include "presentation/kana_voice.h"
#include "store/store_error.h"

namespace {

constexpr std::chrono::milliseconds ConfusionShownFor{2000};

QString Character(int face)
{
    return QString::fromUtf8(FaceTable.at(static_cast<std::size_t>(face)).Character);
}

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
    {TMainAction::RomajiUntilLearned, TRomajiMode::UntilLearned},
};

struct TModeChoice {
    TMainAction Action;
    TLearnMode Mode;
};

constexpr TModeChoice ModeChoices[] = {
    {TMainAction::LearnPlain, TLearnMode::Plain},
    {TMainAction::LearnListen, TLearnMode::Listen},
    {TMainAction::LearnSoundPairs, TLearnMode::SoundPairs},
};

// How many slips the winner's line names.
constexpr int SlipsNamed = 3;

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
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    for (const TModeChoice& choice : ModeChoices) {
        Action(choice.Action)->setCheckable(true);
        modes->addAction(Action(choice.Action));
    }
}

void TMainForm::ShowLearnSettings()
{
    Action(TMainAction::SpeakKana)->setChecked(IsSpeaking());
    for (const TRomajiChoice& choice : RomajiChoices) {
        Action(choice.Action)->setChecked(choice.Mode == RomajiMode());
    }
    for (const TModeChoice& choice : ModeChoices) {
        Action(choice.Action)->setChecked(choice.Mode == m_game.LearnMode());
    }
    RefreshKnownFaces();
}

void TMainForm::RefreshKnownFaces()
{
    if (RomajiMode() != TRomajiMode::UntilLearned) {
        return;
    }
    TKnownFaces known;
    // Unreadable progress shows every romanisation: nothing is known for sure.
    try {
        const auto mastery = m_kanaProgress.ReadMastery();
        for (std::size_t face = 0; face < mastery.size(); ++face) {
            known.set(face, mastery[face].Known);
        }
    } catch (const TStoreError&) {
        known.reset();
    }
    m_knownFaces = known;
    m_game.SetKnownFaces(known);
}

TRomajiMode TMainForm::DrawnRomajiMode() const
{
    return m_game.LearnMode() == TLearnMode::Plain ? RomajiMode() : TRomajiMode::Never;
}

void TMainForm::LearnModeActionExecute()
{
    TLearnMode mode = m_game.LearnMode();
    for (const TModeChoice& choice : ModeChoices) {
        if (Action(choice.Action)->isChecked()) {
            mode = choice.Mode;
        }
    }
    if (mode == m_game.LearnMode()) {
        return;
    }
    ChangeSettings(
        [mode](TGameSettings& settings) { settings.LearnMode = static_cast<std::uint8_t>(mode); });
    m_keyboard->Reset();
    m_game.LearnModeChanged();
    RepaintBoard();
}

void TMainForm::RepeatCallActionExecute()
{
    m_game.RepeatCall();
}

void TMainForm::ShowCall(bool called)
{
    m_callButton->setVisible(called);
}

void TMainForm::ShowLearnNotice(TLearnNotice notice, int face)
{
    m_notice->ShowFor(notice == TLearnNotice::ListenAgain
                          ? KanaText(face) + tr(" \u2014 listen again")
                          : tr("find its sound"),
                      ConfusionShownFor);
}

void TMainForm::ShowLearnTally(const TLearnTally& tally)
{
    m_nameForm->SetLearnLine(LearnLine(tally));
}

QString TMainForm::LearnLine(const TLearnTally& tally)
{
    if (tally.Mode == TLearnMode::Plain || tally.Asked == 0) {
        return {};
    }
    QString line = tally.Mode == TLearnMode::Listen
                       ? tr("%1 kana heard \u00b7 %2 recalled at the first try")
                             .arg(tally.Asked)
                             .arg(tally.FirstTry)
                       : tr("%1 sounds paired \u00b7 %2 at the first try")
                             .arg(tally.Asked)
                             .arg(tally.FirstTry);
    std::vector<std::pair<std::pair<int, int>, int>> slips(tally.Slips.begin(), tally.Slips.end());
    // Most often first; equal counts keep the order of the faces.
    std::stable_sort(slips.begin(), slips.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList named;
    for (std::size_t index = 0; index < slips.size() && index < SlipsNamed; ++index) {
        const auto& [faces, count] = slips[index];
        named
            << tr("%1/%2 \u00d7%3").arg(Character(faces.first), Character(faces.second)).arg(count);
    }
    if (!named.isEmpty()) {
        line += tr(" \u00b7 slips: %1").arg(named.join(QStringLiteral(", ")));
    }
    return line;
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
    RefreshKnownFaces();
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
    // Listen and Sound pairs ask for the sound: the tiles do not name themselves.
    if (m_game.IsPaused() || m_game.LearnMode() != TLearnMode::Plain) {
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
    if (SpeaksAloud()) {
        SpeakFace(face);
    }
}

void TMainForm::SpeakPair(int first, int second)
{
    if (SpeaksAloud()) {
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

#include "app/learn_panel.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QStringList>

#include "app/notice_panel.h"
#include "board/face_table.h"
#include "dialogs/progress_form.h"
#include "game/game_control.h"
#include "presentation/kana_text.h"
#include "presentation/kana_voice.h"
#include "store/store_error.h"

namespace {

constexpr std::chrono::milliseconds NoticeShownFor{2000};

QString Character(int face)
{
    return QString::fromUtf8(FaceTable.at(static_cast<std::size_t>(face)).Character);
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

TLearnPanel::TLearnPanel(TGameControl& game, const TImageForm& images,
                         const std::filesystem::path& databasePath, const TMainActions& actions,
                         TNoticePanel& notice, QWidget& window)
    : QObject(&window), m_game(game), m_images(images), m_actions(actions), m_notice(notice),
      m_window(window), m_kanaProgress(databasePath)
{
    ConnectActions();
}

void TLearnPanel::ConnectActions()
{
    m_actions[TMainAction::SpeakKana]->setCheckable(true);
    connect(m_actions[TMainAction::SpeakKana], &QAction::triggered, this,
            &TLearnPanel::SpeakKanaChosen);
    auto* romaji = new QActionGroup(this);
    romaji->setExclusive(true);
    for (const TRomajiChoice& choice : RomajiChoices) {
        QAction* action = m_actions[choice.Action];
        action->setCheckable(true);
        romaji->addAction(action);
        connect(action, &QAction::triggered, this, &TLearnPanel::RomajiChosen);
    }
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    for (const TModeChoice& choice : ModeChoices) {
        QAction* action = m_actions[choice.Action];
        action->setCheckable(true);
        modes->addAction(action);
        connect(action, &QAction::triggered, this, &TLearnPanel::ModeChosen);
    }
    connect(m_actions[TMainAction::Progress], &QAction::triggered, this,
            &TLearnPanel::ProgressChosen);
    connect(m_actions[TMainAction::RepeatCall], &QAction::triggered, this,
            [this] { m_game.RepeatCall(); });
}

void TLearnPanel::ShowSettings()
{
    m_actions[TMainAction::SpeakKana]->setChecked(IsSpeaking());
    for (const TRomajiChoice& choice : RomajiChoices) {
        m_actions[choice.Action]->setChecked(choice.Mode == RomajiMode());
    }
    for (const TModeChoice& choice : ModeChoices) {
        m_actions[choice.Action]->setChecked(choice.Mode == m_game.LearnMode());
    }
}

bool TLearnPanel::IsSpeaking() const
{
    return m_game.Settings().Speech;
}

TRomajiMode TLearnPanel::RomajiMode() const
{
    return static_cast<TRomajiMode>(m_game.Settings().Romaji);
}

TRomajiMode TLearnPanel::DrawnRomajiMode() const
{
    return m_game.LearnMode() == TLearnMode::Plain ? RomajiMode() : TRomajiMode::Never;
}

void TLearnPanel::RefreshKnownFaces()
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

void TLearnPanel::SpeakKanaChosen()
{
    const bool speech = m_actions[TMainAction::SpeakKana]->isChecked();
    if (!speech && m_voice != nullptr) {
        m_voice->Stop();
    }
    m_game.ChangeSettings([speech](TGameSettings& settings) { settings.Speech = speech; });
}

void TLearnPanel::RomajiChosen()
{
    TRomajiMode mode = RomajiMode();
    for (const TRomajiChoice& choice : RomajiChoices) {
        if (m_actions[choice.Action]->isChecked()) {
            mode = choice.Mode;
        }
    }
    m_game.ChangeSettings(
        [mode](TGameSettings& settings) { settings.Romaji = static_cast<std::uint8_t>(mode); });
    RefreshKnownFaces();
    emit LookChanged();
}

void TLearnPanel::ModeChosen()
{
    TLearnMode mode = m_game.LearnMode();
    for (const TModeChoice& choice : ModeChoices) {
        if (m_actions[choice.Action]->isChecked()) {
            mode = choice.Mode;
        }
    }
    if (mode == m_game.LearnMode()) {
        return;
    }
    m_game.ChangeSettings(
        [mode](TGameSettings& settings) { settings.LearnMode = static_cast<std::uint8_t>(mode); });
    emit ModeChanged();
    m_game.LearnModeChanged();
    emit LookChanged();
}

void TLearnPanel::ProgressChosen()
{
    // What play has queued belongs in the table before the window reads it.
    m_game.FlushProgress();
    if (m_progressForm == nullptr) {
        m_progressForm = new TProgressForm(m_images, m_kanaProgress, &m_window);
        // A click asks to hear the kana, whether or not play speaks.
        connect(m_progressForm, &TProgressForm::FaceClicked, this, &TLearnPanel::SpeakFace);
    }
    m_progressForm->show();
    m_progressForm->raise();
    m_progressForm->activateWindow();
}

void TLearnPanel::ShowLearnNotice(TLearnNotice notice, int face)
{
    m_notice.ShowFor(notice == TLearnNotice::ListenAgain
                         ? KanaText(face) + tr(" \u2014 listen again")
                         : tr("find its sound"),
                     NoticeShownFor);
}

void TLearnPanel::ShowConfusion(int selected, int pressed)
{
    // The fourth status panel lies below the board, away from both tiles.
    m_notice.ShowFor(KanaText(selected) + QString::fromUtf8(" \u00b7 ") + KanaText(pressed),
                     NoticeShownFor);
}

QString TLearnPanel::LearnLine(const TLearnTally& tally)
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

QString TLearnPanel::ToolTipTextAt(QPoint boardPoint) const
{
    // Listen and Sound pairs ask for the sound: the tiles do not name themselves.
    if (m_game.IsPaused() || m_game.LearnMode() != TLearnMode::Plain) {
        return {};
    }
    const TTileNumber tile = m_game.HitTest(boardPoint.x(), boardPoint.y());
    return tile == 0 ? QString() : KanaText(m_game.Board().Tiles()[tile].Face());
}

QString TLearnPanel::ShowToolTipAt(QPoint boardPoint)
{
    QString text = ToolTipTextAt(boardPoint);
    if (!text.isEmpty()) {
        m_game.RomajiLookedUp(m_game.HitTest(boardPoint.x(), boardPoint.y()));
    }
    return text;
}

bool TLearnPanel::SpeaksAloud() const
{
    // A learning mode asks for sounds: they are heard whatever Speak kana says.
    return IsSpeaking() || m_game.LearnMode() != TLearnMode::Plain;
}

void TLearnPanel::Speak(int face)
{
    if (SpeaksAloud()) {
        SpeakFace(face);
    }
}

void TLearnPanel::SpeakPair(int first, int second)
{
    if (SpeaksAloud()) {
        emit SpeechRequested(first);
        emit SpeechRequested(second);
        Voice().SpeakTwo(first, second);
    }
}

void TLearnPanel::SpeakFace(int face)
{
    emit SpeechRequested(face);
    Voice().Speak(face);
}

TKanaVoice& TLearnPanel::Voice()
{
    // Made on first use, after the window is shown, so start-up stays fast.
    if (m_voice == nullptr) {
        m_voice = new TKanaVoice(this);
    }
    return *m_voice;
}

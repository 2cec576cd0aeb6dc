// The main window's part in teaching the kana: the Learn menu (speech,
// romanisation, mode, progress), the voice, the tile tooltip, and the short
// notices of a slip or a missed call. The window hands the game's learning
// effects on to it.
#pragma once

#include <filesystem>

#include <QObject>
#include <QPoint>
#include <QString>

#include "app/main_actions.h"
#include "game/game_effects.h"
#include "game/learn_tally.h"
#include "presentation/board_drawing.h"
#include "store/kana_progress.h"

class TGameControl;
class TImageForm;
class TKanaVoice;
class TNoticePanel;
class TProgressForm;

class TLearnPanel : public QObject {
    Q_OBJECT
public:
    // `window` parents the Progress window; the actions, the notice panel and
    // the game belong to it and outlive this panel, its child.
    TLearnPanel(TGameControl& game, const TImageForm& images,
                const std::filesystem::path& databasePath, const TMainActions& actions,
                TNoticePanel& notice, QWidget& window);

    // Checks the Learn menu's items as the settings say.
    void ShowSettings();

    // Whether the kana are spoken (Learn > Speak kana).
    bool IsSpeaking() const;
    TRomajiMode RomajiMode() const;
    // The romanisation as the board draws it: hidden everywhere in Listen and
    // Sound pairs, where the learner finds the sound.
    TRomajiMode DrawnRomajiMode() const;
    // Until learned: which kana are known, read again from the progress
    // (at each deal, the first included, and when the choice is made).
    void RefreshKnownFaces();
    // Until learned: the kana whose romanisation is no longer drawn.
    const TKnownFaces& KnownFaces() const { return m_knownFaces; }

    // The game's learning effects.
    void Speak(int face);
    void SpeakPair(int first, int second);
    void ShowConfusion(int selected, int pressed);
    void ShowLearnNotice(TLearnNotice notice, int face);

    // The winner dialog's line for a game in a learning mode; empty for plain play.
    static QString LearnLine(const TLearnTally& tally);
    // The tooltip for a point of the board image: the kana and romanisation
    // of the free tile a press there would take, else nothing.
    QString ToolTipTextAt(QPoint boardPoint) const;
    // The tooltip as shown: its text, and a peek logged when the romanisation is hidden.
    QString ShowToolTipAt(QPoint boardPoint);

    // Made when Learn > Progress is first chosen; null until then.
    TProgressForm* ProgressForm() const { return m_progressForm; }

signals:
    // A kana goes to the voice (silent without an audio device).
    void SpeechRequested(int face);
    // The board is drawn differently: romanisation or mode changed.
    void LookChanged();
    // Learn > Mode changed what the player is asked; the deal may have started again.
    void ModeChanged();

private:
    void ConnectActions();
    bool SpeaksAloud() const;
    void SpeakFace(int face);
    TKanaVoice& Voice();

    void SpeakKanaChosen();
    void RomajiChosen();
    void ModeChosen();
    void ProgressChosen();

    TGameControl& m_game;
    const TImageForm& m_images;
    const TMainActions& m_actions;
    TNoticePanel& m_notice;
    QWidget& m_window;
    TKanaProgress m_kanaProgress;
    TKnownFaces m_knownFaces;
    TKanaVoice* m_voice = nullptr;
    TProgressForm* m_progressForm = nullptr;
};

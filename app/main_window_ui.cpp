// The main window's widgets: actions, menus, tool bars, board image and
// status bar. At the first-start size they lie exactly as first designed; the
// board takes whatever a larger or smaller window adds or takes away.
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/board_view.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "presentation/core_texts.h"
#include "presentation/image_store.h"

namespace {

constexpr int CoolBarHeight = 29;
constexpr int NarrowestWidth = 160;
constexpr int StatusBarHeight = 19;
// What QStatusBar keeps above and below its panels.
constexpr int StatusBarRoom = 5;
constexpr int ToolButtonSpacing = 20;
constexpr int TypedPanelWidth = 40;

struct TToolBarRow {
    const char* Name;
    int Width;
    std::vector<TMainAction> Buttons;
};

struct TSeparator {};

struct TSubmenu {
    const char* Name;
    const char* Title;
    std::vector<TMainAction> Items;
};

using TMenuItem = std::variant<TMainAction, TSeparator, TSubmenu>;

struct TMenuRow {
    const char* Name;
    const char* Title;
    std::vector<TMenuItem> Items;
};

struct TPanelRow {
    int Width;
    Qt::Alignment Alignment;
    // The widest text the rules put in the panel, in English; the panel is
    // at least as wide as it needs in the window's font and language.
    const char* Widest;
};

const TToolBarRow ToolBarRows[] = {
    {"MainToolBar", 165, {TMainAction::NewGame, TMainAction::Scores, TMainAction::Properties}},
    {"GameToolBar", 372, {TMainAction::Hint, TMainAction::Shuffle, TMainAction::Undo}},
    {"HelpToolBar", 111, {TMainAction::Help, TMainAction::About}},
};

const TMenuRow MenuRows[] = {
    {"Game",
     QT_TRANSLATE_NOOP("TMainForm", "&Game"),
     {TMainAction::NewGame, TMainAction::Restart, TMainAction::PlayDeal, TMainAction::WinnableDeals,
      TMainAction::Scores, TSeparator{}, TMainAction::Hint, TMainAction::Shuffle,
      TMainAction::Pause, TMainAction::FullScreen, TSeparator{}, TMainAction::Exit}},
    {"EditMenu",
     QT_TRANSLATE_NOOP("TMainForm", "&Edit"),
     {TMainAction::Undo, TMainAction::Redo, TSeparator{}, TMainAction::Properties}},
    {"LearnMenu",
     QT_TRANSLATE_NOOP("TMainForm", "&Learn"),
     {TMainAction::SpeakKana,
      TSubmenu{"ModeMenu",
               QT_TRANSLATE_NOOP("TMainForm", "&Mode"),
               {TMainAction::LearnPlain, TMainAction::LearnListen, TMainAction::LearnSoundPairs}},
      TSubmenu{"RomanisationMenu",
               QT_TRANSLATE_NOOP("TMainForm", "&Romanisation"),
               {TMainAction::RomajiAlways, TMainAction::RomajiSelectedTileOnly,
                TMainAction::RomajiNever, TMainAction::RomajiUntilLearned}},
      TSeparator{}, TMainAction::Progress}},
    {"HelpMenu",
     QT_TRANSLATE_NOOP("TMainForm", "&Help"),
     {TMainAction::Help, TSeparator{}, TMainAction::About}},
};

const TPanelRow PanelRows[StatusPanelCount] = {
    {150, Qt::AlignCenter, "Tiles left:  184/184"},
    {150, Qt::AlignCenter, "Hints:  999"},
    {150, Qt::AlignCenter, "Time:  99:59:59"},
    {50, Qt::AlignLeft | Qt::AlignVCenter, ""},
};
// Room beside a panel's text for the text's own side bearings.
constexpr int PanelTextRoom = 4;

// A panel as wide as its widest text needs in the label's font, translated.
int PanelWidthFor(QLabel& label, const char* widest)
{
    const QString text = CoreText(widest);
    return label.fontMetrics().horizontalAdvance(text) + 2 * label.frameWidth() +
           2 * label.margin() + PanelTextRoom;
}

} // namespace

void TMainForm::CreateActions()
{
    struct TActionRow {
        TMainAction Action;
        const char* Name;
        const char* Category;
        const char* Caption;
        const char* Hint;
        std::optional<TActionGlyph> Glyph;
        bool Enabled;
        // Null where another part acts on the command (the Learn menu's).
        void (TMainForm::*Execute)();
        // Qt's standard key where the platform defines one, else Key ("" for none).
        // Plain letters are for typing romanisations: no command takes one
        // that begins a romanisation.
        QKeySequence::StandardKey StandardKey;
        const char* Key;
    };
    using Keys = QKeySequence;
    static const TActionRow rows[MainActionCount] = {
        {TMainAction::NewGame, "NewGameAction", "Game", QT_TR_NOOP("&New Game"),
         QT_TR_NOOP("New Game"), TActionGlyph::NewGame, true, &TMainForm::NewGameActionExecute,
         Keys::New, ""},
        {TMainAction::Hint, "HintAction", "Game", QT_TR_NOOP("H&int"), QT_TR_NOOP("Hint"),
         TActionGlyph::Hint, true, &TMainForm::HintActionExecute, Keys::UnknownKey, "Ctrl+H"},
        {TMainAction::Shuffle, "ShuffleAction", "Game", QT_TR_NOOP("S&huffle"),
         QT_TR_NOOP("Shuffle"), TActionGlyph::Shuffle, true, &TMainForm::ShuffleActionExecute,
         Keys::UnknownKey, "Ctrl+Shift+S"},
        {TMainAction::Exit, "ExitAction", "Game", QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit"),
         TActionGlyph::Exit, true, &TMainForm::ExitActionExecute, Keys::Quit, "Ctrl+Q"},
        {TMainAction::Undo, "UndoAction", "Edit", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo"),
         TActionGlyph::Undo, false, &TMainForm::UndoActionExecute, Keys::Undo, ""},
        {TMainAction::Properties, "PropertiesAction", "Edit", QT_TR_NOOP("&Options"),
         QT_TR_NOOP("Options"), TActionGlyph::Options, true, &TMainForm::PropertiesActionExecute,
         Keys::UnknownKey, ""},
        {TMainAction::About, "AboutAction", "Help", QT_TR_NOOP("&About"),
         QT_TR_NOOP("About Velumi"), TActionGlyph::About, true, &TMainForm::AboutActionExecute,
         Keys::UnknownKey, ""},
        {TMainAction::Help, "HelpAction", "Help", QT_TR_NOOP("&Help"), QT_TR_NOOP("Help"),
         TActionGlyph::Help, true, &TMainForm::HelpActionExecute, Keys::HelpContents, "F1"},
        {TMainAction::Scores, "ScoresAction", "Game", QT_TR_NOOP("View &Scores"),
         QT_TR_NOOP("Scores"), TActionGlyph::Scores, true, &TMainForm::ScoresActionExecute,
         Keys::UnknownKey, ""},
        {TMainAction::Redo, "RedoAction", "Edit", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo"),
         std::nullopt, false, &TMainForm::RedoActionExecute, Keys::Redo, ""},
        {TMainAction::Restart, "RestartAction", "Game", QT_TR_NOOP("&Restart"),
         QT_TR_NOOP("Play this deal again"), std::nullopt, true, &TMainForm::RestartActionExecute,
         Keys::UnknownKey, ""},
        {TMainAction::PlayDeal, "PlayDealAction", "Game", QT_TR_NOOP("Play &Deal\u2026"),
         QT_TR_NOOP("Play a numbered deal"), std::nullopt, true, &TMainForm::PlayDealActionExecute,
         Keys::UnknownKey, ""},
        {TMainAction::Pause, "PauseAction", "Game", QT_TR_NOOP("&Pause"), QT_TR_NOOP("Pause"),
         std::nullopt, true, &TMainForm::PauseActionExecute, Keys::UnknownKey, "P"},
        {TMainAction::FullScreen, "FullScreenAction", "Game", QT_TR_NOOP("&Full Screen"),
         QT_TR_NOOP("Full Screen"), std::nullopt, true, &TMainForm::FullScreenActionExecute,
         Keys::UnknownKey, "F11"},
        {TMainAction::WinnableDeals, "WinnableDealsAction", "Game", QT_TR_NOOP("&Winnable Deals"),
         QT_TR_NOOP("Deal only games that can be won"), std::nullopt, true,
         &TMainForm::WinnableDealsActionExecute, Keys::UnknownKey, ""},
        {TMainAction::SpeakKana, "SpeakKanaAction", "Learn", QT_TR_NOOP("&Speak kana"),
         QT_TR_NOOP("Speak each kana"), std::nullopt, true, nullptr, Keys::UnknownKey, ""},
        {TMainAction::RomajiAlways, "RomajiAlwaysAction", "Learn", QT_TR_NOOP("&Always"),
         QT_TR_NOOP("Show the romanisation on every tile"), std::nullopt, true, nullptr,
         Keys::UnknownKey, ""},
        {TMainAction::RomajiSelectedTileOnly, "RomajiSelectedTileOnlyAction", "Learn",
         QT_TR_NOOP("&Selected tile only"),
         QT_TR_NOOP("Show the romanisation on the selected tile only"), std::nullopt, true, nullptr,
         Keys::UnknownKey, ""},
        {TMainAction::RomajiNever, "RomajiNeverAction", "Learn", QT_TR_NOOP("&Never"),
         QT_TR_NOOP("Show no romanisation on the tiles"), std::nullopt, true, nullptr,
         Keys::UnknownKey, ""},
        {TMainAction::Progress, "ProgressAction", "Learn", QT_TR_NOOP("&Progress\u2026"),
         QT_TR_NOOP("How well you know each kana"), std::nullopt, true, nullptr, Keys::UnknownKey,
         ""},
        {TMainAction::LearnPlain, "LearnPlainAction", "Learn", QT_TR_NOOP("&Plain"),
         QT_TR_NOOP("Match the tiles by their pictures"), std::nullopt, true, nullptr,
         Keys::UnknownKey, ""},
        {TMainAction::LearnListen, "LearnListenAction", "Learn", QT_TR_NOOP("&Listen"),
         QT_TR_NOOP("Find the kana the game calls"), std::nullopt, true, nullptr, Keys::UnknownKey,
         ""},
        {TMainAction::RomajiUntilLearned, "RomajiUntilLearnedAction", "Learn",
         QT_TR_NOOP("&Until learned"), QT_TR_NOOP("Show the romanisation until you know the kana"),
         std::nullopt, true, nullptr, Keys::UnknownKey, ""},
        {TMainAction::RepeatCall, "RepeatCallAction", "Learn", QT_TR_NOOP("Say the call again"),
         QT_TR_NOOP("Say the called kana again (R)"), std::nullopt, true, nullptr, Keys::UnknownKey,
         ""},
        {TMainAction::LearnSoundPairs, "LearnSoundPairsAction", "Learn", QT_TR_NOOP("&Sound pairs"),
         QT_TR_NOOP("Pair each kana with a speaker tile of its sound"), std::nullopt, true, nullptr,
         Keys::UnknownKey, ""},
    };
    for (const TActionRow& row : rows) {
        auto* action = new QAction(row.Glyph ? m_images.ActionIcon(*row.Glyph) : QIcon(),
                                   tr(row.Caption), this);
        if (!QKeySequence::keyBindings(row.StandardKey).isEmpty()) {
            action->setShortcuts(row.StandardKey);
        } else if (*row.Key != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(row.Key)));
        }
        action->setObjectName(QString::fromUtf8(row.Name));
        action->setProperty("category", QString::fromUtf8(row.Category));
        action->setToolTip(tr(row.Hint));
        action->setStatusTip(tr(row.Hint));
        action->setEnabled(row.Enabled);
        m_wantsEnabled[static_cast<std::size_t>(row.Action)] = row.Enabled;
        if (row.Execute != nullptr) {
            connect(action, &QAction::triggered, this, row.Execute);
        }
        // Shortcuts work also when the menu bar is hidden in full screen.
        addAction(action);
        m_actions[row.Action] = action;
    }
    Action(TMainAction::Pause)->setCheckable(true);
    Action(TMainAction::FullScreen)->setCheckable(true);
    Action(TMainAction::WinnableDeals)->setCheckable(true);
}

void TMainForm::CreateMenus()
{
    for (const TMenuRow& row : MenuRows) {
        QMenu* menu = menuBar()->addMenu(tr(row.Title));
        menu->setObjectName(QString::fromUtf8(row.Name));
        // Escape leaves the menu bar holding the keys; they go back to the
        // board once the menu has gone.
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &TMainForm::ReturnKeysToBoard); });
        for (const TMenuItem& item : row.Items) {
            if (const auto* action = std::get_if<TMainAction>(&item)) {
                menu->addAction(Action(*action));
            } else if (const auto* submenuRow = std::get_if<TSubmenu>(&item)) {
                QMenu* submenu = menu->addMenu(tr(submenuRow->Title));
                submenu->setObjectName(QString::fromUtf8(submenuRow->Name));
                for (const TMainAction subitem : submenuRow->Items) {
                    submenu->addAction(Action(subitem));
                }
            } else {
                menu->addSeparator();
            }
        }
    }
}

void TMainForm::CreateToolBars()
{
    m_coolBar = new QWidget;
    m_coolBar->setObjectName(QStringLiteral("TopCoolBar"));
    m_coolBar->setFixedHeight(CoolBarHeight);
    // On a screen narrower than the tool bars they are cut off at the right
    // rather than the window running off the screen.
    m_coolBar->setMinimumWidth(NarrowestWidth);
    auto* layout = new QHBoxLayout(m_coolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const TToolBarRow& row : ToolBarRows) {
        auto* toolBar = new QToolBar;
        toolBar->setObjectName(QString::fromUtf8(row.Name));
        toolBar->setMovable(false);
        toolBar->setFloatable(false);
        toolBar->setIconSize(QSize(16, 16));
        toolBar->setFixedSize(row.Width, CoolBarHeight);
        // The spacers alone separate the buttons.
        toolBar->layout()->setSpacing(0);
        bool first = true;
        for (const TMainAction button : row.Buttons) {
            if (!first) {
                auto* spacer = new QWidget;
                spacer->setFixedWidth(ToolButtonSpacing);
                toolBar->addWidget(spacer);
            }
            toolBar->addAction(Action(button));
            first = false;
        }
        layout->addWidget(toolBar);
    }
    layout->addStretch();
}

void TMainForm::CreateStatusBar()
{
    // Kept inside the client area rather than as the window's own status bar,
    // so that status tips never blank the panels.
    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("MainStatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setFixedHeight(StatusBarHeight);
    statusBar->setMinimumWidth(NarrowestWidth);
    for (int index = 0; index < StatusPanelCount; ++index) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(index));
        label->setAlignment(PanelRows[index].Alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(
            std::max(PanelRows[index].Width, PanelWidthFor(*label, PanelRows[index].Widest)));
        statusBar->addWidget(label);
        m_panels[index] = label;
    }
    // Listen's call, said again on a click; shown only while a kana is called.
    m_callButton = new QToolButton;
    m_callButton->setObjectName(QStringLiteral("CallButton"));
    m_callButton->setDefaultAction(Action(TMainAction::RepeatCall));
    m_callButton->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    m_callButton->setAutoRaise(true);
    m_callButton->setFocusPolicy(Qt::NoFocus);
    m_callButton->setFixedHeight(StatusBarHeight);
    m_callButton->hide();
    statusBar->addPermanentWidget(m_callButton);
    m_typedPanel = new QLabel;
    m_typedPanel->setObjectName(QStringLiteral("TypedPanel"));
    m_typedPanel->setFixedWidth(TypedPanelWidth);
    m_typedPanel->setAlignment(Qt::AlignCenter);
    m_typedPanel->setFrameShape(QFrame::Panel);
    m_typedPanel->setFrameShadow(QFrame::Sunken);
    m_typedPanel->setToolTip(tr("Letters typed towards a kana"));
    statusBar->addPermanentWidget(m_typedPanel);
    // A line of the window's font in each panel, at least as high as of old.
    statusBar->setFixedHeight(
        std::max(StatusBarHeight, m_typedPanel->fontMetrics().height() + StatusBarRoom));
    m_statusBar = statusBar;
}

void TMainForm::CreateCentralArea()
{
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_boardView = new TBoardView;
    m_boardView->setObjectName(QStringLiteral("BackgroundImage"));
    // The keys are the board's: arrows, letters, Space, Escape.
    m_boardView->setFocusPolicy(Qt::StrongFocus);
    m_boardView->setFocus();
    layout->addWidget(m_coolBar);
    layout->addWidget(m_boardView);
    layout->addWidget(m_statusBar);
    setCentralWidget(client);
    connect(m_boardView, &TBoardView::Pressed, this,
            [this](int x, int y) { m_game.PressAt(x, y); });
    // Repainted after the paint event that noticed the new density has ended.
    connect(m_boardView, &TBoardView::DensityChanged, this, &TMainForm::RepaintBoard,
            Qt::QueuedConnection);
    connect(m_boardView, &TBoardView::ScaleChanged, this, &TMainForm::RepaintBoard);
}

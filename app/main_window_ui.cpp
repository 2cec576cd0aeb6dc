// The main window's widgets: actions, menus, tool bars, board image and
// status bar, laid out to the window's fixed geometry.
#include <optional>
#include <vector>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/board_view.h"
#include "app/main_window.h"
#include "board/placement.h"
#include "presentation/image_store.h"

namespace {

constexpr int ClientWidth = BoardImageWidth;
constexpr int CoolBarHeight = 29;
constexpr int StatusBarHeight = 19;
constexpr int ToolButtonSpacing = 20;

struct TToolBarRow {
    const char* Name;
    int Width;
    std::vector<TMainAction> Buttons;
};

struct TMenuRow {
    const char* Name;
    const char* Title;
    // nullopt marks a separator.
    std::vector<std::optional<TMainAction>> Items;
};

struct TPanelRow {
    int Width;
    Qt::Alignment Alignment;
};

const TToolBarRow ToolBarRows[] = {
    {"MainToolBar", 165, {TMainAction::NewGame, TMainAction::Scores, TMainAction::Properties}},
    {"GameToolBar", 372, {TMainAction::Hint, TMainAction::Shuffle, TMainAction::Undo}},
    {"HelpToolBar", 111, {TMainAction::Help, TMainAction::About}},
};

const TMenuRow MenuRows[] = {
    {"Game",
     "Game",
     {TMainAction::NewGame, TMainAction::Scores, std::nullopt, TMainAction::Hint,
      TMainAction::Shuffle, std::nullopt, TMainAction::Exit}},
    {"EditMenu", "Edit", {TMainAction::Undo, std::nullopt, TMainAction::Properties}},
    {"HelpMenu", "Help", {TMainAction::Help, std::nullopt, TMainAction::About}},
};

const TPanelRow PanelRows[StatusPanelCount] = {
    {150, Qt::AlignCenter},
    {150, Qt::AlignCenter},
    {150, Qt::AlignCenter},
    {50, Qt::AlignLeft | Qt::AlignVCenter},
};

} // namespace

void TMainForm::CreateActions()
{
    struct TActionRow {
        TMainAction Action;
        const char* Name;
        const char* Category;
        const char* Caption;
        const char* Hint;
        TActionGlyph Glyph;
        bool Enabled;
        void (TMainForm::*Execute)();
    };
    static const TActionRow rows[MainActionCount] = {
        {TMainAction::NewGame, "NewGameAction", "Game", "New Game", "New Game",
         TActionGlyph::NewGame, true, &TMainForm::NewGameActionExecute},
        {TMainAction::Hint, "HintAction", "Game", "Hint", "Hint", TActionGlyph::Hint, true,
         &TMainForm::HintActionExecute},
        {TMainAction::Shuffle, "ShuffleAction", "Game", "Shuffle", "Shuffle", TActionGlyph::Shuffle,
         true, &TMainForm::ShuffleActionExecute},
        {TMainAction::Exit, "ExitAction", "Game", "Exit", "Exit", TActionGlyph::Exit, true,
         &TMainForm::ExitActionExecute},
        {TMainAction::Undo, "UndoAction", "Edit", "Undo", "Undo", TActionGlyph::Undo, false,
         &TMainForm::UndoActionExecute},
        {TMainAction::Properties, "PropertiesAction", "Edit", "Options", "Options",
         TActionGlyph::Options, true, &TMainForm::PropertiesActionExecute},
        {TMainAction::About, "AboutAction", "Help", "About", "About Velumi", TActionGlyph::About,
         true, &TMainForm::AboutActionExecute},
        {TMainAction::Help, "HelpAction", "Help", "Help", "Help", TActionGlyph::Help, true,
         &TMainForm::HelpActionExecute},
        {TMainAction::Scores, "ScoresAction", "Game", "View Scores", "Scores", TActionGlyph::Scores,
         true, &TMainForm::ScoresActionExecute},
    };
    for (const TActionRow& row : rows) {
        auto* action =
            new QAction(m_images.ActionIcon(row.Glyph), QString::fromUtf8(row.Caption), this);
        action->setObjectName(QString::fromUtf8(row.Name));
        action->setProperty("category", QString::fromUtf8(row.Category));
        action->setToolTip(QString::fromUtf8(row.Hint));
        action->setStatusTip(QString::fromUtf8(row.Hint));
        action->setEnabled(row.Enabled);
        connect(action, &QAction::triggered, this, row.Execute);
        m_actions[static_cast<int>(row.Action)] = action;
    }
}

void TMainForm::CreateMenus()
{
    for (const TMenuRow& row : MenuRows) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.Title));
        menu->setObjectName(QString::fromUtf8(row.Name));
        for (const std::optional<TMainAction>& item : row.Items) {
            if (item) {
                menu->addAction(Action(*item));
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
    m_coolBar->setFixedSize(ClientWidth, CoolBarHeight);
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
    statusBar->setFixedSize(ClientWidth, StatusBarHeight);
    for (int index = 0; index < StatusPanelCount; ++index) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(index));
        label->setFixedWidth(PanelRows[index].Width);
        label->setAlignment(PanelRows[index].Alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        statusBar->addWidget(label);
        m_panels[index] = label;
    }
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
    layout->addWidget(m_coolBar);
    layout->addWidget(m_boardView);
    layout->addWidget(m_statusBar);
    client->setFixedSize(ClientWidth, CoolBarHeight + BoardImageHeight + StatusBarHeight);
    setCentralWidget(client);
    connect(m_boardView, &TBoardView::Pressed, this,
            [this](int x, int y) { m_game.BackgroundImageMouseDown(x, y); });
    // Repainted after the paint event that noticed the new density has ended.
    connect(m_boardView, &TBoardView::DensityChanged, this, &TMainForm::RepaintBoard,
            Qt::QueuedConnection);
}

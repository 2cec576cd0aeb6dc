// The Help window: the help text, the list of commands and the Close button.
#include "dialogs/help_form.h"

#include <array>

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>

#include "presentation/face_table.h"
#include "presentation/image_store.h"
#include "presentation/secondary_window.h"

namespace {

// Several lines end in a space on purpose: each is one line of the text box.
// The lines after the first seventeen tell what the game teaches, then the
// commands and keys added since; the spellings typing takes follow them.
constexpr std::array<const char*, 41> HelpLines = {
    "'Velumi' is a simple game designed to allow for rapid learning of the most basic of "
    "Japanese symbol sets.",
    "",
    "Hiragana consists of well over forty characters, which correspond to Latin vowels and "
    "syllabi. The game is designed to allow for learning ",
    "of the sounding of the Hiragana symbols. These are indicated to the player and the "
    "recognition of the symbols is learned through the ",
    "method of searching for the similarities of tiles used.",
    "",
    "THE GAME RULES",
    "",
    "At the beginning of each game a player is presented with a collection of 184 tiles. These "
    "are arranged in some complex pattern. The ",
    "player is requested to identify pairs of identical tiles, which are not blocked from right "
    "or left by any other tiles. Then, such free tiles may ",
    "be clicked with the mouse one after the other and in this way removed from the board. In "
    "order for a tile to be available for removal it has ",
    "to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere "
    "on the board.",
    "",
    "The objective of the game is to remove all of the tiles in the shortest possible time.",
    "",
    "The time taken to successfully complete a game is noted in the 'scores' table so that the "
    "player may compare the current result with the ",
    "one obtained by other players if desired.",
    "",
    "LEARNING THE KANA",
    "",
    "Learn > Speak kana: each kana is spoken when its tile is selected, when a pair is removed "
    "and when a hint shows a pair.",
    "\u3092 is read \"o\" in modern Japanese, as \u304a is: both are spoken the same.",
    "Learn > Romanisation: the Latin letters on the tiles are shown on every tile (Always), on "
    "the selected tile only, Never, or Until learned: on a kana's tiles until Progress counts it "
    "as known.",
    "Learn > Mode: Plain is the game as it always was. In Listen the tiles show no romanisation "
    "and the game says a kana that has a free pair: find it by its sound. R, or the speaker "
    "button at the right of the status bar, says it again; typed letters then find no tile. A "
    "press on another kana removes nothing: you hear the call, then the kana you pressed. After "
    "two misses the pair blinks as a hint does, and counts as a hint. \u304a and \u3092 both "
    "answer \"o\". A kana you missed comes back later in the game, kana recalled on several "
    "days come rarely, and now and then a kana is called while one that looks like it is free "
    "too.",
    "Learn > Mode > Sound pairs: two of each kana's four tiles show the kana without its "
    "romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and "
    "a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from "
    "Sound pairs deals the same deal again.",
    "After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how "
    "many you found at the first try, and your slips (heard/pressed).",
    "Learn > Progress\u2026: each kana as not met, met (matched in play), learning or known "
    "(recalled right on two different days), its recall accuracy and when you last met it, the "
    "last 30 days as a chart, and the pairs you most often miss in recall (heard \u2192 "
    "pressed). Click a kana to hear it.",
    "Rest the pointer on a free tile to see its kana and its romanisation.",
    "While the romanisation is hidden, its tooltip and typing it to find a tile count as looking "
    "it up.",
    "Pressing a free tile of another kana while a tile is selected removes nothing: both kana "
    "are spoken and shown below the board for two seconds, for example \"\u306c nu \u00b7 "
    "\u3081 me\".",
    "",
    "MORE COMMANDS AND KEYS",
    "",
    "Game > Pause: hides the board and stops the clock until you press the board or choose Pause "
    "again. Hint, Shuffle, Undo and Redo wait until then.",
    "Edit > Redo: removes again, one by one, the pairs that Undo brought back.",
    "Game > Restart: plays the same deal again from its start.",
    "Game > Play Deal\u2026: plays the deal of the number you give; the number of the deal in "
    "play is in the title bar.",
    "Game > Winnable Deals: new games and shuffles are dealt so that they can be won, as far as "
    "the game can prove it in a moment.",
    "Game > Full Screen: the board fills the screen; Escape leaves it.",
    "Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter "
    "presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; "
    "the letters typed so far show at the right of the status bar until they name one. "
    "Backspace takes back a letter, Escape all of them.",
    "The key of each command is shown beside it in the menus.",
};

struct TMenuItem {
    TActionGlyph Glyph;
    const char* Caption;
};

// The runs of spaces line the dashes up in the window's font; keep them as they are.
constexpr std::array<TMenuItem, 8> MenuItems = {{
    {TActionGlyph::NewGame, "   New Game    -  Start a new game"},
    {TActionGlyph::Scores, "   View Scores  -  The last 31 completed games are listed by the date"},
    {TActionGlyph::Hint,
     "   Hint               -  A suggestion of a move with a ten seconds penalty applied"},
    {TActionGlyph::Shuffle, "   Shuffle          -  Rearrange randomly the tiles"},
    {TActionGlyph::Undo,
     "   Undo            -   92 levels of undo. Shuffling makes the undo start from 0"},
    {TActionGlyph::Options,
     "   Options         -  Choose options. Changing the map restarts the game"},
    {TActionGlyph::Help, "   Help             -  Displays this window"},
    {TActionGlyph::About,
     "   About           -  Displays a short note about the authors of the program"},
}};

constexpr int MenuListBorder = 5;

// "si (し), ti (ち), ...": every other spelling typing takes, with its kana.
QString OtherSpellingsLine()
{
    QStringList spellings;
    for (const TOtherSpelling& spelling : OtherSpellings) {
        for (const TFaceEntry& face : FaceTable) {
            if (QByteArray(face.Romanisation) == spelling.Romanisation) {
                spellings << QString::fromUtf8(spelling.Typed) + QStringLiteral(" (") +
                                 QString::fromUtf8(face.Character) + QStringLiteral(")");
            }
        }
    }
    return QStringLiteral("Besides the spellings on the tiles, these are taken: ") +
           spellings.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// A list view with an inner border between its frame and its items.
class TMenuListView : public QListWidget {
public:
    explicit TMenuListView(QWidget* parent) : QListWidget(parent)
    {
        setViewportMargins(MenuListBorder, MenuListBorder, MenuListBorder, MenuListBorder);
    }
};

} // namespace

THelpForm::THelpForm(const TImageForm& images, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    SetUpSecondaryWindow(*this, QStringLiteral("Velumi Help"), QSize(678, 502));
    CreateHelpText();
    CreateMenuList(images);
    QPushButton* close =
        MakeBitButton(*this, QStringLiteral("CloseBtn"), QStringLiteral("Close"),
                      images.ButtonGlyph(TButtonGlyph::Tick), QRect(536, 472, 75, 25));
    close->setDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &THelpForm::CloseBtnClick);
}

void THelpForm::CreateHelpText()
{
    auto* group = new QGroupBox(QStringLiteral("Velumi Help"), this);
    group->setObjectName(QStringLiteral("HelpGroupBox"));
    group->setGeometry(8, 8, 665, 273);
    auto* memo = new QPlainTextEdit(group);
    memo->setObjectName(QStringLiteral("HelpMemo"));
    memo->setGeometry(8, 15, 649, 250);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    // The text needs more lines than the box holds once it wraps in today's
    // wider fonts; a scroll bar appears then, so no line is out of reach.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void THelpForm::FillHelpText()
{
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("HelpMemo"));
    if (!memo->document()->isEmpty()) {
        return;
    }
    QStringList lines;
    for (const char* line : HelpLines) {
        lines << QString::fromUtf8(line);
    }
    lines << OtherSpellingsLine();
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void THelpForm::showEvent(QShowEvent* event)
{
    FillHelpText();
    QDialog::showEvent(event);
}

void THelpForm::CreateMenuList(const TImageForm& images)
{
    MakeBevel(*this, QStringLiteral("Bevel1"), QRect(8, 288, 665, 177));
    auto* list = new TMenuListView(this);
    list->setObjectName(QStringLiteral("MenuListView"));
    list->setGeometry(16, 296, 649, 161);
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setIconSize(QSize(16, 16));
    for (const TMenuItem& item : MenuItems) {
        list->addItem(
            new QListWidgetItem(images.ActionIcon(item.Glyph), QString::fromUtf8(item.Caption)));
    }
}

void THelpForm::CloseBtnClick()
{
    hide();
}

void THelpForm::reject()
{
    CloseBtnClick();
}

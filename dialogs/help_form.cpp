// The Help window: the help text, the list of commands and the Close button.
#include "dialogs/help_form.h"

#include <array>

#include <QBoxLayout>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>

#include "board/face_table.h"
#include "presentation/image_store.h"
#include "presentation/secondary_window.h"
#include "presentation/titled_box.h"

namespace {

// Several lines end in a space on purpose: each is one line of the text box.
// The lines after the first seventeen tell what the game teaches, then the
// commands and keys added since; the spellings typing takes follow them.
constexpr std::array<const char*, 41> HelpLines = {
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "'Velumi' is a simple game designed to allow for rapid learning of the most basic of "
        "Japanese symbol sets."),
    "",
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Hiragana consists of well over forty characters, which correspond to Latin vowels and "
        "syllabi. The game is designed to allow for learning "),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "of the sounding of the Hiragana symbols. These are indicated to the player and the "
        "recognition of the symbols is learned through the "),
    QT_TRANSLATE_NOOP("THelpForm", "method of searching for the similarities of tiles used."),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "THE GAME RULES"),
    "",
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "At the beginning of each game a player is presented with a collection of 184 tiles. These "
        "are arranged in some complex pattern. The "),
    QT_TRANSLATE_NOOP("THelpForm", "player is requested to identify pairs of identical tiles, "
                                   "which are not blocked from right "
                                   "or left by any other tiles. Then, such free tiles may "),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "be clicked with the mouse one after the other and in this way removed from the board. In "
        "order for a tile to be available for removal it has "),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere "
        "on the board."),
    "",
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "The objective of the game is to remove all of the tiles in the shortest possible time."),
    "",
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "The time taken to successfully complete a game is noted in the 'scores' table so that the "
        "player may compare the current result with the "),
    QT_TRANSLATE_NOOP("THelpForm", "one obtained by other players if desired."),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "LEARNING THE KANA"),
    "",
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Learn > Speak kana: each kana is spoken when its tile is selected, when a pair is removed "
        "and when a hint shows a pair."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "\u3092 is read \"o\" in modern Japanese, as \u304a is: both are spoken the same."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Learn > Romanisation: the Latin letters on the tiles are shown on every tile (Always), on "
        "the selected tile only, Never, or Until learned: on a kana's tiles until Progress counts "
        "it "
        "as known."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Learn > Mode: Plain is the game as it always was. In Listen the tiles show no "
        "romanisation "
        "and the game says a kana that has a free pair: find it by its sound. R, or the speaker "
        "button at the right of the status bar, says it again; typed letters then find no tile. A "
        "press on another kana removes nothing: you hear the call, then the kana you pressed. "
        "After "
        "two misses the pair blinks as a hint does, and counts as a hint. \u304a and \u3092 both "
        "answer \"o\". A kana you missed comes back later in the game, kana recalled on several "
        "days come rarely, and now and then a kana is called while one that looks like it is free "
        "too."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Learn > Mode > Sound pairs: two of each kana's four tiles show the kana without its "
        "romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile "
        "and "
        "a speaker tile of the same sound; two tiles that look alike never pair. Changing to or "
        "from "
        "Sound pairs deals the same deal again."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how "
        "many you found at the first try, and your slips (heard/pressed)."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Learn > Progress\u2026: each kana as not met, met (matched in play), learning or known "
        "(recalled right on two different days), its recall accuracy and when you last met it, the "
        "last 30 days as a chart, and the pairs you most often miss in recall (heard \u2192 "
        "pressed). Click a kana to hear it."),
    QT_TRANSLATE_NOOP("THelpForm",
                      "Rest the pointer on a free tile to see its kana and its romanisation."),
    QT_TRANSLATE_NOOP("THelpForm", "While the romanisation is hidden, its tooltip and typing it to "
                                   "find a tile count as looking "
                                   "it up."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Pressing a free tile of another kana while a tile is selected removes nothing: both kana "
        "are spoken and shown below the board for two seconds, for example \"\u306c nu \u00b7 "
        "\u3081 me\"."),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "MORE COMMANDS AND KEYS"),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "Game > Pause: hides the board and stops the clock until you "
                                   "press the board or choose Pause "
                                   "again. Hint, Shuffle, Undo and Redo wait until then."),
    QT_TRANSLATE_NOOP("THelpForm",
                      "Edit > Redo: removes again, one by one, the pairs that Undo brought back."),
    QT_TRANSLATE_NOOP("THelpForm", "Game > Restart: plays the same deal again from its start."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Game > Play Deal\u2026: plays the deal of the number you give; the number of the deal in "
        "play is in the title bar."),
    QT_TRANSLATE_NOOP("THelpForm", "Game > Winnable Deals: new games and shuffles are dealt so "
                                   "that they can be won, as far as "
                                   "the game can prove it in a moment."),
    QT_TRANSLATE_NOOP("THelpForm",
                      "Game > Full Screen: the board fills the screen; Escape leaves it."),
    QT_TRANSLATE_NOOP(
        "THelpForm",
        "Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter "
        "presses the tile in it. Typing a romanisation moves the frame to a free tile of that "
        "kana; "
        "the letters typed so far show at the right of the status bar until they name one. "
        "Backspace takes back a letter, Escape all of them."),
    QT_TRANSLATE_NOOP("THelpForm", "The key of each command is shown beside it in the menus."),
};

struct TMenuItem {
    TActionGlyph Glyph;
    const char* Caption;
};

// The runs of spaces line the dashes up in the window's font; keep them as they are.
constexpr std::array<TMenuItem, 8> MenuItems = {{
    {TActionGlyph::NewGame, QT_TRANSLATE_NOOP("THelpForm", "   New Game    -  Start a new game")},
    {TActionGlyph::Scores,
     QT_TRANSLATE_NOOP("THelpForm",
                       "   View Scores  -  The last 31 completed games are listed by the date")},
    {TActionGlyph::Hint,
     QT_TRANSLATE_NOOP(
         "THelpForm",
         "   Hint               -  A suggestion of a move with a ten seconds penalty applied")},
    {TActionGlyph::Shuffle,
     QT_TRANSLATE_NOOP("THelpForm", "   Shuffle          -  Rearrange randomly the tiles")},
    {TActionGlyph::Undo,
     QT_TRANSLATE_NOOP(
         "THelpForm",
         "   Undo            -   92 levels of undo. Shuffling makes the undo start from 0")},
    {TActionGlyph::Options,
     QT_TRANSLATE_NOOP("THelpForm",
                       "   Options         -  Choose options. Changing the map restarts the game")},
    {TActionGlyph::Help,
     QT_TRANSLATE_NOOP("THelpForm", "   Help             -  Displays this window")},
    {TActionGlyph::About,
     QT_TRANSLATE_NOOP(
         "THelpForm",
         "   About           -  Displays a short note about the authors of the program")},
}};

constexpr int MenuListBorder = 5;

// The places of old at the usual font: the window 678 x 502, the text box 15
// pixels below the top of its box, the list and the text box 649 wide.
constexpr QSize LeastClientSize(678, 502);
constexpr QSize MemoSize(649, 250);
constexpr QSize MenuListSize(649, 161);
constexpr int MemoTop = 15;
constexpr int Margin = 8;
constexpr int RightMargin = 5;
constexpr int BottomMargin = 5;
constexpr int Spacing = 7;
constexpr int CloseRightIndent = 62;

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
    return THelpForm::tr("Besides the spellings on the tiles, these are taken: %1.")
        .arg(spellings.join(QStringLiteral(", ")));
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

// The text box in its titled box, the list in its bevel, Close below: at the
// usual font each at its place of old, larger where the font needs it.
THelpForm::THelpForm(const TImageForm& images, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(Margin, Margin, RightMargin, BottomMargin);
    window->setSpacing(Spacing);
    window->addWidget(CreateHelpText());
    window->addWidget(CreateMenuList(images));
    QPushButton* close = MakeLaidOutBitButton(*this, QStringLiteral("CloseBtn"), tr("Close"),
                                              images.ButtonGlyph(TButtonGlyph::Tick));
    close->setDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &THelpForm::CloseBtnClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addSpacing(CloseRightIndent);
    window->addLayout(buttons);
    SetUpLaidOutWindow(*this, tr("Velumi Help"), LeastClientSize);
}

QWidget* THelpForm::CreateHelpText()
{
    auto* group = new TTitledBox(tr("Velumi Help"), MemoTop, Margin, this);
    group->setObjectName(QStringLiteral("HelpGroupBox"));
    auto* memo = new QPlainTextEdit(group);
    memo->setObjectName(QStringLiteral("HelpMemo"));
    memo->setMinimumSize(MemoSize);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(memo);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    // The text needs more lines than the box holds once it wraps in today's
    // wider fonts; a scroll bar appears then, so no line is out of reach.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return group;
}

void THelpForm::FillHelpText()
{
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("HelpMemo"));
    if (!memo->document()->isEmpty()) {
        return;
    }
    QStringList lines;
    for (const char* line : HelpLines) {
        lines << tr(line);
    }
    lines << OtherSpellingsLine();
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void THelpForm::showEvent(QShowEvent* event)
{
    FillHelpText();
    QDialog::showEvent(event);
}

QWidget* THelpForm::CreateMenuList(const TImageForm& images)
{
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* list = new TMenuListView(bevel);
    list->setObjectName(QStringLiteral("MenuListView"));
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setIconSize(QSize(16, 16));
    for (const TMenuItem& item : MenuItems) {
        list->addItem(new QListWidgetItem(images.ActionIcon(item.Glyph), tr(item.Caption)));
    }
    // Every command whole, on one line each, in the window's font.
    const int frame = 2 * (list->frameWidth() + MenuListBorder);
    list->setMinimumSize(MenuListSize.expandedTo(QSize(
        list->sizeHintForColumn(0) + frame, list->sizeHintForRow(0) * list->count() + frame)));
    auto* column = new QVBoxLayout(bevel);
    const int inside = Margin - bevel->frameWidth();
    column->setContentsMargins(inside, inside, inside, inside);
    column->addWidget(list);
    return bevel;
}

void THelpForm::CloseBtnClick()
{
    hide();
}

void THelpForm::reject()
{
    CloseBtnClick();
}

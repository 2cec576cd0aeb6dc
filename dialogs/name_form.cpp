// The winner dialog: the score, the name edit, Accept and Cancel.
#include "dialogs/name_form.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "presentation/answer_key_filter.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "presentation/secondary_window.h"
#include "presentation/slot_guard.h"
#include "store/reg_options.h"

namespace {

// At the usual font the places of old: the controls from 16 pixels in, the
// labels 167 wide beside the 32-pixel icon, the edit 201 x 21 at 56 pixels
// down, the buttons 104 down, all in a 232 x 135 layout centred in a window
// as wide as its title needs. A larger font or a longer text widens the
// controls to the right and makes the window wide enough to keep them.
constexpr int LabelWidth = 167;
const QSize LayoutSize(232, 135);
constexpr int InnerLeft = 16;
constexpr int InnerTop = 16;
constexpr int InnerRightRoom = 9;
// How much wider than of old the controls may grow and still start where they did.
constexpr int SmallGrowth = 24;
constexpr int IconSize = 32;
constexpr int IconGap = 8;
constexpr int EditGap = 8;
constexpr QSize LeastEditSize(201, 21);
constexpr int EditTextRoom = 6;
constexpr int ButtonsGap = 27;
constexpr int AcceptIndent = 8;
constexpr int CancelGap = 29;
constexpr int BottomMargin = 6;
constexpr int LearnLineGap = 4;
// The bevel lies this far around the controls, and 20 below the edit.
constexpr int BevelMargin = 8;
constexpr int BevelRightRoom = 2;
constexpr int BevelBelowEdit = 20;
QString Title()
{
    return TNameForm::tr("You have won the game!");
}
// What a title bar takes beside the title: the window icon, up to three
// buttons and the margins, in the desktop's own font.
constexpr int TitleBarRoom = 100;

int TitleWidth()
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(Title()) + TitleBarRoom;
}

// The window's width and where the controls start. The layout's width, wider
// when the title would not fit the title bar above it (the window manager
// then cuts the title short). Controls a little wider than their 207 pixels
// (the prompt in today's fonts) still start where a centred 232-pixel layout
// starts, the window wide enough to hold them; much wider ones (a large font,
// a longer language) are centred in a window as wide as they need.
std::pair<int, int> WidthAndLeft(int inner)
{
    const int grown = inner - (LabelWidth + IconSize + IconGap);
    if (grown <= SmallGrowth) {
        const int width = std::max({LayoutSize.width(), TitleWidth(),
                                    2 * (InnerLeft + inner + InnerRightRoom) - LayoutSize.width()});
        return {width, (width - LayoutSize.width()) / 2 + InnerLeft};
    }
    const int width = std::max(TitleWidth(), 2 * InnerLeft + inner);
    return {width, (width - inner) / 2};
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(LabelWidth);
    return label;
}

QSpacerItem* Gap(int height)
{
    return new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

} // namespace

TNameForm::TNameForm(const TImageForm& images, TRegOptions& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("NameForm"));
    setWindowIcon(images.MainIcon());
    m_bevel = MakeBevel(*this, QStringLiteral("Bevel1"), QRect());
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IconImage"));
    icon->setFixedSize(IconSize, IconSize);
    icon->setPixmap(images.MainIconPixmap());
    m_congratsLabel = MakeLabel(*this, QStringLiteral("CongratsLabel"), QString());
    m_nameLabel =
        MakeLabel(*this, QStringLiteral("NameLabel"), tr("Please enter your name below:"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("NameEdit"));
    m_nameEdit->setMinimumWidth(LeastEditSize.width());
    m_nameEdit->setFixedHeight(
        std::max(LeastEditSize.height(), m_nameEdit->fontMetrics().height() + EditTextRoom));
    m_accept = MakeLaidOutBitButton(*this, QStringLiteral("AcceptBitBtn"), tr("Accept"),
                                    images.ButtonGlyph(TButtonGlyph::Tick));
    m_cancel = MakeLaidOutBitButton(*this, QStringLiteral("CancelBitBtn"), tr("Cancel"),
                                    images.ButtonGlyph(TButtonGlyph::Cross));
    m_accept->setDefault(true);
    setTabOrder(m_nameEdit, m_accept);
    setTabOrder(m_accept, m_cancel);
    m_nameEdit->setFocus();
    m_learnLabel = MakeLabel(*this, QStringLiteral("LearnLabel"), QString());
    m_learnLabel->setTextFormat(Qt::PlainText);
    m_learnLabel->setWordWrap(true);
    m_learnLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_learnLabel->setContentsMargins(0, LearnLineGap, 0, 0);
    m_learnLabel->hide();
    CreateLayout(icon);
    FitToTexts();
    SetUpLaidOutWindow(*this, Title(), size());
    connect(m_accept, &QPushButton::clicked, this, &TNameForm::AcceptBitBtnClick);
    connect(m_cancel, &QPushButton::clicked, this, &TNameForm::CancelBitBtnClick);
}

void TNameForm::CreateLayout(QWidget* icon)
{
    m_grid = new QGridLayout(this);
    m_grid->setSpacing(0);
    m_grid->setHorizontalSpacing(IconGap);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(0);
    labels->addWidget(m_congratsLabel);
    labels->addWidget(m_nameLabel);
    labels->addStretch();
    m_grid->addWidget(icon, 0, 0, Qt::AlignTop);
    m_grid->addLayout(labels, 0, 1);
    m_grid->addItem(Gap(EditGap), 1, 0);
    m_grid->addWidget(m_nameEdit, 2, 0, 1, 2, Qt::AlignLeft);
    m_grid->addItem(Gap(ButtonsGap), 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addSpacing(AcceptIndent);
    buttons->addWidget(m_accept);
    buttons->addSpacing(CancelGap);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    m_grid->addLayout(buttons, 4, 0, 1, 2);
    // A learning mode's line, under the buttons; hidden (and taking no room) in plain play.
    m_grid->addWidget(m_learnLabel, 5, 0, 1, 2);
    m_grid->setColumnStretch(1, 1);
}

// The controls' width: the edit's, the icon beside the wider label, or the buttons'.
int TNameForm::InnerWidth() const
{
    const int labels = std::max(
        {LabelWidth, m_congratsLabel->sizeHint().width(), m_nameLabel->sizeHint().width()});
    const int buttons = AcceptIndent + m_accept->width() + CancelGap + m_cancel->width();
    return std::max({LeastEditSize.width(), IconSize + IconGap + labels, buttons});
}

void TNameForm::FitToTexts()
{
    const int inner = InnerWidth();
    const auto [width, left] = WidthAndLeft(inner);
    m_grid->setContentsMargins(left, InnerTop, width - left - inner, BottomMargin);
    // The learning line wraps at the dialog's width: its height follows from that width.
    const int laidOut = m_grid->hasHeightForWidth() ? m_grid->totalMinimumHeightForWidth(width)
                                                    : m_grid->totalMinimumSize().height();
    setFixedSize(width, std::max(LayoutSize.height(), laidOut));
    m_grid->activate();
    const QRect edit = m_nameEdit->geometry();
    m_bevel->setGeometry(
        QRect(QPoint(left - BevelMargin, InnerTop - BevelMargin),
              QPoint(left + inner + BevelRightRoom - 1, edit.bottom() + BevelBelowEdit)));
    m_bevel->lower();
}

TNameForm::~TNameForm() = default;

void TNameForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_keyGuard = std::make_unique<TAnswerKeyFilter>(*this, TPromptInput::Text);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TNameForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        m_keyGuard.reset();
    }
}

void TNameForm::SetResult(const QString& scoreText, std::int32_t hintCount, const QString& mapName)
{
    m_scoreText = scoreText;
    m_hintCount = hintCount;
    m_mapName = mapName;
}

void TNameForm::SetLearnLine(const QString& line)
{
    m_learnLabel->setText(line);
    m_learnLabel->setVisible(!line.isEmpty());
    FitToTexts();
}

QString TNameForm::LearnLine() const
{
    return m_learnLabel->text();
}

void TNameForm::FormShow()
{
    m_congratsLabel->setText(tr("Score: %1").arg(m_scoreText));
    FitToTexts();
}

void TNameForm::AcceptBitBtnClick()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) {
        ModalPrompts().Error(this, tr("Please enter your name first."));
        return;
    }
    GuardSlot(this, [this, &name] {
        m_store.AddScore(name.toStdString(), m_scoreText.toStdString(), m_hintCount,
                         m_mapName.toStdString());
        hide();
    });
}

void TNameForm::CancelBitBtnClick()
{
    hide();
}

void TNameForm::reject()
{
    CancelBitBtnClick();
}

void TNameForm::closeEvent(QCloseEvent* event)
{
    event->accept();
}

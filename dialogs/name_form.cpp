// The winner dialog: the score, the name edit, Accept and Cancel.
#include "dialogs/name_form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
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

// The labels reach to the inner edge of the bevel: the layout's 145 pixels
// clip the name prompt in fonts wider than the one it was drawn for.
constexpr int LabelWidth = 167;
constexpr int SmallestFontPixels = 8;
const QSize LayoutSize(232, 135);
const QString Title = QStringLiteral("You have won the game!");
// The learning mode's line: two lines of the dialog's font below the buttons.
constexpr int LearnLineTop = 134;
constexpr int LearnLineHeight = 30;
// What a title bar takes beside the title: the window icon, up to three
// buttons and the margins, in the desktop's own font.
constexpr int TitleBarRoom = 100;

// The layout's width, or wider when the title would not fit the title bar
// above it (the window manager then cuts the title short).
int ClientWidth()
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(Title) + TitleBarRoom;
    return std::max(LayoutSize.width(), title);
}

// A wider window keeps the layout in its middle.
void CentreLayout(QWidget& window)
{
    const int shift = (window.width() - LayoutSize.width()) / 2;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->move(child->pos() + QPoint(shift, 0));
    }
}

// A label keeps its place; its font shrinks until the text fits its width.
void FitText(QLabel& label)
{
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() &&
           font.pixelSize() > SmallestFontPixels) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label.setFont(font);
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

} // namespace

TNameForm::TNameForm(const TImageForm& images, TRegOptions& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("NameForm"));
    SetUpSecondaryWindow(*this, Title, QSize(ClientWidth(), LayoutSize.height()));
    setWindowIcon(images.MainIcon());
    MakeBevel(*this, QStringLiteral("Bevel1"), QRect(8, 8, 217, 89));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IconImage"));
    icon->setGeometry(16, 16, 32, 32);
    icon->setPixmap(images.MainIconPixmap());
    m_congratsLabel =
        MakeLabel(*this, QStringLiteral("CongratsLabel"), QString(), QRect(56, 16, LabelWidth, 13));
    FitText(*MakeLabel(*this, QStringLiteral("NameLabel"),
                       QStringLiteral("Please enter your name below:"),
                       QRect(56, 32, LabelWidth, 13)));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("NameEdit"));
    m_nameEdit->setGeometry(16, 56, 201, 21);
    QPushButton* accept =
        MakeBitButton(*this, QStringLiteral("AcceptBitBtn"), QStringLiteral("Accept"),
                      images.ButtonGlyph(TButtonGlyph::Tick), QRect(24, 104, 75, 25));
    QPushButton* cancel =
        MakeBitButton(*this, QStringLiteral("CancelBitBtn"), QStringLiteral("Cancel"),
                      images.ButtonGlyph(TButtonGlyph::Cross), QRect(128, 104, 75, 25));
    accept->setDefault(true);
    setTabOrder(m_nameEdit, accept);
    setTabOrder(accept, cancel);
    m_nameEdit->setFocus();
    CentreLayout(*this);
    m_learnLabel = new QLabel(this);
    m_learnLabel->setObjectName(QStringLiteral("LearnLabel"));
    m_learnLabel->setTextFormat(Qt::PlainText);
    m_learnLabel->setWordWrap(true);
    m_learnLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_learnLabel->setGeometry(8, LearnLineTop, width() - 16, LearnLineHeight);
    m_learnLabel->hide();
    connect(accept, &QPushButton::clicked, this, &TNameForm::AcceptBitBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TNameForm::CancelBitBtnClick);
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
    setFixedHeight(LayoutSize.height() + (line.isEmpty() ? 0 : LearnLineHeight + 4));
}

QString TNameForm::LearnLine() const
{
    return m_learnLabel->text();
}

void TNameForm::FormShow()
{
    m_congratsLabel->setFont(font());
    m_congratsLabel->setText(QStringLiteral("Score: ") + m_scoreText);
    FitText(*m_congratsLabel);
}

void TNameForm::AcceptBitBtnClick()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) {
        ModalPrompts().Error(this, QStringLiteral("Please enter your name first."));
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

// The About window: the program icon and one line of text per label.
#include "dialogs/about_form.h"

#include <array>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "presentation/image_store.h"
#include "presentation/secondary_window.h"

namespace {

struct TAboutLine {
    const char* Name;
    const char* Text;
};

// Beside the program icon, then below it across the box.
constexpr std::array<TAboutLine, 2> CreditLines = {{
    {"AboutLabel", QT_TRANSLATE_NOOP("TAboutForm", "Program code: the Velumi developers")},
    {"GraphicsLabel", QT_TRANSLATE_NOOP("TAboutForm", "Graphics: Velumi asset generator")},
}};
constexpr std::array<TAboutLine, 3> ProgramLines = {{
    {"VersionLabel", QT_TRANSLATE_NOOP("TAboutForm", "Program Version: 1.0")},
    {"StatementLabel",
     QT_TRANSLATE_NOOP("TAboutForm", "Free software: GNU GPL version 3 or later.")},
    {"UrlLabel", QT_TRANSLATE_NOOP("TAboutForm", "Availability: your distribution's archive")},
}};
// Below the rule.
constexpr std::array<TAboutLine, 2> RequestLines = {{
    {"RequestLabel", QT_TRANSLATE_NOOP("TAboutForm", "Ideas and fault reports are welcome")},
    {"BookLabel", QT_TRANSLATE_NOOP("TAboutForm", "through your distribution's bug tracker.")},
}};

constexpr QSize LeastClientSize(307, 219);
constexpr int Margin = 8;
constexpr int BoxMargin = 8;
constexpr int BoxRightMargin = 4;
constexpr int IconGap = 12;
constexpr int ParagraphGap = 8;
constexpr int CloseIndent = 40;

QLabel* MakeLine(const TAboutLine& line, QWidget* parent)
{
    auto* label = new QLabel(TAboutForm::tr(line.Text), parent);
    label->setObjectName(QString::fromUtf8(line.Name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <std::size_t Count>
QVBoxLayout* MakeLines(const std::array<TAboutLine, Count>& lines, QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (const TAboutLine& line : lines) {
        column->addWidget(MakeLine(line, parent));
    }
    return column;
}

} // namespace

TAboutForm::TAboutForm(const TImageForm& images, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowIcon(images.MainIcon());
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(Margin, Margin, Margin, 2);
    window->setSpacing(7);
    window->addWidget(CreateGroup(images));

    QPushButton* close = MakeLaidOutBitButton(*this, QStringLiteral("CloseOK"), tr("Close"),
                                              images.ButtonGlyph(TButtonGlyph::Tick));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TAboutForm::CloseOKClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addSpacing(CloseIndent - Margin);
    window->addLayout(buttons);
    SetUpLaidOutWindow(*this, tr("About Velumi"), LeastClientSize);
}

QGroupBox* TAboutForm::CreateGroup(const TImageForm& images)
{
    auto* group = new QGroupBox(tr("Program Information"), this);
    group->setObjectName(QStringLiteral("AboutGroupBox"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(BoxMargin, BoxMargin, BoxRightMargin, BoxMargin);
    column->setSpacing(ParagraphGap);

    auto* credits = new QHBoxLayout;
    credits->setSpacing(IconGap);
    auto* picture = new QLabel(group);
    picture->setObjectName(QStringLiteral("ProgramImage"));
    picture->setPixmap(images.MainIconPixmap());
    picture->setFixedSize(32, 32);
    credits->addWidget(picture, 0, Qt::AlignTop);
    credits->addLayout(MakeLines(CreditLines, group));
    credits->addStretch();
    column->addLayout(credits);
    column->addLayout(MakeLines(ProgramLines, group));

    auto* rule = new QFrame(group);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    column->addWidget(rule);
    column->addLayout(MakeLines(RequestLines, group));
    column->addStretch();
    return group;
}

void TAboutForm::CloseOKClick()
{
    hide();
}

void TAboutForm::reject()
{
    CloseOKClick();
}

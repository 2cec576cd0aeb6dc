// The About window: the program icon and one line of text per label.
#include "dialogs/about_form.h"

#include <array>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "presentation/image_store.h"
#include "presentation/secondary_window.h"

namespace {

struct TAboutLine {
    const char* Name;
    int Left;
    int Top;
    const char* Text;
};

// Places are within the group box; each label sizes itself to its text.
constexpr std::array<TAboutLine, 7> AboutLines = {{
    {"AboutLabel", 64, 24, "Program code: the Velumi developers"},
    {"GraphicsLabel", 64, 40, "Graphics: Velumi asset generator"},
    {"VersionLabel", 16, 64, "Program Version: 1.0"},
    {"StatementLabel", 16, 80, "Free software: GNU GPL version 3 or later."},
    {"UrlLabel", 16, 96, "Availability: your distribution's archive"},
    {"RequestLabel", 16, 136, "Ideas and fault reports are welcome"},
    {"BookLabel", 16, 152, "through your distribution's bug tracker."},
}};

} // namespace

TAboutForm::TAboutForm(const TImageForm& images, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    SetUpSecondaryWindow(*this, QStringLiteral("About Velumi"), QSize(307, 219));
    setWindowIcon(images.MainIcon());

    auto* group = new QGroupBox(QStringLiteral("Program Information"), this);
    group->setObjectName(QStringLiteral("AboutGroupBox"));
    group->setGeometry(8, 8, 289, 177);
    auto* picture = new QLabel(group);
    picture->setObjectName(QStringLiteral("ProgramImage"));
    picture->setGeometry(16, 24, 32, 32);
    picture->setPixmap(images.MainIconPixmap());
    for (const TAboutLine& line : AboutLines) {
        auto* label = new QLabel(QString::fromUtf8(line.Text), group);
        label->setObjectName(QString::fromUtf8(line.Name));
        label->setTextFormat(Qt::PlainText);
        label->move(line.Left, line.Top);
        label->adjustSize();
    }
    // A sunken rule along the bottom edge of the bevel's 10-pixel strip.
    auto* rule = new QFrame(group);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setGeometry(16, 120, 257, 2);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    QPushButton* close =
        MakeBitButton(*this, QStringLiteral("CloseOK"), QStringLiteral("Close"),
                      images.ButtonGlyph(TButtonGlyph::Tick), QRect(192, 192, 75, 25));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TAboutForm::CloseOKClick);
}

void TAboutForm::CloseOKClick()
{
    hide();
}

void TAboutForm::reject()
{
    CloseOKClick();
}

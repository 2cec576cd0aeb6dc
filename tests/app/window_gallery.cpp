// Shows the game's main window and one of its other windows as a player with
// a large font, a dark theme and another language would see them, for
// screenshots (tests/app/screenshots.sh): velumi_window_gallery
// [--points P] [--dark] main|options|scores|about|help|progress|winner.
// The language comes from LANGUAGE as in the game; Qt's own options
// (-style Fusion) work as in any Qt program.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QStringList>

#include "app/main_window.h"
#include "dialogs/name_form.h"
#include "presentation/image_store.h"
#include "presentation/translations.h"
#include "store/reg_options.h"

namespace {

// Fusion's dark scheme, as desktops set it.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    for (const auto role : {QPalette::Window, QPalette::Button}) {
        dark.setColor(role, window);
    }
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::ToolTipText, QPalette::BrightText}) {
        dark.setColor(role, Qt::white);
    }
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return dark;
}

void ShowWindow(TMainForm& main, const QString& name)
{
    const std::pair<const char*, TMainAction> actions[] = {
        {"options", TMainAction::Properties}, {"scores", TMainAction::Scores},
        {"about", TMainAction::About},        {"help", TMainAction::Help},
        {"progress", TMainAction::Progress},
    };
    for (const auto& [window, action] : actions) {
        if (name == QLatin1String(window)) {
            main.Action(action)->trigger();
        }
    }
    if (name == QLatin1String("winner")) {
        main.NameForm()->SetResult(QStringLiteral("0:12:34"), 3, QStringLiteral("Babel"));
        main.NameForm()->show();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    QFont font = QApplication::font();
    if (const qsizetype points = arguments.indexOf(QStringLiteral("--points")); points >= 0) {
        font.setPointSizeF(arguments.value(points + 1).toDouble());
        arguments.remove(points, 2);
    }
    QApplication::setFont(font);
    if (arguments.removeAll(QStringLiteral("--dark")) > 0) {
        QApplication::setPalette(DarkPalette());
    }
    const TTranslations translations;
    const std::unique_ptr<TImageForm> images = TImageForm::Load();
    TRegOptions store;
    TMainForm main(*images, store);
    main.show();
    ShowWindow(main, arguments.value(0, QStringLiteral("main")));
    return QApplication::exec();
}

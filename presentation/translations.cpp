// Loading the translations at start-up.
#include "presentation/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations among the resources.
constexpr auto GameTranslations = ":/velumi/i18n";

QLocale g_translationLocale = QLocale::c();

} // namespace

TTranslations::TTranslations(const QLocale& locale)
{
    // The player's languages in order of preference; the first the game
    // speaks wins, and English, the game's own, ends the search.
    for (const QString& language : locale.uiLanguages()) {
        const QLocale preferred(language);
        if (preferred.language() == QLocale::English || preferred.language() == QLocale::C) {
            return;
        }
        if (Install(preferred)) {
            return;
        }
    }
}

bool TTranslations::Install(const QLocale& language)
{
    auto game = std::make_unique<QTranslator>();
    // velumi_pt_BR, then velumi_pt, ...
    if (!game->load(QStringLiteral("velumi_") + language.name(), QLatin1String(GameTranslations))) {
        return false;
    }
    m_translated = true;
    g_translationLocale = language;
    // Qt's own texts (the command line's help, the standard buttons) only
    // with the game's, so that one window never mixes two languages.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language.name(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_installed.push_back(std::move(qt));
    }
    QCoreApplication::installTranslator(game.get());
    m_installed.push_back(std::move(game));
    return true;
}

TTranslations::~TTranslations()
{
    if (m_translated) {
        g_translationLocale = QLocale::c();
    }
    for (const std::unique_ptr<QTranslator>& translator : m_installed) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

QLocale TranslationLocale()
{
    return g_translationLocale;
}

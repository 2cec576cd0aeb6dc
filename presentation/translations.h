// The game's own translations and Qt's, for the player's language.
#pragma once

#include <memory>
#include <vector>

#include <QLocale>

class QTranslator;

// Installs, for as long as it lives, the game's translation (compiled in from
// translations/) for the first of the locale's languages the game speaks, and
// Qt's own (qtbase) for it where the system has it. English, or no language
// the game speaks, installs nothing: the texts stay as written. Needs the
// application object.
class TTranslations {
public:
    explicit TTranslations(const QLocale& locale = QLocale());
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Whether the game's own translation was found for the locale.
    bool IsTranslated() const { return m_translated; }

private:
    bool Install(const QLocale& language);

    std::vector<std::unique_ptr<QTranslator>> m_installed;
    bool m_translated = false;
};

// The locale of the game's translation in use, for dates and the like shown
// beside its texts; C (English) when none is.
QLocale TranslationLocale();

// Translating the rules' and the store's English texts at the window's edge.
// Each known text is a pattern whose %1, %2, ... stand for the parts that
// vary; lupdate reads the patterns here, in the context "CoreText".
#include "presentation/core_texts.h"

#include <iterator>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "board/map_table.h"

namespace {

constexpr const char* Context = "CoreText";

// Every line the core shows the player. A test checks that the core's texts
// still match these. The long ones are split over lines, not missing commas.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr const char* Patterns[] = {
    QT_TRANSLATE_NOOP("CoreText", "Time:  %1"),
    QT_TRANSLATE_NOOP("CoreText", "Tiles left:  %1/%2"),
    QT_TRANSLATE_NOOP("CoreText", "Hints:  %1"),
    QT_TRANSLATE_NOOP("CoreText", "There are no more moves available."),
    QT_TRANSLATE_NOOP("CoreText", "Please shuffle the tiles."),
    QT_TRANSLATE_NOOP("CoreText", "No winning line is left \u2014 Undo can take you back"),
    QT_TRANSLATE_NOOP("CoreText", "You have lost the game."),
    QT_TRANSLATE_NOOP("CoreText", "Please play another one."),
    QT_TRANSLATE_NOOP("CoreText", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "Failed to get data for '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid data type for '%1'"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The settings file %1 is not a Velumi settings database (%2); it was left "
                      "unchanged."),
    QT_TRANSLATE_NOOP("CoreText", "The settings file %1 cannot be used: %2"),
    QT_TRANSLATE_NOOP("CoreText", "The settings and scores cannot be saved; the game goes on with "
                                  "the settings it could read."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The table '%1' in the settings file %2 is not a Velumi progress table "
                      "(%3); it was left unchanged, and so were the settings and scores."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The table '%1' in the settings file %2 holds a damaged row (%3), so the "
                      "progress cannot be shown; the settings and scores are untouched."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The progress of the kana could not be saved in the settings file %1: %2"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The progress of the kana could not be read from the settings file %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "the disk is full"),
    QT_TRANSLATE_NOOP("CoreText", "it is damaged (%1)"),
    QT_TRANSLATE_NOOP("CoreText", "it holds other tables"),
    QT_TRANSLATE_NOOP("CoreText", "it is a %1"),
    QT_TRANSLATE_NOOP("CoreText", "a row holds '%1' as a count"),
    QT_TRANSLATE_NOOP("CoreText", "a row holds '%1' as a face"),
    QT_TRANSLATE_NOOP("CoreText", "no configuration folder is known"),
    QT_TRANSLATE_NOOP("CoreText", "cannot make the folder '%1': %2"),
    QT_TRANSLATE_NOOP("CoreText", "not a folder"),
    QT_TRANSLATE_NOOP("CoreText", "cannot load the picture %1"),
    QT_TRANSLATE_NOOP("CoreText", "currentMap: %1"),
    // The file and SQLite's reason, below a store error; last, as it matches much.
    QT_TRANSLATE_NOOP("CoreText", "%1: %2"),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// The names of board/map_table.h, for lupdate; the two lists must agree.
constexpr const char* TranslatedMapNames[] = {
    QT_TRANSLATE_NOOP("MapName", "Babel"),       QT_TRANSLATE_NOOP("MapName", "Ridge"),
    QT_TRANSLATE_NOOP("MapName", "Flat Square"), QT_TRANSLATE_NOOP("MapName", "Towers"),
    QT_TRANSLATE_NOOP("MapName", "Bridge"),      QT_TRANSLATE_NOOP("MapName", "Castle"),
    QT_TRANSLATE_NOOP("MapName", "Pyramid"),
};

constexpr bool SameMapNames()
{
    for (std::size_t map = 0; map < MapCount; ++map) {
        if (std::string_view(TranslatedMapNames[map]) != MapNames[map]) {
            return false;
        }
    }
    return std::size(TranslatedMapNames) == MapCount;
}
static_assert(SameMapNames());

struct TPattern {
    const char* Source;
    QRegularExpression Match;
};

// "%1" and the like become groups; the rest must match as it is.
QRegularExpression Compiled(const QString& pattern)
{
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QString expression;
    qsizetype from = 0;
    for (auto it = place.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        expression += QRegularExpression::escape(pattern.mid(from, found.capturedStart() - from));
        expression += QStringLiteral("(.*?)");
        from = found.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<TPattern>& CompiledPatterns()
{
    static const std::vector<TPattern> patterns = [] {
        std::vector<TPattern> compiled;
        for (const char* source : Patterns) {
            compiled.push_back({source, Compiled(QString::fromUtf8(source))});
        }
        return compiled;
    }();
    return patterns;
}

QString TranslatedLine(const QString& line)
{
    for (const TPattern& pattern : CompiledPatterns()) {
        const QRegularExpressionMatch found = pattern.Match.match(line);
        if (!found.hasMatch()) {
            continue;
        }
        QString text = QCoreApplication::translate(Context, pattern.Source);
        // One pass, so that a part holding "%1" stays as it is.
        QStringList parts;
        for (int group = 1; group <= found.lastCapturedIndex(); ++group) {
            parts << TranslatedLine(found.captured(group));
        }
        switch (parts.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(parts[0]);
        case 2:
            return text.arg(parts[0], parts[1]);
        default:
            return text.arg(parts[0], parts[1], parts[2]);
        }
    }
    return line;
}

} // namespace

QString CoreText(const std::string& text)
{
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    QStringList translated;
    for (const QString& line : lines) {
        translated << TranslatedLine(line);
    }
    return translated.join(QLatin1Char('\n'));
}

QString MapNameText(const QString& name)
{
    for (const char* map : TranslatedMapNames) {
        if (name == QLatin1String(map)) {
            return QCoreApplication::translate("MapName", map);
        }
    }
    return name;
}

// Test helpers for store errors: the text an action raises, and its two lines.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <functional>

#include "store/store_error.h"

// Empty when the action raises nothing.
inline QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TStoreError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The first line is the text the player knows; the second names the file and
// SQLite's reason.
inline void CompareStoreError(const QString& error, const QString& firstLine,
                              const std::filesystem::path& file)
{
    const QStringList lines = error.split('\n');
    QCOMPARE(lines.at(0), firstLine);
    QCOMPARE(lines.size(), 2);
    const QString prefix = "'" + QString::fromStdString(file.string()) + "': ";
    QVERIFY2(lines.at(1).startsWith(prefix) && lines.at(1).size() > prefix.size() + 3,
             qPrintable(lines.at(1)));
}

// Test helper: the players of the score table, newest first, as stored.
#pragma once

#include <QString>
#include <QStringList>

#include "store/delimited.h"
#include "store/reg_options.h"

inline QStringList PlayersInTable(TRegOptions& options)
{
    QStringList players;
    for (int n = 1; n <= 255; ++n) {
        const auto record = options.ReadScore(static_cast<std::uint8_t>(n));
        if (!record) {
            break;
        }
        players << QString::fromStdString(
            SplitDelimited(*record, ScoreSeparator, ScoreQuote).at(1));
    }
    return players;
}

// A kana with its romanisation, as the windows show it: "ぬ nu".
#pragma once

#include <cstddef>

#include <QString>

#include "board/face_table.h"

inline QString KanaText(int face)
{
    const TFaceEntry& entry = FaceTable.at(static_cast<std::size_t>(face));
    return QString::fromUtf8(entry.Character) + QLatin1Char(' ') +
           QString::fromUtf8(entry.Romanisation);
}

// The stored text of one result: five quoted fields with separators between them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The moment in the user's short date format, then a space and the long time
// format unless the local time is exactly 00:00:00.
std::string LocalDateTimeText(std::chrono::system_clock::time_point moment);

std::string BuildScoreRecord(const std::string& dateTime, const std::string& playerName,
                             const std::string& scoreText, std::int32_t hints,
                             const std::string& mapName);

// Sample results for the Scores window tests: what is stored, how the list
// shows it, and the exported line it gives.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QStringList>

struct TResult {
    const char* Name;
    const char* Score;
    std::int32_t Hints;
    const char* Map;
    QStringList Row;       // player, score, hints, map columns as listed
    QByteArray ExportTail; // the exported line after the date and its comma
};

// Names with a comma, a space, double quotes and no-break spaces; the
// store keeps every one of them as typed.
inline const QList<TResult>& FiveResults()
{
    static const QList<TResult> results = {
        {"Ann", "0:01:00", 0, "Babel", {"Ann", "0:01:00", "0", "Babel"}, "Ann,0:01:00,0,Babel"},
        {"Bob, Jr",
         "0:12:34",
         3,
         "Flat Square",
         {"Bob, Jr", "0:12:34", "3", "Flat Square"},
         "\"Bob, Jr\",0:12:34,3,\"Flat Square\""},
        {"Say \"hi\"",
         "1:02:03",
         12,
         "Ridge",
         {"Say \"hi\"", "1:02:03", "12", "Ridge"},
         "\"Say \"\"hi\"\"\",1:02:03,12,Ridge"},
        {"Ann\u00A0Lee",
         "0:10:00",
         2,
         "Castle",
         {"Ann\u00A0Lee", "0:10:00", "2", "Castle"},
         "Ann\u00A0Lee,0:10:00,2,Castle"},
        {"\u00A0",
         "\u00A0",
         -1,
         "Pyramid",
         {"\u00A0", "\u00A0", "-1", "Pyramid"},
         "\u00A0,\u00A0,-1,Pyramid"},
    };
    return results;
}

struct TDamagedRecord {
    const char* Text;
    QStringList Row; // all five columns
    QByteArray ExportLine;
};

// Records as changed outside the game: a no-break space left undoubled in a
// name shifts the fields; short records fill only the first columns.
inline const QList<TDamagedRecord>& DamagedRecords()
{
    static const QList<TDamagedRecord> records = {
        {"\u00A02026-01-02 03:04:05\u00A0\u00AA\u00A0Ann\u00A0Lee\u00A0\u00AA\u00A00:10:00\u00A0"
         "\u00AA\u00A02\u00A0\u00AA\u00A0Castle\u00A0",
         {"2026-01-02 03:04:05", "Ann", "Lee\u00A0", "0:10:00", "2"},
         "\"2026-01-02 03:04:05\",Ann,Lee\u00A0,0:10:00,2\r\n"},
        {"\u00A02026-01-03\u00A0\u00AA\u00A0Kei\u00A0\u00AA\u00A00:01:02\u00A0",
         {"2026-01-03", "Kei", "0:01:02", "", ""},
         "2026-01-03,Kei,0:01:02,,\r\n"},
        {"", {"", "", "", "", ""}, ",,,,\r\n"},
    };
    return records;
}

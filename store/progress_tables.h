// The tables and the view of the progress per kana: their shape, checked
// before every use, and the one way each is opened for reading or writing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class TSqliteConnection;
class TSqliteStatement;

inline constexpr int KanaFaceCount = 46;

// Every table and view of the progress; the registry store accepts a file holding them.
inline constexpr std::array<std::string_view, 4> KanaProgressTables{
    "kana_progress", "kana_confusion", "kana_event", "kana_mastery"};

namespace ProgressTables {

// The view's rows, one per face: pairs matched, recalls right and wrong, and
// whether the kana is known: recalled right on two different days at least,
// with more right than wrong among its last five recalls.
extern const std::string_view MasterySelect;

bool IsFace(std::int64_t face);

// Opens the file and runs `work` in one transaction that takes the write
// lock up front, making whatever of ours is missing first. Raises TStoreError.
void Write(const std::filesystem::path& file, const std::function<void(TSqliteConnection&)>& work);
// Runs `work` in a read transaction that never waits for a writer; without
// the file or the tables `needed` it does not run: nothing was counted yet.
void Read(const std::filesystem::path& file, std::initializer_list<std::string_view> needed,
          const std::function<void(TSqliteConnection&)>& work);

// A count or a face as stored; raises for anything else.
std::int64_t StoredCount(const TSqliteStatement& row, int column, const std::filesystem::path& file,
                         std::string_view table);
int StoredFace(const TSqliteStatement& row, int column, const std::filesystem::path& file,
               std::string_view table);

} // namespace ProgressTables

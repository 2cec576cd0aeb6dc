// The texts of the errors a failing value read or write raises.
#pragma once

#include <filesystem>
#include <string>

#include "store/store_error.h"

TStoreError SetDataError(const std::string& valueName);
TStoreError GetDataError(const std::string& valueName);
TStoreError InvalidTypeError(const std::string& valueName);

// The file as the texts name it: in single quotes.
std::string QuotedFile(const std::filesystem::path& file);

// A file that holds something other than a settings store.
TStoreError NotAStoreError(const std::filesystem::path& file, const std::string& reason);
// A store that cannot be opened for another reason (damaged, a full disk, ...).
TStoreError UnusableStoreError(const std::filesystem::path& file, const std::string& reason);

// The same texts with a second line naming the file and why it failed, for
// failures of the file or of SQLite rather than of the stored data.
TStoreError SetDataError(const std::string& valueName, const std::filesystem::path& file,
                         const std::string& reason);
TStoreError GetDataError(const std::string& valueName, const std::filesystem::path& file,
                         const std::string& reason);

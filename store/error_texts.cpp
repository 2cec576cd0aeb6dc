// The player-facing texts of failed value reads and writes.
#include "store/error_texts.h"

TStoreError SetDataError(const std::string& valueName)
{
    return TStoreError("Failed to set data for '" + valueName + "'");
}

TStoreError GetDataError(const std::string& valueName)
{
    return TStoreError("Failed to get data for '" + valueName + "'");
}

TStoreError InvalidTypeError(const std::string& valueName)
{
    return TStoreError("Invalid data type for '" + valueName + "'");
}

std::string QuotedFile(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

TStoreError NotAStoreError(const std::filesystem::path& file, const std::string& reason)
{
    return TStoreError("The settings file " + QuotedFile(file) +
                       " is not a Velumi settings database (" + reason +
                       "); it was left unchanged.");
}

TStoreError UnusableStoreError(const std::filesystem::path& file, const std::string& reason)
{
    return TStoreError("The settings file " + QuotedFile(file) + " cannot be used: " + reason);
}

namespace {

std::string FileAndReason(const std::filesystem::path& file, const std::string& reason)
{
    return "\n" + QuotedFile(file) + ": " + reason;
}

} // namespace

TStoreError SetDataError(const std::string& valueName, const std::filesystem::path& file,
                         const std::string& reason)
{
    return TStoreError(SetDataError(valueName).what() + FileAndReason(file, reason));
}

TStoreError GetDataError(const std::string& valueName, const std::filesystem::path& file,
                         const std::string& reason)
{
    return TStoreError(GetDataError(valueName).what() + FileAndReason(file, reason));
}

// The command line: --deal N, --help and --version, as Linux programs answer them.
#pragma once

#include <cstdint>
#include <optional>

#include <QStringList>

struct TCommandLine {
    // The deal to start with; nothing for a fresh one.
    std::optional<std::uint32_t> Deal;
    // Set when the program ends at once with this code: 0 after --help or
    // --version, 2 after printing the usage for anything it does not understand.
    std::optional<int> ExitCode;
};

// Prints help and version on standard output, errors and the usage on
// standard error. The application's name and version must be set.
TCommandLine ParseCommandLine(const QStringList& arguments);

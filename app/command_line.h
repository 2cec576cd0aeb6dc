// The command line: --deal N, --help, --help-all and --version, as Linux
// programs answer them, beside Qt's own options (-style, -platform, ...).
#pragma once

#include <cstdint>
#include <optional>

#include <QStringList>

struct TCommandLine {
    // The deal to start with; nothing for a fresh one.
    std::optional<std::uint32_t> Deal;
    // Set when the program ends at once with this code: 0 after --help,
    // --help-all or --version, 2 after printing the usage for anything it does
    // not understand.
    std::optional<int> ExitCode;
};

// Prints help and version on standard output, errors and the usage on
// standard error. Qt's own options pass through untouched: the application
// object reads them. Call it before that object exists; the application's
// name and version must be set.
TCommandLine ParseCommandLine(const QStringList& arguments);

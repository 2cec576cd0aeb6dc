// Adds results to a store from a process of its own, for the tests of concurrent
// and interrupted writers. Prints each number once its record is committed.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "store/reg_options.h"

// Arguments: database file, name prefix, number of results (0: until killed),
// and optionally a number of seconds after which to stop.
int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fputs("usage: store_writer DATABASE PREFIX COUNT [SECONDS]\n", stderr);
        return 2;
    }
    try {
        TRegOptions options{std::filesystem::path(argv[1])};
        const std::string prefix = argv[2];
        const long count = std::stol(argv[3]);
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::seconds(argc == 5 ? std::stol(argv[4]) : 0);
        for (long n = 1; count == 0 || n <= count; ++n) {
            if (argc == 5 && std::chrono::steady_clock::now() >= end) {
                break;
            }
            options.AddScore(prefix + std::to_string(n), "0:00:01", 0, "Babel");
            std::printf("%ld\n", n);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

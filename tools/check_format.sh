#!/bin/sh
# Fails when a C++ source of the project differs from what .clang-format asks for.
# Exits 77 (skipped) when clang-format is not installed.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || { echo "clang-format not installed"; exit 77; }
find board solver store game presentation dialogs app tests bench tools \
    -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

// Where the settings database lives for the current user.
#pragma once

#include <filesystem>

// $XDG_CONFIG_HOME/velumi/registry.sqlite3, with ~/.config when that variable is
// unset, empty or not an absolute path. Empty when no home folder is known.
std::filesystem::path DefaultDatabasePath();

// The error every failing store operation raises; its text is shown to the player.
#pragma once

#include <stdexcept>

class TStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

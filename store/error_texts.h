// The texts of the errors a failing value read or write raises.
#pragma once

#include <string>

#include "store/store_error.h"

TStoreError SetDataError(const std::string& valueName);
TStoreError GetDataError(const std::string& valueName);
TStoreError InvalidTypeError(const std::string& valueName);

// The face table, for the pictures and their generator: it lives in the core,
// where typing a romanisation finds its face too.
#pragma once

#include "board/face_table.h"

#pragma once

#include <cstdint>

#include "rules/Board.h"

// One recorded move: the bin sown and the change it made to every position.
struct HistoryEntry {
    int32_t move;
    int32_t delta[kPitCount];
};

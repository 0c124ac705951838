#pragma once

#include <cstdint>

#include "rules/Player.h"

// The one label of the four that says whose move it is.
enum class TurnLabel { kNone, kBottomYourMove, kBottomWait, kTopYourMove, kTopWait };

// By the side to move (0 bottom, 1 top) and its player. A player of neither kind gives kNone:
// the labels stay as they were.
TurnLabel TurnLabelFor(int32_t side, Player player);

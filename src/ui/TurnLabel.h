#pragma once

#include <cstdint>

// The one label of the four that says whose move it is.
enum class TurnLabel { kNone, kBottomYourMove, kBottomWait, kTopYourMove, kTopWait };

// By the side to move (0 bottom, 1 top) and the kind of its player (0 a person, 1 the
// computer). Another kind gives kNone: the labels stay as they were.
TurnLabel TurnLabelFor(int32_t side, int32_t kind);

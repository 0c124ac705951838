#pragma once

#include <cstdint>

#include "rules/BoardGeometry.h"

// The one statement of where sown stones fall and when the last one captures. The board, the
// search's move tables and the move animation all follow it.

// The position after `position` on a walk of `side`'s stones: counter-clockwise, 13 followed by
// 0, and past the opponent's store without a stop when skipOpponent is set.
constexpr int NextSowingPosition(int position, int side, bool skipOpponent) {
    const int next = position == kTopStore ? 0 : position + 1;
    if (skipOpponent && next == StoreOf(1 - side)) return next == kTopStore ? 0 : next + 1;
    return next;
}

// A last stone in one of the mover's six bins may capture; in either store it never does.
constexpr bool LandsInOwnBin(int last, int side) {
    return last != StoreOf(side) && SideOf(last) == side;
}

// The last stone captures the opposite bin when it fell into an empty bin of the mover's row,
// which then holds that stone alone.
constexpr bool Captures(int last, int side, int32_t countAtLast) {
    return LandsInOwnBin(last, side) && countAtLast == 1;
}

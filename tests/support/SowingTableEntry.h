#pragma once

#include <array>
#include <cstdint>

#include "rules/SowingTable.h"

// One entry of the program's table of moves shorter than a lap, read out field by field. This is
// the one place in the tests that knows where the table lives and how an entry is laid out.
struct TableSowing {
    std::array<int32_t, 14> delta;
    int32_t last;
    bool freeMove;
    bool endsOnOwnBin;
    int32_t opposite;
    int32_t oppositeChange;
    int32_t ownRowChange;
    int32_t opponentRowChange;
    int32_t storeLeadChange;
};

inline TableSowing SowingTableEntry(bool skipOpponent, int32_t bin, int32_t stones) {
    const SowingStep& step = ShortSowing(skipOpponent, bin, stones);
    TableSowing entry{};
    for (int32_t i = 0; i < 14; ++i) entry.delta[i] = step.delta[i];
    entry.last = step.last;
    entry.freeMove = step.freeMove;
    entry.endsOnOwnBin = step.endsOnOwnBin;
    entry.opposite = step.opposite;
    entry.oppositeChange = step.oppositeChange;
    entry.ownRowChange = step.ownRowChange;
    entry.opponentRowChange = step.opponentRowChange;
    entry.storeLeadChange = step.storeLeadChange;
    return entry;
}

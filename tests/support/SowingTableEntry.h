#pragma once

#include <array>
#include <cstdint>

#include "engine/SowingPlans.h"

// One entry of the program's table of moves shorter than a lap, read out field by field in the
// board's own numbering. This is the one place in the tests that knows where the table lives and
// how an entry is laid out: the search keeps it from the mover's view, in packed words.
struct TableSowing {
    std::array<int32_t, 14> delta;  // the bin emptied and the stones dropped
    bool freeMove;
    int32_t capturingBin;    // the mover's bin that captures when it was empty, else -1
    int32_t opposite;        // the bin across from capturingBin
    int32_t oppositeChange;  // stones dropped into it
    int32_t storeLeadChange;
};

// The bin whose flag is `flag`, -1 for the flag that stands for none.
inline int32_t BinOfLandingFlag(uint64_t flag) {
    if (flag == packed_side::kAlwaysOccupied) return -1;
    for (int32_t bin = 0; bin < 6; ++bin) {
        if (flag == uint64_t{0x80} << (8 * bin)) return bin;
    }
    return -2;  // not one bin's flag: no entry of a sound table
}

inline TableSowing SowingTableEntry(bool skipOpponent, int32_t bin, int32_t stones) {
    const int32_t side = bin <= 6 ? 0 : 1;
    const int32_t own = 7 * side;
    const int32_t other = 7 * (1 - side);
    const SowingPlan& plan = SowingPlansFor(skipOpponent)[(bin - own) * kStoneSlots + stones];
    TableSowing entry{};
    for (int32_t k = 0; k < 7; ++k) {
        const bool emptied = ((plan.keep >> (8 * k)) & 0xff) == 0;
        entry.delta[own + k] = static_cast<int32_t>((plan.moverAdd >> (8 * k)) & 0xff);
        if (emptied) entry.delta[own + k] -= stones;
        entry.delta[other + k] = static_cast<int32_t>((plan.opponentAdd >> (8 * k)) & 0xff);
    }
    entry.freeMove = plan.freeMove;
    const int32_t landing = BinOfLandingFlag(plan.landingFlag);
    entry.capturingBin = landing >= 0 ? own + landing : landing;
    entry.opposite = other + plan.oppositeShift / 8;
    entry.oppositeChange = plan.oppositeAdd;
    entry.storeLeadChange = plan.storeLeadChange;
    return entry;
}

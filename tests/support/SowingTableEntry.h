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

inline int32_t ByteOfMask(uint64_t mask) {
    for (int32_t byte = 0; byte < 8; ++byte) {
        if (mask == uint64_t{0xff} << (8 * byte)) return byte;
    }
    return -2;  // not one whole byte: no entry of a sound table
}

inline TableSowing SowingTableEntry(bool skipOpponent, int32_t bin, int32_t stones) {
    const int32_t side = bin <= 6 ? 0 : 1;
    const int32_t own = 7 * side;
    const int32_t other = 7 * (1 - side);
    const SowingPlan& plan = SowingPlansFor(skipOpponent)[bin - own][stones];
    TableSowing entry{};
    for (int32_t k = 0; k < 7; ++k) {
        const bool emptied = ((plan.keep >> (8 * k)) & 0xff) == 0;
        entry.delta[own + k] = static_cast<int32_t>((plan.moverAdd >> (8 * k)) & 0xff);
        if (emptied) entry.delta[own + k] -= stones;
        entry.delta[other + k] = static_cast<int32_t>((plan.opponentAdd >> (8 * k)) & 0xff);
    }
    entry.freeMove = plan.freeMove;
    entry.capturingBin = plan.emptyBefore == 0 ? own + ByteOfMask(plan.captureMask) : -1;
    entry.opposite = other + plan.oppositeShift / 8;
    entry.oppositeChange = plan.oppositeAdd;
    entry.storeLeadChange = plan.storeLeadChange;
    return entry;
}

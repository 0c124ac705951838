#pragma once

#include <cstdint>

#include "engine/PackedSide.h"
#include "rules/Sowing.h"

// What a move of fewer stones than a lap does to the two packed sides of the search, seen from
// the mover, looked up by bin and stones instead of walked stone by stone. A lap is the walk
// from a bin back to itself: 13 steps when the opponent's store is skipped, 14 otherwise.
struct alignas(64) SowingPlan {
    uint64_t keep;           // every byte of the mover's word but the emptied bin
    uint64_t moverAdd;       // the stones dropped on the mover's bins and store
    uint64_t opponentAdd;    // the stones dropped on the opponent's bins and store
    uint64_t landingFlag;    // the flag of the mover's bin the last stone falls into, or
                             // kAlwaysOccupied when it falls elsewhere
    uint8_t oppositeShift;   // bit offset of the opponent's bin opposite the last stone
    int8_t oppositeAdd;      // stones the walk drops into that bin
    int8_t storeLeadChange;  // the mover's store change minus the opponent's
    bool freeMove;           // the last stone falls into the mover's store

    // The last stone captures: it falls into a bin of the mover that was empty before the move.
    // `occupied` is the mover's OccupiedBits.
    bool Captures(uint64_t occupied) const { return (occupied & landingFlag) == 0; }
};

constexpr int LapLength(bool skipOpponent) {
    return skipOpponent ? kPitCount - 1 : kPitCount;
}

namespace sowing_plans_detail {

constexpr int kStoneSlots = 16;  // more than the stones of the longest short walk

// Walks bottom's stones: the plan depends only on the mover's own view of the board.
constexpr SowingPlan MakePlan(bool skipOpponent, int bin, int stones) {
    int32_t change[kPitCount] = {};
    int position = bin;
    for (int left = stones; left > 0; --left) {
        position = NextSowingPosition(position, 0, skipOpponent);
        ++change[position];
    }
    SowingPlan plan{};
    plan.keep = ~(uint64_t{0xff} << (8 * bin));
    for (int k = 0; k < 7; ++k) {
        plan.moverAdd |= uint64_t(change[k]) << (8 * k);
        plan.opponentAdd |= uint64_t(change[7 + k]) << (8 * k);
    }
    // Short of a lap, the walk drops one stone at most on each position, the last one included.
    const bool capturing = LandsInOwnBin(position, 0);
    plan.landingFlag = capturing ? uint64_t{0x80} << (8 * position) : packed_side::kAlwaysOccupied;
    const int opposite = OppositeBin(capturing ? position : 0);
    plan.oppositeShift = static_cast<uint8_t>(8 * (opposite - 7));
    plan.oppositeAdd = static_cast<int8_t>(change[opposite]);
    plan.storeLeadChange = static_cast<int8_t>(change[kBottomStore] - change[kTopStore]);
    plan.freeMove = position == kBottomStore;
    return plan;
}

// A bin's plans take a row of kStoneSlots, one for each count of stones.
struct SowingPlans {
    SowingPlan plans[2][6 * kStoneSlots];

    constexpr SowingPlans() : plans{} {
        for (int skip = 0; skip < 2; ++skip) {
            for (int bin = 0; bin < 6; ++bin) {
                for (int stones = 1; stones < LapLength(skip != 0); ++stones) {
                    plans[skip][bin * kStoneSlots + stones] = MakePlan(skip != 0, bin, stones);
                }
            }
        }
    }
};

inline constexpr SowingPlans kSowingPlans{};

}  // namespace sowing_plans_detail

constexpr int kStoneSlots = sowing_plans_detail::kStoneSlots;

// Every move of fewer stones than a lap, at bin (0 to 5 from the mover's left) * kStoneSlots +
// stones.
using ShortSowingPlans = SowingPlan[6 * kStoneSlots];

constexpr const ShortSowingPlans& SowingPlansFor(bool skipOpponent) {
    return sowing_plans_detail::kSowingPlans.plans[skipOpponent];
}

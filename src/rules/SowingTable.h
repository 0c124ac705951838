#pragma once

#include <cstdint>

#include "rules/BoardGeometry.h"

// What sowing a bin does when the stones fall short of a full lap: MakeMove looks the whole move
// up instead of walking it stone by stone. A lap is the walk from a bin back to itself: 13 steps
// when the opponent's store is skipped, 14 otherwise.
struct alignas(64) SowingStep {
    int32_t delta[kPitCount];  // the bin emptied, one stone more at each position passed
    int8_t last;               // position of the last stone; the bin itself when nothing is sown
    int8_t oppositeChange;     // delta at `opposite`: 1 when the walk passes it, else 0
    bool freeMove;             // the last stone lands in the mover's store
    bool endsOnOwnBin;         // the last stone lands in one of the mover's bins
    int8_t ownRowChange;       // change of the stones in the mover's six bins
    int8_t opponentRowChange;  // change of the stones in the opponent's six bins
    int8_t storeLeadChange;    // change of the mover's store minus that of the opponent's
    int8_t opposite;           // the bin opposite `last` when endsOnOwnBin, else `last` itself
};

constexpr int LapLength(bool skipOpponent) {
    return skipOpponent ? kPitCount - 1 : kPitCount;
}

namespace sowing_detail {

constexpr int kLongestShortWalk = kPitCount - 1;
constexpr int kSowableBins = kTopStore;  // bins 0 to 12; entry 6 stays unused

constexpr SowingStep MakeStep(bool skipOpponent, int bin, int stones) {
    const int side = SideOf(bin);
    const int ownStore = StoreOf(side);
    SowingStep step{};
    step.delta[bin] = -stones;
    int position = bin;
    for (int left = stones; left > 0;) {
        position = position == kTopStore ? 0 : position + 1;
        if (skipOpponent && position == StoreOf(1 - side)) continue;
        ++step.delta[position];
        --left;
    }
    for (int k = 0; k < 6; ++k) {
        step.ownRowChange = static_cast<int8_t>(step.ownRowChange + step.delta[7 * side + k]);
        step.opponentRowChange =
            static_cast<int8_t>(step.opponentRowChange + step.delta[7 * (1 - side) + k]);
    }
    step.storeLeadChange =
        static_cast<int8_t>(step.delta[ownStore] - step.delta[StoreOf(1 - side)]);
    step.last = static_cast<int8_t>(position);
    step.freeMove = stones > 0 && position == ownStore;
    step.endsOnOwnBin = position != ownStore && SideOf(position) == side;
    step.opposite = static_cast<int8_t>(step.endsOnOwnBin ? OppositeBin(position) : position);
    step.oppositeChange = static_cast<int8_t>(step.delta[step.opposite]);
    return step;
}

struct SowingTable {
    SowingStep steps[2][kSowableBins][kLongestShortWalk + 1];

    constexpr SowingTable() : steps{} {
        for (int skip = 0; skip < 2; ++skip) {
            for (int bin = 0; bin < kSowableBins; ++bin) {
                if (bin == kBottomStore) continue;
                for (int stones = 0; stones < LapLength(skip != 0); ++stones) {
                    steps[skip][bin][stones] = MakeStep(skip != 0, bin, stones);
                }
            }
        }
    }
};

inline constexpr SowingTable kSowingTable{};

}  // namespace sowing_detail

// Every move of fewer stones than a lap of the walk, by bin and stones, under one option.
using ShortSowings = SowingStep[sowing_detail::kSowableBins][sowing_detail::kLongestShortWalk + 1];

inline const ShortSowings& ShortSowingsFor(bool skipOpponent) {
    return sowing_detail::kSowingTable.steps[skipOpponent];
}

// The move of `stones` stones from `bin`, for fewer stones than a lap of the walk.
inline const SowingStep& ShortSowing(bool skipOpponent, int bin, int stones) {
    return ShortSowingsFor(skipOpponent)[bin][stones];
}

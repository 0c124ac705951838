#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "support/ReferenceBoard.h"
#include "support/SowingTableEntry.h"

namespace {

// Every entry the search can read, for both ways of sowing, every bin and every count of stones
// below the table's own lap length, against the stones dropped one by one.
TEST(SowingTableTest, EveryEntryMatchesTheWalkStoneByStone) {
    for (const bool skipOpponent : {false, true}) {
        const int32_t lap = LapLength(skipOpponent);
        for (int32_t bin = 0; bin <= 12; ++bin) {
            if (bin == 6) continue;
            for (int32_t stones = 1; stones < lap; ++stones) {
                SCOPED_TRACE(testing::Message() << "skipOpponent " << skipOpponent << ", bin "
                                                << bin << ", stones " << stones);
                ReferenceBoard walk{};
                walk.skipOpponent = skipOpponent;
                walk.turn = ReferenceBoard::SideOf(bin);
                walk.pits[bin] = stones;
                int32_t gain = 0;
                const int32_t last = walk.TakeUpAndSow(bin, gain);

                const int32_t side = walk.turn;
                const int32_t ownStore = ReferenceBoard::StoreOf(side);
                const bool endsOnOwnBin = last != ownStore && ReferenceBoard::SideOf(last) == side;
                std::array<int32_t, 14> delta;
                for (int32_t i = 0; i < 14; ++i) delta[i] = walk.delta[i];
                // An entry captures when the last stone's bin was empty before the move, which
                // holds only if the walk never comes back to the bin it emptied.
                EXPECT_EQ(delta[bin], -stones) << "the walk went round to its own bin";

                const TableSowing entry = SowingTableEntry(skipOpponent, bin, stones);
                EXPECT_EQ(entry.delta, delta);
                EXPECT_EQ(entry.freeMove, last == ownStore);
                EXPECT_EQ(entry.capturingBin, endsOnOwnBin ? last : -1);
                if (endsOnOwnBin) {
                    EXPECT_EQ(entry.opposite, 12 - last);
                    EXPECT_EQ(entry.oppositeChange, walk.delta[12 - last]);
                }
                EXPECT_EQ(entry.storeLeadChange,
                          walk.delta[ownStore] - walk.delta[ReferenceBoard::StoreOf(1 - side)]);
            }
        }
    }
}

}  // namespace

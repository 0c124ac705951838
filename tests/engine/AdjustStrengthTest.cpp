/*
 * Checks AdjustStrength on a table of cases. Each case sets both stores, the search time and the
 * randomness, passes the bottom and top player kinds, and expects given time and randomness
 * afterwards, with every pit unchanged. The cases cover either side leading, equal kinds, and time
 * and randomness at and beyond their limits.
 */
#include "engine/AdjustStrength.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kHuman = 0;
constexpr int kComputer = 1;

// One row of the table: the players, the store counts and the starting time and randomness,
// followed by the values expected after the call.
struct AdjustCase {
    const char* name;
    int bottomPlayer, topPlayer;
    int bottomStore, topStore;
    int time, randomness;
    int expectedTime, expectedRandomness;
};

// Lets a failing case print as its name rather than as raw bytes.
void PrintTo(const AdjustCase& c, std::ostream* os) {
    *os << c.name;
}

// For example, PersonAheadByThree has a bottom store of 10 against 7 and expects time 4000 to
// become 4037 and randomness 20 to become 18, while with two equal kinds only the randomness
// moves, from 20 to 19.
const AdjustCase kCases[] = {
    {"PersonAheadByThree", kHuman, kComputer, 10, 7, 4000, 20, 4037, 18},
    {"ComputerAheadByFive", kHuman, kComputer, 5, 10, 4000, 20, 3937, 21},
    {"ComputerAheadByThree", kHuman, kComputer, 5, 8, 4000, 20, 3962, 20},
    {"PersonOnTopAheadByThree", kComputer, kHuman, 7, 10, 4000, 20, 4037, 18},
    {"TwoPeopleOnlyDecay", kHuman, kHuman, 20, 2, 4000, 20, 4000, 19},
    {"TwoComputersOnlyDecay", kComputer, kComputer, 2, 20, 4000, 20, 4000, 19},
    {"NoRandomnessStaysNone", kComputer, kComputer, 2, 20, 4000, 0, 4000, 0},
    {"ShortTimeUsesFactorHundred", kHuman, kComputer, 12, 10, 50, 0, 250, 0},
    {"ZeroTime", kHuman, kComputer, 12, 10, 0, 0, 200, 0},
    {"TimeNeverBelowHundred", kHuman, kComputer, 7, 10, 100, 0, 100, 0},
    {"NegativeTimeBecomesHundred", kHuman, kHuman, 7, 10, -500, 0, 100, 0},
    {"NinetyNineReachesHundred", kHuman, kComputer, 6, 10, 4000, 99, 3950, 100},
    {"AboveHundredFallsToNinetyNine", kHuman, kComputer, 6, 10, 4000, 100, 3950, 99},
    {"NegativeRandomnessFirstBecomesZero", kHuman, kComputer, 6, 10, 4000, -30, 3950, 1},
    {"HugeTimeDoesNotOverflow", kHuman, kComputer, 30, 0, 2147483647, 0, 2147483647, 0},
};

class AdjustStrengthTest : public testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustStrengthTest, MovesTimeAndRandomness) {
    const AdjustCase& c = GetParam();
    auto engine = std::make_unique<CSearchEngine>();
    engine->board.pits[kBottomStore] = c.bottomStore;
    engine->board.pits[kTopStore] = c.topStore;
    engine->maxSearchTime = c.time;
    engine->randomness = c.randomness;
    // A copy of the board taken before the call, to show that AdjustStrength changes no pit.
    const Board before = engine->board;

    AdjustStrength(*engine, Player{c.bottomPlayer}, Player{c.topPlayer});

    EXPECT_EQ(engine->maxSearchTime, c.expectedTime);
    EXPECT_EQ(engine->randomness, c.expectedRandomness);
    for (int i = 0; i < kPitCount; ++i) EXPECT_EQ(engine->board.pits[i], before.pits[i]);
}

// The case names also name the test instances.
INSTANTIATE_TEST_SUITE_P(Engine, AdjustStrengthTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

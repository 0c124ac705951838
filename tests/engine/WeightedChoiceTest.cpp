/*
 * Checks the seeded random generator, the weight table of WeightedChoice and how WeighMoves turns
 * move scores into weights. Tests that call Pick reseed first, so the draw Pick consumes is known
 * in advance and the picked index can be traced through the running sums of the weights.
 */
#include "engine/WeightedChoice.h"

#include <gtest/gtest.h>

#include "engine/MoveWeights.h"
#include "engine/Random.h"

namespace {

// The fixed expected values pin each seed to one sequence, so later tests can say which draw a
// given seed yields.
TEST(RandomTest, DrawsTheClassicSequence) {
    SeedRandom(1);
    EXPECT_EQ(DrawRandom(), 41);
    EXPECT_EQ(DrawRandom(), 18467);
    EXPECT_EQ(DrawRandom(), 6334);
    SeedRandom(0);
    EXPECT_EQ(DrawRandom(), 38);
}

TEST(WeightedChoiceTest, ResizeAndSetWeight) {
    WeightedChoice choice;
    EXPECT_EQ(choice.weightCount, 0);
    EXPECT_EQ(choice.weights, nullptr);
    choice.SetWeight(0, 5);  // no table yet: nothing to change

    choice.Resize(3);
    ASSERT_EQ(choice.weightCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(choice.weights[i], 1);
    // Resize starts every weight at 1; below, an index outside the table is ignored and a negative
    // weight is stored as 0.
    choice.SetWeight(1, 9);
    choice.SetWeight(2, -4);
    choice.SetWeight(3, 7);
    choice.SetWeight(-1, 7);
    EXPECT_EQ(choice.weights[0], 1);
    EXPECT_EQ(choice.weights[1], 9);
    EXPECT_EQ(choice.weights[2], 0);

    choice.Resize(0);
    EXPECT_EQ(choice.weightCount, 0);
    EXPECT_EQ(choice.weights, nullptr);
}

TEST(WeightedChoiceTest, EmptyChoiceDrawsNothing) {
    WeightedChoice choice;
    SeedRandom(1);
    // An empty table returns 0 without consuming a draw, which the following DrawRandom confirms.
    EXPECT_EQ(choice.Pick(), 0);
    EXPECT_EQ(DrawRandom(), 41) << "the first number of the seed is still to come";
}

TEST(WeightedChoiceTest, SingleWeightStillDraws) {
    WeightedChoice choice;
    choice.Resize(1);
    SeedRandom(1);
    // A single weight still consumes one draw, although the outcome is certain.
    EXPECT_EQ(choice.Pick(), 0);
    EXPECT_EQ(DrawRandom(), 18467) << "one number was drawn";
}

TEST(WeightedChoiceTest, PicksFirstIndexWhoseRunningSumExceedsTheDraw) {
    const struct {
        uint32_t seed;  // first draws: 10022 gives 32766, 1 gives 41, 22 gives 110
        int index;
    } cases[] = {{10022, 0}, {1, 1}, {22, 2}};
    WeightedChoice choice;
    // The running sums are 37, 108 and 32766. Draw 41 passes 37 and lands on index 1, and 110
    // passes 108 and lands on index 2. Draw 32766 equals the total, and the test expects it to
    // wrap to index 0.
    choice.Resize(3);
    choice.SetWeight(0, 37);
    choice.SetWeight(1, 71);
    choice.SetWeight(2, 32658);
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        EXPECT_EQ(choice.Pick(), c.index) << "seed " << c.seed;
    }
}

TEST(WeightedChoiceTest, ZeroWeightIsNeverPicked) {
    WeightedChoice choice;
    choice.Resize(3);
    choice.SetWeight(0, 0);
    choice.SetWeight(1, 0);
    choice.SetWeight(2, 5);
    // All 50 seeds pick index 2, so entries with weight 0 get no share of the draw range.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(choice.Pick(), 2);
    }
}

struct WeightCase {
    const char* name;
    int randomness;
    std::vector<int> scores;
    std::vector<int> shifted;
    std::vector<int> weights;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

// At randomness 99 or more, every weight is 1. In the last case, a score over 1000 keeps the
// largest weight, 32766, beside a weight of 0.
const WeightCase kWeightCases[] = {
    {"HalfRandom", 50, {3, 5, -2}, {7, 9, 2}, {176, 353, 15}},
    {"RescaledBeyondOneDraw", 20, {10, 12, 40}, {11, 13, 41}, {37, 71, 32658}},
    {"NinetyNineMakesAllEqual", 99, {1, 30, 7}, {2, 31, 8}, {1, 1, 1}},
    {"AboveHundredMakesAllEqual", 130, {1, 30, 7}, {2, 31, 8}, {1, 1, 1}},
    {"NegativeRandomnessIsSteeper", -100, {0, 1}, {2, 3}, {42, 98}},
    // A game-winning score overflows 32 bits: it keeps the largest weight, not the least.
    {"HugeWeightStaysLargest", 1, {1001, 3}, {1002, 4}, {32766, 0}},
};

class MoveWeightsTest : public testing::TestWithParam<WeightCase> {};

TEST_P(MoveWeightsTest, WeighsShiftedScores) {
    const WeightCase& c = GetParam();
    // Starting at 1000 caps the smallest score that is passed to WeighMoves.
    int smallest = 1000;
    for (int score : c.scores) smallest = std::min(smallest, score);
    const MoveWeights w =
        WeighMoves(c.scores.data(), static_cast<int>(c.scores.size()), smallest, c.randomness);
    ASSERT_EQ(w.count, static_cast<int>(c.scores.size()));
    for (int i = 0; i < w.count; ++i) {
        EXPECT_EQ(w.shiftedScores[i], c.shifted[i]) << i;
        EXPECT_EQ(w.weights[i], c.weights[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, MoveWeightsTest, testing::ValuesIn(kWeightCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

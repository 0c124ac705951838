#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "rules/SearchEngine.h"
#include "support/BoardBuilder.h"
#include "support/CapturedOutput.h"

namespace {

uint32_t fixedSeconds = 0;
uint32_t FixedSeconds() {
    return fixedSeconds;
}

class ThinkMoveTest : public testing::Test {
  protected:
    void SetUp() override { SetClockSourcesForTesting({.seconds = FixedSeconds}); }
    void TearDown() override { SetClockSourcesForTesting({}); }

    std::unique_ptr<CSearchEngine> EngineAt(const Pits& pits, int turn) {
        auto engine = std::make_unique<CSearchEngine>();
        engine->board = MakeBoard(pits, turn);
        engine->maxSearchTime = 3000;
        return engine;
    }

    // Runs ThinkMove and checks that it leaves the position and the settings as it found them.
    int Think(CSearchEngine& engine, std::vector<std::string>* trace = nullptr) {
        const Pits before = PitsOf(engine.board);
        const int turn = engine.board.turn;
        const int time = engine.maxSearchTime;
        const int count = engine.historyCount;
        int bin = -1;
        const auto lines = CapturedLines([&] { bin = engine.ThinkMove(); });
        EXPECT_EQ(PitsOf(engine.board), before);
        EXPECT_EQ(engine.board.turn, turn);
        EXPECT_EQ(engine.maxSearchTime, time);
        EXPECT_EQ(engine.historyCount, count);
        if (trace != nullptr) *trace = lines;
        return bin;
    }
};

// Bottom's bins 4 and 3 both capture the last top stone and end the game.
constexpr Pits kTwoWinningMoves = {0, 0, 0, 2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0};

TEST_F(ThinkMoveTest, NoStonesGivesZeroWithoutSearch) {
    auto engine = EngineAt({0, 0, 0, 0, 0, 0, 20, 4, 4, 4, 4, 4, 8, 0}, 0);
    std::vector<std::string> trace;
    EXPECT_EQ(Think(*engine, &trace), 0);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ThinkMoveTest, SingleMoveIsPlayedAfterOneSearch) {
    auto engine = EngineAt({0, 0, 3, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
    engine->DoMove(2);  // top to move with all six bins; bottom then has bins 3, 4, 5
    engine->board = MakeBoard({0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, 1);
    std::vector<std::string> trace;
    EXPECT_EQ(Think(*engine, &trace), 7);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], "");
    EXPECT_EQ(trace[1], "  2.                            ..7");
}

TEST_F(ThinkMoveTest, ScoresAndTraceOfMovesThatEndTheGame) {
    // Bin 4 captures the last top stone (opponent to move: gain + 1000); bin 0 goes on.
    auto engine = EngineAt({2, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0);
    std::vector<std::string> trace;
    EXPECT_EQ(Think(*engine, &trace), 4);
    EXPECT_EQ(trace[2], "ThinkMove(0) = -1000, myGain = 0");

    // A free move that empties the mover's row scores gain - 999 and shows value - 1.
    auto lone = EngineAt({0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(Think(*lone, &trace), 5);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[2], "ThinkMove(0) = -1001, myGain = 1");
}

TEST_F(ThinkMoveTest, FreeMoveScoresOneMoreThanItsContinuation) {
    // Bin 5 (1 stone) lands in the store; bin 1 passes the turn.
    auto engine = EngineAt({0, 1, 0, 0, 0, 1, 0, 2, 2, 2, 0, 0, 0, 0}, 0);
    engine->maxDepth = 1;
    std::vector<std::string> trace;
    Think(*engine, &trace);
    // After bin 5 the bottom side moves again and its best reply is bin 1 (store 1 vs 0):
    // value 1, shown as 0; score 1 + 1 + 1.
    EXPECT_EQ(trace[3], "ThinkMove(0) = 0, myGain = 1");
}

TEST_F(ThinkMoveTest, TiesAreDrawnWithTheSecondsAsSeed) {
    const struct {
        uint32_t seconds;  // first draw: 0 gives 38 (even), 1 gives 41 (odd)
        int bin;
    } cases[] = {{0, 4}, {1, 3}};
    for (const auto& c : cases) {
        fixedSeconds = c.seconds;
        auto engine = EngineAt(kTwoWinningMoves, 0);
        std::vector<std::string> trace;
        EXPECT_EQ(Think(*engine, &trace), c.bin);
        EXPECT_EQ(trace.back(), "ThinkMove(1) = -1000, myGain = 0") << "no weights at 0";
        EXPECT_EQ(Think(*engine), c.bin) << "the same second draws the same number";
    }
}

TEST_F(ThinkMoveTest, RandomnessDrawsByWeight) {
    fixedSeconds = 1;
    auto engine = EngineAt(kTwoWinningMoves, 0);
    engine->randomness = 50;
    std::vector<std::string> trace;
    EXPECT_EQ(Think(*engine, &trace), 4);  // 41 modulo 32766 falls in the first weight
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 1], "4:+1001,x16383    3:+1001,x16383    ");
    EXPECT_EQ(trace[trace.size() - 2], "");
}

TEST_F(ThinkMoveTest, EachMoveSearchesWithAnEqualShareOfTheTime) {
    auto engine = EngineAt({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
    engine->maxDepth = 2;
    Think(*engine);
    EXPECT_EQ(engine->deadline - engine->searchStart, 500);
}

}  // namespace

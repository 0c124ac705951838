/*
 * Tests of the engine's leaf value, its alpha-beta search and its iterative deepening on small
 * boards, through public fields set directly and through the trace printed to stdout. Each test
 * gets a fresh engine from EngineAt, whose far deadline keeps the clock out unless a test lowers
 * maxSearchTime. Trace lines are captured whole, and WithoutTime masks the clock column before
 * comparing. Tests that call AlphaBeta on its own set ply, nodeCount and deadline by hand first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "rules/SearchEngine.h"
#include "support/BoardBuilder.h"
#include "support/CapturedOutput.h"

namespace {

// 1 << 30 is 1073741824, far beyond the length of any search here.
constexpr int32_t kNoDeadline = 1 << 30;

std::unique_ptr<CSearchEngine> EngineAt(const Pits& pits, int turn) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board = MakeBoard(pits, turn);
    engine->maxSearchTime = kNoDeadline;
    return engine;
}

std::unique_ptr<CSearchEngine> StartEngine() {
    return EngineAt({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
}

// The trace line of one iteration with its clock columns taken out.
std::string WithoutTime(const std::string& line) {
    // The first 16 characters hold the move number and the node count; then come up to three
    // padding spaces and the minutes:seconds. For example, "  1.          7    0:01      1"
    // becomes "  1.          7 T      1".
    static const std::regex clock(R"(^(.{16}) {0,3}\d+:\d\d)");
    return std::regex_replace(line, clock, "$1T");
}

TEST(EvaluateTest, StoreDifferenceOrFiftyAtTheEnd) {
    const struct {
        Pits pits;
        int turn;
        int value;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 10, 3, 0, 0, 0, 0, 0, 7}, 0, 3},
        {{1, 0, 0, 0, 0, 0, 10, 3, 0, 0, 0, 0, 0, 7}, 1, -3},
        {{0, 0, 0, 0, 0, 0, 25, 3, 0, 0, 0, 0, 0, 20}, 0, 50},   // won by 5
        {{0, 0, 0, 0, 0, 0, 25, 3, 0, 0, 0, 0, 0, 20}, 1, -50},  // lost
        {{0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1}, 0, 50},     // won by 1
        {{0, 0, 0, 0, 0, 0, 20, 8, 0, 0, 0, 0, 0, 20}, 0, -50},  // a draw counts as lost
        {{0, 0, 0, 0, 0, 0, 20, 8, 0, 0, 0, 0, 0, 20}, 1, -50},
    };
    // A draw scores -50 like a loss, so only a strict win gives +50.
    for (const auto& c : cases) EXPECT_EQ(EngineAt(c.pits, c.turn)->Evaluate(), c.value);
}

TEST(SearchPositionTest, FinishedGameIsWorthMinusThousandWithoutTrace) {
    auto engine = EngineAt({0, 0, 0, 0, 0, 0, 30, 8, 0, 0, 0, 0, 0, 10}, 1);
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });
    EXPECT_EQ(value, -1000);
    EXPECT_TRUE(lines.empty());
    // A game already over returns -1000 before any node is counted or any trace line is printed.
    EXPECT_EQ(engine->nodeCount, 0);
}

// Node counts, values and lines of the search from the start position; any change of the
// search's order, window or cut-offs shows here.
TEST(SearchPositionTest, StartPositionSignature) {
    auto engine = StartEngine();
    engine->maxDepth = 12;
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });
    EXPECT_EQ(value, 5);
    EXPECT_EQ(engine->nodeCount, 269739);
    EXPECT_FALSE(engine->aborted);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(WithoutTime(lines[0]), "  1.          7 T      1   ... 5");
    EXPECT_EQ(WithoutTime(lines[4]), "  5.       1111 T      2   ... 5 8 7 2 5");
    EXPECT_EQ(WithoutTime(lines[11]), " 12.     269739 T      5   ... 2 5 8 7 3 11 5 1 5 4 12 5");
    EXPECT_EQ(engine->pvLength[0], 12);
}

TEST(SearchPositionTest, TraceShowsOneHundredthBeforeTenMilliseconds) {
    auto engine = StartEngine();
    engine->maxDepth = 1;
    const auto lines = CapturedLines([&] { engine->SearchPosition(); });
    ASSERT_EQ(lines.size(), 1u);
    // The whole line, clock included, is compared here.
    EXPECT_EQ(lines[0], "  1.          7    0:01      1   ... 5");
}

TEST(SearchPositionTest, TraceCountsMovesOfTheGame) {
    auto engine = StartEngine();
    engine->DoMove(0);
    engine->DoMove(12);
    engine->maxDepth = 2;
    const auto lines = CapturedLines([&] { engine->SearchPosition(); });
    ASSERT_EQ(lines.size(), 2u);
    // The number at the head of a line is historyCount plus the depth: two moves made, then 3 and
    // 4.
    EXPECT_EQ(lines[0].substr(0, 4), "  3.");
    EXPECT_EQ(lines[1].substr(0, 4), "  4.");
}

TEST(AlphaBetaTest, FreeMoveKeepsSignAndPassedTurnFlipsIt) {
    // Bottom's only move ends in its store and empties its row: a win seen from bottom.
    auto freeMove = EngineAt({0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 0);
    // Bottom's only move captures the last top stone: the game ends with top to move, lost.
    auto passing = EngineAt({0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0);
    for (auto* engine : {freeMove.get(), passing.get()}) {
        engine->ply = 0;
        engine->nodeCount = 0;
        engine->deadline = kNoDeadline;
        // Each engine has one legal move, so 2 nodes are the root and that move, as in the 7 nodes
        // of depth 1 from the start (root and six moves). A historyCount of 0 shows the move was
        // taken back.
        EXPECT_EQ(engine->AlphaBeta(1, -1000, 1000), 50);
        EXPECT_EQ(engine->nodeCount, 2);
        EXPECT_EQ(engine->historyCount, 0);
    }
}

TEST(AlphaBetaTest, FailsSoftOutsideTheWindow) {
    auto engine = StartEngine();
    engine->deadline = kNoDeadline;
    engine->ply = 0;
    engine->nodeCount = 0;
    const int exact = engine->AlphaBeta(4, -1000, 1000);
    EXPECT_EQ(exact, 1);
    // Every move of the root is refuted at once: the bound returned lies below alpha.
    const int upper = engine->AlphaBeta(4, 40, 41);
    // With a window above the exact value 1, the fail-soft result is an upper bound between 1 and
    // 40.
    EXPECT_LE(upper, 40);
    EXPECT_GE(upper, exact);
    const int lower = engine->AlphaBeta(4, -41, -40);
    EXPECT_GE(lower, -40);
    EXPECT_LE(lower, exact);
}

TEST(SearchPositionTest, StopsWhenTheLineStopsGrowing) {
    auto engine = EngineAt({0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 0);
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });
    EXPECT_EQ(value, 50);
    // The line stays one move long, so deepening stops after the second iteration rather than
    // running to maxDepth.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(WithoutTime(lines[1]), "  2.          4 T     50   ... 5");
}

TEST(SearchPositionTest, RootAtTheHistoryBoundIsALeaf) {
    auto engine = StartEngine();
    engine->historyCount = kHistorySize - 1;
    // Moving 3 stones from pit 0 into the store keeps the total at 48, and the root leaf is worth
    // 3 - 0.
    engine->board.pits[6] = 3;
    engine->board.pits[0] = 1;
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });
    EXPECT_EQ(value, 3);
    EXPECT_EQ(engine->nodeCount, 1);
    EXPECT_EQ(engine->pvLength[0], 0);
    ASSERT_EQ(lines.size(), 1u);
    // A number of 200 is the 199 moves of history plus depth 1.
    EXPECT_EQ(WithoutTime(lines[0]), "200.          1 T      3   ...");
}

TEST(SearchPositionTest, DeadlineAbandonsAtNode1024WithLastCompletedValue) {
    auto engine = StartEngine();
    engine->DoMove(0);
    engine->DoMove(12);
    const Pits before = PitsOf(engine->board);
    engine->maxSearchTime = 0;
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });

    EXPECT_TRUE(engine->aborted);
    // With no time at all, the search goes on to its first look at the clock at node 1024.
    EXPECT_EQ(engine->nodeCount, 1024);
    ASSERT_FALSE(lines.empty());
    // Columns 24 to 29 hold the value printed with %6d.
    EXPECT_EQ(value, std::stoi(lines.back().substr(24, 6))) << "value of the last trace line";
    EXPECT_EQ(PitsOf(engine->board), before);
    EXPECT_EQ(engine->board.turn, 0);
    EXPECT_EQ(engine->historyCount, 2);
    EXPECT_EQ(engine->history[1].move, 12);
    EXPECT_EQ(engine->ply, 0);
}

TEST(SearchPositionTest, StartPositionAbandonedDuringFifthIteration) {
    auto engine = StartEngine();
    engine->maxSearchTime = 0;
    int value = 0;
    const auto lines = CapturedLines([&] { value = engine->SearchPosition(); });
    EXPECT_EQ(lines.size(), 4u);  // 1111 nodes would complete the fifth
    // 1 is the value of the fourth and last completed iteration.
    EXPECT_EQ(value, 1);
    EXPECT_EQ(engine->nodeCount, 1024);
    EXPECT_TRUE(engine->aborted);
    EXPECT_EQ(PitsOf(engine->board), (Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(engine->historyCount, 0);
}

}  // namespace

/*
 * Tests Board by laying out pits, turn and options with MakeBoard, playing MakeMove, and comparing
 * the pits, turn, returned gain and per-move delta with expected values. Indexes 0 to 5 are the
 * bottom bins with the bottom store at 6, and 7 to 12 are the top bins with the top store at 13. A
 * table of sowing cases covers free moves, captures with and without the stealer, skipping the
 * opponent's store, and laps of the board. Other tests cover delta clearing, reset, game end,
 * conservation of the 48 stones over a whole game, and exit code 1 on illegal moves.
 */
#include "rules/Board.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/BoardBuilder.h"

namespace {

// Four stones in each of the twelve bins and empty stores, so every position reached from it holds
// 48 stones.
constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};

// One sowing: a position and options, the bin played, and the expected pits, side to move and
// return value afterwards.
struct SowingCase {
    const char* name;
    Pits before;
    int turn;
    bool takeStealer;
    bool skipOpponent;
    int bin;
    Pits after;
    int turnAfter;
    int gain;
};

void PrintTo(const SowingCase& c, std::ostream* os) {
    *os << c.name;
}

// In LapOfThirteen, bottom sows 13 from bin 0 into 1 to 5, the store at 6 and 7 to 12, skips 13
// and ends in the emptied bin 0. It captures the 2 now in bin 12, so the store goes from 0 to 3
// while the expected gain is 1. Gain is not the whole change in the store.
const SowingCase kSowingCases[] = {
    {"LastStoneInOwnStoreIsFreeMove",
     kStart,
     0,
     false,
     true,
     2,
     {4, 4, 0, 5, 5, 5, 1, 4, 4, 4, 4, 4, 4, 0},
     0,
     1},
    {"OrdinaryMovePassesTurn",
     kStart,
     0,
     false,
     true,
     0,
     {0, 5, 5, 5, 5, 4, 0, 4, 4, 4, 4, 4, 4, 0},
     1,
     0},
    {"TopFreeMove",
     {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 1, 0},
     1,
     false,
     true,
     12,
     {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 0, 1},
     1,
     1},
    {"CaptureOfNothingKeepsStealer",
     {0, 1, 0, 0, 0, 3, 5, 2, 2, 0, 0, 0, 0, 5},
     0,
     false,
     true,
     1,
     {0, 0, 1, 0, 0, 3, 5, 2, 2, 0, 0, 0, 0, 5},
     1,
     0},
    {"CaptureOfNothingTakesStealer",
     {0, 1, 0, 0, 0, 3, 5, 2, 2, 0, 0, 0, 0, 5},
     0,
     true,
     true,
     1,
     {0, 0, 0, 0, 0, 3, 6, 2, 2, 0, 0, 0, 0, 5},
     1,
     1},
    {"SkippedOpponentStoreLeadsToCapture",
     {0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0},
     0,
     false,
     true,
     5,
     {1, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 0, 0},
     1,
     1},
    {"LastStoneInOpponentStoreNeitherCapturesNorRepeats",
     {0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0},
     0,
     false,
     false,
     5,
     {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
     1,
     1},
    {"LapOfThirteenCapturesFromTheEmptiedBin",
     {13, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0},
     0,
     false,
     true,
     0,
     {1, 1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2, 0, 0},
     1,
     1},
    {"LapOfFourteenWithoutSkipping",
     {14, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0},
     0,
     false,
     false,
     0,
     {1, 1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2, 0, 1},
     1,
     1},
    {"TwoPassesOfOwnStoreGainTwo",
     {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     0,
     false,
     true,
     0,
     {1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0},
     1,
     2},
    {"TopCaptureTakesStealer",
     {1, 1, 5, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0},
     1,
     true,
     true,
     9,
     {1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 6},
     0,
     1},
    {"TopSkipsBottomStoreAndCaptures",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0},
     1,
     false,
     true,
     12,
     {1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 2},
     0,
     1},
};

class SowingTest : public testing::TestWithParam<SowingCase> {};

TEST_P(SowingTest, MovesStonesAndRecordsTheChange) {
    const SowingCase& c = GetParam();
    Board board = MakeBoard(c.before, c.turn, c.takeStealer, c.skipOpponent);
    const int gain = board.MakeMove(c.bin);

    EXPECT_EQ(PitsOf(board), c.after);
    EXPECT_EQ(board.turn, c.turnAfter);
    EXPECT_EQ(gain, c.gain);
    Pits expectedDelta;
    // The delta must be exactly the difference between the pits after and before, checked bin by
    // bin.
    for (int i = 0; i < kPitCount; ++i) expectedDelta[i] = c.after[i] - c.before[i];
    EXPECT_EQ(DeltaOf(board), expectedDelta);
    // Options must come through a move unchanged.
    EXPECT_EQ(board.takeStealer, c.takeStealer);
    EXPECT_EQ(board.skipOpponent, c.skipOpponent);
}

INSTANTIATE_TEST_SUITE_P(Board, SowingTest, testing::ValuesIn(kSowingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardTest, DeltaIsClearedByEachMove) {
    Board board = MakeBoard(kStart, 0);
    // After this move bins 2 to 5 read 0, 5, 5, 5 and the store holds 1.
    board.MakeMove(2);  // free move touching 2..6
    board.MakeMove(0);  // touches 0..4 only
    // Bins 5 and 6, changed only by the first move, read 0, so the delta reflects the last move
    // alone.
    EXPECT_EQ(DeltaOf(board), (Pits{-4, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BoardTest, ResetBoardKeepsOptions) {
    Board board = MakeBoard({0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 28}, 1, true, false);
    // A nonzero delta planted by hand shows that reset clears it.
    board.delta[3] = 7;
    board.ResetBoard();
    EXPECT_EQ(PitsOf(board), kStart);
    EXPECT_EQ(DeltaOf(board), Pits{});
    EXPECT_EQ(board.turn, 0);
    EXPECT_TRUE(board.takeStealer);
    EXPECT_FALSE(board.skipOpponent);
}

TEST(BoardTest, GameIsOverWhenEitherRowIsEmpty) {
    const struct {
        Pits pits;
        bool over;
    } cases[] = {
        {kStart, false},
        {{0, 0, 0, 0, 0, 0, 20, 4, 4, 4, 4, 4, 8, 0}, true},
        {{1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 27}, true},
        {{0, 0, 0, 0, 0, 1, 20, 0, 0, 0, 0, 0, 1, 26}, false},
    };
    for (const auto& c : cases) {
        for (int turn : {0, 1}) {
            // Game end depends only on the rows, so each position is checked with both sides to
            // move.
            EXPECT_EQ(MakeBoard(c.pits, turn).IsGameOver(), c.over) << "turn " << turn;
        }
    }
}

TEST(BoardTest, FreeMoveThatEmptiesOwnRowEndsTheGame) {
    Board board = MakeBoard({0, 0, 0, 0, 0, 1, 20, 4, 4, 4, 4, 4, 3, 0}, 0);
    // The last stone from bin 5 lands in the store, so the turn stays with bottom even though
    // bottom has no stones left.
    board.MakeMove(5);
    EXPECT_EQ(board.turn, 0);
    EXPECT_TRUE(board.IsGameOver());
}

TEST(BoardTest, StonesAreConservedOverAGame) {
    Board board = MakeBoard(kStart, 0);
    int moves = 0;
    while (!board.IsGameOver()) {
        // Starts at the bin next to the mover's store (5 for bottom, 12 for top). The game is not
        // over, so the mover's row holds a stone and the scan stops.
        int bin = 7 * board.turn + 5;
        while (board.pits[bin] == 0) --bin;  // nearest non-empty bin to the store
        board.MakeMove(bin);
        ++moves;
        EXPECT_EQ(std::accumulate(board.pits, board.pits + kPitCount, 0), 48);
        // Stones only move between pits, so each move's delta sums to zero.
        EXPECT_EQ(std::accumulate(board.delta, board.delta + kPitCount, 0), 0);
        for (int32_t count : board.pits) EXPECT_GE(count, 0);
    }
    EXPECT_GT(moves, 5);
}

using BoardDeathTest = testing::TestWithParam<int>;

TEST_P(BoardDeathTest, IllegalMoveEndsTheProcess) {
    // Bottom to move; bin 1 is empty.
    Board board = MakeBoard({4, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
    // Death test: the move must end the process with exit code 1 rather than return.
    EXPECT_EXIT(board.MakeMove(GetParam()), testing::ExitedWithCode(1), "");
}

// An empty bin, both stores, and a bin of the side not to move.
INSTANTIATE_TEST_SUITE_P(Board, BoardDeathTest, testing::Values(1, 6, 13, 7, 12));

}  // namespace

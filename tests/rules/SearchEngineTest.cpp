/*
 * Tests CSearchEngine's make and take-back of moves against Board::MakeMove played on a separate
 * copy. DoMove must return the same gain, leave the same pits, and push an entry holding the move
 * and its delta onto history while advancing ply. UndoMove pops that entry and restores pits and
 * turn, but leaves board.delta as it was. History is capped at kHistorySize and drops its oldest
 * entry when full. ResetEngine keeps the board options and the engine settings.
 */
#include "rules/SearchEngine.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/BoardBuilder.h"

namespace {

// Builds a default engine and then replaces its board, so search settings keep their defaults
// while the position, turn and stealer option come from the case.
std::unique_ptr<CSearchEngine> EngineAt(const Pits& pits, int turn, bool takeStealer = false) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board = MakeBoard(pits, turn, takeStealer);
    return engine;
}

TEST(SearchEngineTest, IsBuiltWithDefaultsAndStartPosition) {
    const auto engine = std::make_unique<CSearchEngine>();
    EXPECT_EQ(engine->maxDepth, 50);
    EXPECT_EQ(engine->maxSearchTime, 4000);
    EXPECT_EQ(engine->randomness, 0);
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(engine->ply, 0);
    EXPECT_FALSE(engine->board.takeStealer);
    EXPECT_TRUE(engine->board.skipOpponent);
    EXPECT_EQ(PitsOf(engine->board), (Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(engine->board.turn, 0);
}

struct RoundTripCase {
    const char* name;
    Pits pits;
    int turn;
    bool takeStealer;
    int bin;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

const RoundTripCase kRoundTrips[] = {
    {"Ordinary", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, false, 0},
    {"FreeMove", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, false, 2},
    {"TopFreeMove", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 1, 0}, 1, false, 12},
    {"Capture", {0, 1, 0, 0, 0, 3, 5, 2, 2, 0, 3, 0, 0, 5}, 0, false, 1},
    {"CaptureTakingStealer", {0, 1, 0, 0, 0, 3, 5, 2, 2, 0, 3, 0, 0, 5}, 0, true, 1},
    {"TopCaptureTakingStealer", {1, 1, 5, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0}, 1, true, 9},
    {"Lap", {13, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, 0, false, 0},
};

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, UndoRestoresPitsAndTurn) {
    const RoundTripCase& c = GetParam();
    auto engine = EngineAt(c.pits, c.turn, c.takeStealer);
    // A copy taken before DoMove, so the same move can be played on it directly and give the
    // expected gain, pits and delta.
    Board reference = engine->board;
    const int expectedGain = reference.MakeMove(c.bin);

    EXPECT_EQ(engine->DoMove(c.bin), expectedGain);
    EXPECT_EQ(PitsOf(engine->board), PitsOf(reference));
    EXPECT_EQ(engine->historyCount, 1);
    EXPECT_EQ(engine->ply, 1);
    EXPECT_EQ(engine->history[0].move, c.bin);
    // The history entry must hold the same per-bin delta that MakeMove left on the board.
    for (int i = 0; i < kPitCount; ++i) EXPECT_EQ(engine->history[0].delta[i], reference.delta[i]);

    engine->UndoMove();
    EXPECT_EQ(PitsOf(engine->board), c.pits);
    EXPECT_EQ(engine->board.turn, c.turn);
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(engine->ply, 0);
    // Undo puts pits and turn back but leaves the board's delta as the move left it, so the delta
    // must still equal the reference's.
    EXPECT_EQ(DeltaOf(engine->board), DeltaOf(reference)) << "undo leaves delta alone";
}

INSTANTIATE_TEST_SUITE_P(SearchEngine, RoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchEngineTest, TwoMovesTakenBackInReverseOrder) {
    auto engine = std::make_unique<CSearchEngine>();
    // Bottom plays bin 0: four stones reach bins 1 to 4 and the turn passes to top.
    engine->DoMove(0);
    const Pits afterFirst = PitsOf(engine->board);
    // Top plays bin 12: stones reach 13, 0, 1 and 2, and the turn passes back to bottom, so bin 1
    // is legal next.
    engine->DoMove(12);
    engine->DoMove(1);
    engine->UndoMove();
    engine->UndoMove();
    EXPECT_EQ(PitsOf(engine->board), afterFirst);
    // After two takebacks top is to move again, as it was after the first move.
    EXPECT_EQ(engine->board.turn, 1);
    engine->UndoMove();
    EXPECT_EQ(PitsOf(engine->board), (Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(engine->ply, 0);
}

TEST(SearchEngineTest, UndoOnEmptyHistoryChangesNothing) {
    auto engine = std::make_unique<CSearchEngine>();
    // A ply set by hand shows that undo with no history does not lower ply.
    engine->ply = 3;
    engine->UndoMove();
    EXPECT_EQ(engine->ply, 3);
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(PitsOf(engine->board), (Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
}

TEST(SearchEngineTest, ResetEngineKeepsOptionsAndSettings) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board.takeStealer = true;
    engine->randomness = 30;
    engine->DoMove(0);
    engine->ResetEngine();
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(engine->ply, 0);
    EXPECT_EQ(engine->board.turn, 0);
    EXPECT_EQ(DeltaOf(engine->board), Pits{});
    EXPECT_TRUE(engine->board.takeStealer);
    EXPECT_EQ(engine->randomness, 30);
}

TEST(SearchEngineTest, FullHistoryForgetsItsOldestEntry) {
    auto engine = std::make_unique<CSearchEngine>();
    // Fills the history with marker moves 100 onward so that the shift can be seen entry by entry.
    for (int i = 0; i < kHistorySize; ++i) engine->history[i].move = 100 + i;
    engine->historyCount = kHistorySize;

    engine->DoMove(3);
    EXPECT_EQ(engine->historyCount, kHistorySize);
    // Each entry moved down one place, so the first marker, 100, is gone.
    EXPECT_EQ(engine->history[0].move, 101);
    EXPECT_EQ(engine->history[kHistorySize - 2].move, 100 + kHistorySize - 1);
    EXPECT_EQ(engine->history[kHistorySize - 1].move, 3);

    engine->UndoMove();
    EXPECT_EQ(PitsOf(engine->board), (Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    // Undo pops the newest entry and restores the start position, leaving one entry fewer than the
    // cap.
    EXPECT_EQ(engine->historyCount, kHistorySize - 1);
}

TEST(SearchEngineDeathTest, IllegalMoveEndsTheProcess) {
    auto engine = std::make_unique<CSearchEngine>();
    EXPECT_EXIT(engine->DoMove(8), testing::ExitedWithCode(1), "");
    // Bin 8 is a top bin while bottom is to move, and bin 6 is bottom's store, so both must end
    // the process.
    EXPECT_EXIT(engine->DoMove(6), testing::ExitedWithCode(1), "");
}

}  // namespace

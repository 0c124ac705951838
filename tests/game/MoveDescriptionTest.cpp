#include "game/MoveDescription.h"

#include <gtest/gtest.h>

namespace {

constexpr Player H = Player::Human;
constexpr Player C = Player::Computer;

struct MoveCase {
    MoveReport move;
    Player bottom;
    Player top;
    bool gameOver;
    const char* told;
};

// Who is spoken to follows the pairing: a person against the computer hears "you", any other
// pairing hears the sides by name. The computer's capture and free move say where its last
// stone fell, counted from its own left; the person's own moves do not.
const MoveCase kMoveCases[] = {
    {{1, C, 10, 5, 0, 8}, H, C, false, "Top bin 4, ends in its bin 2, captures 5. Your move."},
    {{1, C, 12, 0, 1, 13}, H, C, false, "Top bin 6, ends in its store. The computer moves again."},
    {{1, C, 7, 0, 0, 11}, H, C, false, "Top bin 1. Your move."},
    {{0, H, 2, 0, 0, 6}, H, C, false, "Bottom bin 3. You move again."},
    {{0, H, 0, 1, 1, 4}, H, C, false, "Bottom bin 1, captures 1. The computer's move."},
    {{1, H, 7, 0, 0, 10}, C, H, false, "Top bin 1. The computer's move."},
    {{0, C, 5, 0, 1, 8}, C, H, false, "Bottom bin 6. Your move."},
    {{0, C, 1, 3, 1, 4}, C, H, false, "Bottom bin 2, ends in its bin 5, captures 3. Your move."},
    {{0, H, 4, 0, 1, 7}, H, H, false, "Bottom bin 5. Top player's move."},
    {{1, H, 9, 2, 1, 11}, H, H, false, "Top bin 3, captures 2. Top player moves again."},
    {{1, C, 8, 0, 0, 10}, C, C, false, "Top bin 2. Bottom player's move."},
    {{0, H, 3, 4, 1, 4}, H, C, true, "Bottom bin 4, captures 4."},
    {{1, C, 12, 0, 1, 13}, H, C, true, "Top bin 6, ends in its store."},
};

TEST(MoveDescriptionTest, SaysTheBinTheCaptureAndWhoseMoveIsNext) {
    for (const MoveCase& c : kMoveCases) {
        EXPECT_EQ(c.told, MoveDescription(c.move, c.bottom, c.top, c.gameOver)) << c.told;
    }
}

TEST(MoveDescriptionTest, TotalsSayTheyCountAllGames) {
    EXPECT_EQ("Over all games, wins, top 3, bottom 1. Stones stored, top 98, bottom 70.",
              TotalsDescription(3, 1, 98, 70));
}

// The keys that do nothing say why.
TEST(MoveDescriptionTest, NewGameAndEmptyBinSayWhatHappened) {
    EXPECT_EQ("New game. Your move.", NewGameDescription(0, H, C));
    EXPECT_EQ("New game. The computer's move.", NewGameDescription(1, H, C));
    EXPECT_EQ("New game. Top player's move.", NewGameDescription(1, H, H));
    EXPECT_EQ("Bottom bin 6 is empty.", EmptyBinDescription(5));
    EXPECT_EQ("Top bin 1 is empty.", EmptyBinDescription(7));
}

// Both rows, each from its owner's left, the person's first, in every pairing.
TEST(MoveDescriptionTest, PositionReadsBothRowsBothStoresAndWhoseMove) {
    Board board{};
    const int32_t pits[kPitCount] = {4, 4, 0, 5, 5, 5, 1, 1, 2, 3, 4, 5, 6, 2};
    std::copy(std::begin(pits), std::end(pits), board.pits);
    board.turn = 1;
    EXPECT_EQ(
        "Bottom bins 4, 4, 0, 5, 5, 5. Top bins 1, 2, 3, 4, 5, 6. Stores, top 2, bottom 1. The "
        "computer's move.",
        PositionDescription(board, H, C, false));
    EXPECT_EQ(
        "Top bins 1, 2, 3, 4, 5, 6. Bottom bins 4, 4, 0, 5, 5, 5. Stores, top 2, bottom 1. Your "
        "move.",
        PositionDescription(board, C, H, false));
    EXPECT_EQ(
        "Top bins 1, 2, 3, 4, 5, 6. Bottom bins 4, 4, 0, 5, 5, 5. Stores, top 2, bottom 1. Top "
        "player's move.",
        PositionDescription(board, H, H, false));
    EXPECT_EQ(
        "Bottom bins 4, 4, 0, 5, 5, 5. Top bins 1, 2, 3, 4, 5, 6. Stores, top 2, bottom 1. Game "
        "over.",
        PositionDescription(board, C, C, true));
}

}  // namespace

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
// pairing hears the sides by name.
const MoveCase kMoveCases[] = {
    {{1, C, 10, 5, 0}, H, C, false, "Top bin 4, captures 5. Your move."},
    {{1, C, 12, 0, 1}, H, C, false, "Top bin 6. The computer moves again."},
    {{0, H, 2, 0, 0}, H, C, false, "Bottom bin 3. You move again."},
    {{0, H, 0, 1, 1}, H, C, false, "Bottom bin 1, captures 1. The computer's move."},
    {{1, H, 7, 0, 0}, C, H, false, "Top bin 1. The computer's move."},
    {{0, C, 5, 0, 1}, C, H, false, "Bottom bin 6. Your move."},
    {{0, H, 4, 0, 1}, H, H, false, "Bottom bin 5. Top player's move."},
    {{1, H, 9, 2, 1}, H, H, false, "Top bin 3, captures 2. Top player moves again."},
    {{1, C, 8, 0, 0}, C, C, false, "Top bin 2. Bottom player's move."},
    {{0, H, 3, 4, 1}, H, C, true, "Bottom bin 4, captures 4."},
};

TEST(MoveDescriptionTest, SaysTheBinTheCaptureAndWhoseMoveIsNext) {
    for (const MoveCase& c : kMoveCases) {
        EXPECT_EQ(c.told, MoveDescription(c.move, c.bottom, c.top, c.gameOver)) << c.told;
    }
}

TEST(MoveDescriptionTest, EndAndTotalsNameBothSidesTopFirst) {
    EXPECT_EQ("Game over. Top 33, bottom 14.", GameOverDescription(14, 33));
    EXPECT_EQ("Wins, top 3, bottom 1. Stones stored, top 98, bottom 70.",
              TotalsDescription(3, 1, 98, 70));
}

// The person's own bins, from his own left, in every pairing.
TEST(MoveDescriptionTest, PositionReadsThePersonsRowBothStoresAndWhoseMove) {
    Board board{};
    const int32_t pits[kPitCount] = {4, 4, 0, 5, 5, 5, 1, 1, 2, 3, 4, 5, 6, 2};
    std::copy(std::begin(pits), std::end(pits), board.pits);
    board.turn = 1;
    EXPECT_EQ("Bottom bins 4, 4, 0, 5, 5, 5. Stores, top 2, bottom 1. The computer's move.",
              PositionDescription(board, H, C, false));
    EXPECT_EQ("Top bins 1, 2, 3, 4, 5, 6. Stores, top 2, bottom 1. Your move.",
              PositionDescription(board, C, H, false));
    EXPECT_EQ("Top bins 1, 2, 3, 4, 5, 6. Stores, top 2, bottom 1. Top player's move.",
              PositionDescription(board, H, H, false));
    EXPECT_EQ("Bottom bins 4, 4, 0, 5, 5, 5. Stores, top 2, bottom 1. Game over.",
              PositionDescription(board, C, C, true));
}

}  // namespace

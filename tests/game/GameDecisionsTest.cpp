/*
 * Table-driven checks of two decisions. ResultOfGame gives the winner and the message from the two
 * store counts and the player on each side. TurnLabelFor gives the status label from the side to
 * move and its player. Each failing row prints its inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameResult.h"
#include "game/TurnLabel.h"
#include "support/GameTexts.h"

namespace {

constexpr Player kHuman = Player::Human;
constexpr Player kComputer = Player::Computer;

TEST(GameResultTest, WinnerAndMessageFollowTheStoresAndThePairing) {
    struct Case {
        int32_t bottomStore, topStore;
        Player bottomPlayer, topPlayer;
        int32_t winner;
        const char* message;
    };
    // Only a human below against a computer above, or the reverse, gets a message that names a
    // person. Any other pairing, including out-of-range players such as 2 or -1, gets the plain
    // bottom or top message. Equal stores give winner -1 and the draw message, and negative stores
    // are still compared.
    const Case cases[] = {
        {25, 23, kHuman, kComputer, 0, texts::kPersonBeatsComputer},
        {25, 23, kComputer, kHuman, 0, texts::kComputerBelowLoses},
        {25, 23, kHuman, kHuman, 0, texts::kBottomWins},
        {25, 23, kComputer, kComputer, 0, texts::kBottomWins},
        {25, 23, Player{2}, kComputer, 0, texts::kBottomWins},
        {1, 2, kHuman, kComputer, 1, texts::kComputerBeatsPerson},
        {1, 2, kComputer, kHuman, 1, texts::kPersonAboveWins},
        {1, 2, kHuman, kHuman, 1, texts::kTopWins},
        {1, 2, kComputer, kComputer, 1, texts::kTopWins},
        {1, 2, kHuman, Player{-1}, 1, texts::kTopWins},
        {24, 24, kHuman, kComputer, -1, texts::kDraw},
        {0, 0, kComputer, kComputer, -1, texts::kDraw},
        {-5, -6, kHuman, kComputer, 0, texts::kPersonBeatsComputer},
    };
    for (const Case& c : cases) {
        const GameResult result =
            ResultOfGame(c.bottomStore, c.topStore, c.bottomPlayer, c.topPlayer);
        const std::string where = std::to_string(c.bottomStore) + ":" + std::to_string(c.topStore) +
                                  " players " + std::to_string(static_cast<int>(c.bottomPlayer)) +
                                  "," + std::to_string(static_cast<int>(c.topPlayer));
        EXPECT_EQ(c.winner, result.winner) << where;
        EXPECT_EQ(std::string(c.message), result.message) << where;
    }
}

TEST(TurnLabelTest, SideToMoveAndItsPlayerChooseTheLabel) {
    struct Case {
        int32_t side;
        Player player;
        TurnLabel label;
    };
    // A player value that is neither Human nor Computer gives kNone for either side.
    const Case cases[] = {
        {0, kHuman, TurnLabel::kBottomYourMove}, {0, kComputer, TurnLabel::kBottomWait},
        {1, kHuman, TurnLabel::kTopYourMove},    {1, kComputer, TurnLabel::kTopWait},
        {0, Player{2}, TurnLabel::kNone},        {1, Player{-1}, TurnLabel::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.label, TurnLabelFor(c.side, c.player))
            << c.side << ", " << static_cast<int>(c.player);
}

}  // namespace

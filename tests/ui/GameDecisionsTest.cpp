/*
 * Table checks for two pure decisions. ResultOfGame takes the two store counts and the two
 * players' kinds and gives the winner and the message. TurnLabelFor takes the side to move and its
 * player's kind and gives the turn label. Each row runs in a loop with a text naming its inputs,
 * so a failure points at its row.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameTexts.h"
#include "ui/GameResult.h"
#include "ui/TurnLabel.h"

namespace {

TEST(GameResultTest, WinnerAndMessageFollowTheStoresAndThePairing) {
    struct Case {
        int32_t bottomStore, topStore;
        int32_t bottomPlayer, topPlayer;
        int32_t winner;
        const char* message;
    };
    // The side with more stones wins, 0 below and 1 above, with -1 on a tie: 25:23 gives 0 and 1:2
    // gives 1. Person-versus-computer messages come only for pairings 0,1 and 1,0. Equal kinds, or
    // kinds 2 and -1, fall back to the side messages, and a tie gives kDraw whatever the pairing.
    // Negative stores still compare, so -5 beats -6.
    const Case cases[] = {
        {25, 23, 0, 1, 0, texts::kPersonBeatsComputer},
        {25, 23, 1, 0, 0, texts::kComputerBelowLoses},
        {25, 23, 0, 0, 0, texts::kBottomWins},
        {25, 23, 1, 1, 0, texts::kBottomWins},
        {25, 23, 2, 1, 0, texts::kBottomWins},
        {1, 2, 0, 1, 1, texts::kComputerBeatsPerson},
        {1, 2, 1, 0, 1, texts::kPersonAboveWins},
        {1, 2, 0, 0, 1, texts::kTopWins},
        {1, 2, 1, 1, 1, texts::kTopWins},
        {1, 2, 0, -1, 1, texts::kTopWins},
        {24, 24, 0, 1, -1, texts::kDraw},
        {0, 0, 1, 1, -1, texts::kDraw},
        {-5, -6, 0, 1, 0, texts::kPersonBeatsComputer},
    };
    for (const Case& c : cases) {
        const GameResult result =
            ResultOfGame(c.bottomStore, c.topStore, c.bottomPlayer, c.topPlayer);
        const std::string where = std::to_string(c.bottomStore) + ":" + std::to_string(c.topStore) +
                                  " players " + std::to_string(c.bottomPlayer) + "," +
                                  std::to_string(c.topPlayer);
        EXPECT_EQ(c.winner, result.winner) << where;
        EXPECT_EQ(std::string(c.message), result.message) << where;
    }
}

TEST(TurnLabelTest, SideToMoveAndItsPlayerChooseTheLabel) {
    struct Case {
        int32_t side, kind;
        TurnLabel label;
    };
    // Kind 0 gives the side's your-move label and kind 1 its wait label; any other kind, such as 2
    // or -1, gives kNone.
    const Case cases[] = {
        {0, 0, TurnLabel::kBottomYourMove}, {0, 1, TurnLabel::kBottomWait},
        {1, 0, TurnLabel::kTopYourMove},    {1, 1, TurnLabel::kTopWait},
        {0, 2, TurnLabel::kNone},           {1, -1, TurnLabel::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.label, TurnLabelFor(c.side, c.kind)) << c.side << ", " << c.kind;
}

}  // namespace

#include <gtest/gtest.h>

#include "game/AnnouncementQueue.h"
#include "game/GameEndSentence.h"
#include "game/MoveFrames.h"

namespace {

constexpr Player H = Player::Human;
constexpr Player C = Player::Computer;

// Who won, in words, the winner's store first; the person is spoken to only against the
// computer, whichever row he plays.
TEST(GameEndSentenceTest, SaysWhoWonBeforeTheStores) {
    struct Case {
        int32_t bottom, top;
        Player bottomPlayer, topPlayer;
        const char* told;
    };
    const Case cases[] = {
        {26, 22, H, C, "Game over. You win, 26 to 22."},
        {22, 26, H, C, "Game over. The computer wins, 26 to 22."},
        {22, 26, C, H, "Game over. You win, 26 to 22."},
        {26, 22, C, H, "Game over. The computer wins, 26 to 22."},
        {20, 28, H, H, "Game over. Top player wins, 28 to 20."},
        {30, 18, C, C, "Game over. Bottom player wins, 30 to 18."},
        {24, 24, H, C, "Game over. A draw, 24 to 24."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.told, GameEndSentence(c.bottom, c.top, c.bottomPlayer, c.topPlayer)) << c.told;
}

TEST(LastPitOfMoveTest, FollowsTheSowingRound) {
    Board board{};
    for (int pit = 0; pit < kPitCount; ++pit) board.pits[pit] = pit == 6 || pit == 13 ? 0 : 4;
    board.turn = 1;
    EXPECT_EQ(13, LastPitOfMove(board, 9));  // top bin 3 with 4 stones: the top store
    board.pits[12] = 8;
    EXPECT_EQ(6, LastPitOfMove(board, 12));  // round past the bottom bins into their store
    board.skipOpponent = true;
    EXPECT_EQ(7, LastPitOfMove(board, 12));  // the bottom store passed over
}

// Texts that come while one is spoken wait, and go out together when it has been said, each
// once and in order; a key that stops the speech lets them out at once.
TEST(AnnouncementQueueTest, PacesUtterancesAndKeepsEveryTextOnceInOrder) {
    AnnouncementQueue queue;
    EXPECT_EQ(-1, queue.NextDue());
    queue.Hold(800);  // the window's name read first
    queue.Add("Bottom bin 3. The computer's move.");
    EXPECT_EQ("", queue.TakeDue(0));
    EXPECT_EQ(800, queue.NextDue());
    const std::string first = queue.TakeDue(1000);
    EXPECT_EQ("Bottom bin 3. The computer's move.", first);
    const int64_t quiet = 1000 + queue.SpeakingTime(first);
    EXPECT_GT(quiet, 1000 + 2000) << "a sentence of 34 characters takes seconds to say";

    queue.Add("Top bin 5. The computer moves again.");
    queue.Add("Top bin 6, ends in its bin 1, captures 9. Your move.");
    EXPECT_EQ("", queue.TakeDue(1100));
    EXPECT_EQ(quiet, queue.NextDue());
    EXPECT_EQ("", queue.TakeDue(quiet - 1));
    EXPECT_EQ(
        "Top bin 5. The computer moves again. Top bin 6, ends in its bin 1, captures 9. Your "
        "move.",
        queue.TakeDue(quiet));
    EXPECT_EQ(-1, queue.NextDue());
    EXPECT_EQ("", queue.TakeDue(quiet + 100000)) << "nothing is told twice";

    queue.Add("Top bin 2. Your move.");
    queue.SpeechStopped(quiet + 10);
    EXPECT_EQ("Top bin 2. Your move.", queue.TakeDue(quiet + 10));

    queue.Add("Top bin 4. Your move.");
    queue.Clear();
    EXPECT_EQ(-1, queue.NextDue());
    EXPECT_EQ("", queue.TakeDue(quiet + 100000));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "ScriptedObserver.h"
#include "game/Game.h"
#include "support/BoardBuilder.h"
#include "support/QuietStdout.h"
#include "support/ScriptedClock.h"

namespace {

constexpr int32_t kClockStart = 1000;
constexpr int32_t kClockStep = 1;
constexpr uint32_t kSeconds = 4242;

struct HintCase {
    Pits pits;
    int32_t turn;
    int32_t randomness;  // the game's own, which the hint leaves aside
};

// The hint is the bin the computer's own choice takes for that position with no randomness,
// searched with the game's time per move; it is not played, and the game's position, turn and
// randomness stay.
TEST(HintTest, HintIsTheSearchesChoiceWithoutRandomness) {
    const HintCase cases[] = {
        {{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, 0},
        {{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 1, 100},
        {{0, 3, 0, 7, 1, 2, 10, 1, 0, 6, 2, 0, 5, 11}, 0, 60},
        {{2, 0, 1, 0, 9, 0, 15, 0, 4, 1, 0, 3, 2, 11}, 1, 30},
    };
    for (const HintCase& c : cases) {
        Settings settings;
        settings.animate = 0;
        settings.maxSearchTime = 40;
        settings.randomness = c.randomness;
        settings.bottomPlayer = Player::Human;
        settings.topPlayer = Player::Human;
        ScriptedObserver observer;
        Game game(observer);
        observer.Attach(game);
        game.ApplySettings(settings);
        Board& board = game.EngineForTesting().board;
        board = MakeBoard(c.pits, c.turn, board.takeStealer, board.skipOpponent);

        CSearchEngine reference = game.EngineForTesting();
        reference.randomness = 0;
        int32_t expected = 0;
        {
            QuietStdout quiet;
            ScriptedClock clock(kClockStart, kClockStep, kSeconds);
            expected = reference.ThinkMove();
        }
        ASSERT_TRUE(game.CanHint());
        game.Hint();
        {
            ScriptedClock clock(kClockStart, kClockStep, kSeconds);
            ASSERT_TRUE(observer.RunUntilIdle());
        }
        EXPECT_EQ(observer.log.back(), "hint " + std::to_string(expected));
        EXPECT_EQ(PitsOf(game.Position()), c.pits);
        EXPECT_EQ(game.Position().turn, c.turn);
        EXPECT_TRUE(observer.moves.empty());
        EXPECT_EQ(game.CurrentSettings().randomness, c.randomness);
    }
}

// No hint for the computer; a hint still searching when the person moves never arrives.
TEST(HintTest, NoHintForTheComputerAndNoneAfterAMove) {
    Settings settings;
    settings.animate = 0;
    settings.maxSearchTime = 2;
    ScriptedObserver observer;
    Game game(observer);
    observer.Attach(game);
    game.ApplySettings(settings);
    game.Hint();
    game.ChooseBin(0);  // the computer is to move
    EXPECT_FALSE(game.CanHint());
    const std::size_t logged = observer.log.size();
    game.Hint();
    EXPECT_EQ(observer.log.size(), logged);
    ASSERT_TRUE(observer.RunUntilIdle());
    for (const std::string& entry : observer.log) EXPECT_NE(entry.rfind("hint", 0), 0u) << entry;
}

}  // namespace

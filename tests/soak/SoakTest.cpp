#include <gtest/gtest.h>

#include "SelfPlaySoak.h"

namespace {

// A short soak for every test run; tessary_soak plays thousands of games.
TEST(SoakTest, ComputerPlaysWholeGamesAgainstItselfWithoutAFault) {
    const SoakResult result = RunSoak(SoakOptions{.firstGame = 0, .games = 24, .seed = 1});

    for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(result.games, 24);
    EXPECT_GT(result.moves, result.games);
    EXPECT_GT(result.fullHistoryTurns, 0) << "no turn began with a full history";
}

}  // namespace

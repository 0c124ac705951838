/*
 * Turns the two final stores and the players into the result shown after a game: the winning side,
 * or -1 for a draw, together with the message asking about another game. A win's message comes
 * from a table indexed by the winning side and by how the players are paired.
 */
#include "game/GameResult.h"

#include "text/Translatable.h"

namespace {

constexpr const char* kDraw = QT_TRANSLATE_NOOP("Game", "It's a draw.\n\nPlay again?");

// The order of these values is the column order of kWinMessages.
enum Pairing { kPersonBelowComputer, kComputerBelowPerson, kOtherPairing };

// By the winning side (0 bottom, 1 top) and the pairing of the players.
constexpr const char* kWinMessages[2][3] = {
    {
        QT_TRANSLATE_NOOP("Game",
                          "Congratulations. You win!\n\nWant to play another one?\nI'll get you "
                          "this time."),
        QT_TRANSLATE_NOOP("Game", "Hahaa.. you lose!\n\nWould you like to try your luck again?   "),
        QT_TRANSLATE_NOOP("Game", "Player <bottom> won!    \n\nPlay again?"),
    },
    {
        QT_TRANSLATE_NOOP("Game",
                          "Hahahaa.. you lost to my blind alpha-beta search!\n\nMaybe you should "
                          "go and play with \nweaker players, and not waste my time  here. "
                          ";)\n\nPlay again?"),
        QT_TRANSLATE_NOOP("Game",
                          "Congratulations. You are the great winner.!\n\nLet's play again, and "
                          "see how I crush you this time.?"),
        QT_TRANSLATE_NOOP("Game", "Player <top> won!    \n\nAnother game?"),
    },
};

Pairing PairingOf(Player bottomPlayer, Player topPlayer) {
    if (bottomPlayer == Player::Human && topPlayer == Player::Computer) return kPersonBelowComputer;
    if (bottomPlayer == Player::Computer && topPlayer == Player::Human) return kComputerBelowPerson;
    // Two people, two computers, or any other pairing fall to the column that names the winning
    // side.
    return kOtherPairing;
}

}  // namespace

GameResult ResultOfGame(int32_t bottomStore, int32_t topStore, Player bottomPlayer,
                        Player topPlayer) {
    // A winner of -1 signals that no side won; EndOfGame in the game adds a win only when the
    // winner is 0 or more.
    if (bottomStore == topStore) return {-1, kDraw};
    const int32_t winner = bottomStore > topStore ? 0 : 1;
    // With bottom 20 and top 28, a person at the bottom and the computer on top, the winner is 1
    // and the column is 0, which gives the computer's taunt.
    return {winner, kWinMessages[winner][PairingOf(bottomPlayer, topPlayer)]};
}

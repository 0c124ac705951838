/*
 * Builds the sentence spoken when a game ends. GameEndSentence puts the two stores in
 * high-then-low order, and WinnerSentence picks the wording from the winning side and whether the
 * two players are of different kinds.
 */
#include "game/GameEndSentence.h"

#include <algorithm>

#include "text/Translatable.h"

namespace {

// The winning side, 0 bottom or 1 top, told to the person or by name.
const char* WinnerSentence(int32_t winner, Player bottomPlayer, Player topPlayer) {
    const Player winnersPlayer = winner == 0 ? bottomPlayer : topPlayer;
    const Player losersPlayer = winner == 0 ? topPlayer : bottomPlayer;
    // With players of different kinds, the winner's kind decides whether the person or the
    // computer is named as the winner; with players of the same kind, the winning side is named.
    if (winnersPlayer != losersPlayer) {
        return winnersPlayer == Player::Human
                   ? QT_TRANSLATE_NOOP("Game", "Game over. You win, %1 to %2.")
                   : QT_TRANSLATE_NOOP("Game", "Game over. The computer wins, %1 to %2.");
    }
    return winner == 0 ? QT_TRANSLATE_NOOP("Game", "Game over. Bottom player wins, %1 to %2.")
                       : QT_TRANSLATE_NOOP("Game", "Game over. Top player wins, %1 to %2.");
}

}  // namespace

std::string GameEndSentence(int32_t bottomStore, int32_t topStore, Player bottomPlayer,
                            Player topPlayer) {
    // The larger store always fills %1, so top 26 against bottom 22 reads "26 to 22" whichever
    // side won.
    const std::string high = std::to_string(std::max(bottomStore, topStore));
    const std::string low = std::to_string(std::min(bottomStore, topStore));
    if (bottomStore == topStore)
        return WithArguments(GameText(QT_TRANSLATE_NOOP("Game", "Game over. A draw, %1 to %2.")),
                             {high, low});
    // Equal stores have already returned, so the winner here is 0 or 1.
    const int32_t winner = bottomStore > topStore ? 0 : 1;
    return WithArguments(GameText(WinnerSentence(winner, bottomPlayer, topPlayer)), {high, low});
}

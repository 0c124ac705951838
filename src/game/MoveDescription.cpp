#include "game/MoveDescription.h"

#include "game/PitName.h"
#include "rules/BoardGeometry.h"

namespace {

// With one person against the computer, the person is spoken to; any other pairing is named by
// side.
bool AgainstComputer(Player bottomPlayer, Player topPlayer) {
    return (bottomPlayer == Player::Human && topPlayer == Player::Computer) ||
           (bottomPlayer == Player::Computer && topPlayer == Player::Human);
}

Player PlayerOf(int32_t side, Player bottomPlayer, Player topPlayer) {
    return side == 0 ? bottomPlayer : topPlayer;
}

// By who moves next (the person, the computer, or a side by name) and whether he moved last.
std::string TurnSentence(int32_t side, bool again, Player bottomPlayer, Player topPlayer) {
    if (AgainstComputer(bottomPlayer, topPlayer)) {
        if (PlayerOf(side, bottomPlayer, topPlayer) == Player::Human)
            return again ? "You move again." : "Your move.";
        return again ? "The computer moves again." : "The computer's move.";
    }
    const std::string player = side == 0 ? "Bottom player" : "Top player";
    return player + (again ? " moves again." : "'s move.");
}

int32_t PersonsSide(int32_t turn, Player bottomPlayer, Player topPlayer) {
    if (AgainstComputer(bottomPlayer, topPlayer)) return bottomPlayer == Player::Human ? 0 : 1;
    if (bottomPlayer == Player::Human && topPlayer == Player::Human) return turn;
    return 0;
}

}  // namespace

std::string MoveDescription(const MoveReport& move, Player bottomPlayer, Player topPlayer,
                            bool gameOver) {
    std::string text = PitPlaceName(move.bin);
    if (move.captured > 0) text += ", captures " + std::to_string(move.captured);
    text += ".";
    if (gameOver) return text;
    return text + " " +
           TurnSentence(move.nextSide, move.nextSide == move.side, bottomPlayer, topPlayer);
}

std::string GameOverDescription(int32_t bottomStore, int32_t topStore) {
    return "Game over. Top " + std::to_string(topStore) + ", bottom " +
           std::to_string(bottomStore) + ".";
}

std::string PositionDescription(const Board& board, Player bottomPlayer, Player topPlayer,
                                bool gameOver) {
    const int32_t side = PersonsSide(board.turn, bottomPlayer, topPlayer);
    std::string text = side == 0 ? "Bottom bins " : "Top bins ";
    for (int number = 1; number <= 6; ++number) {
        text += std::to_string(board.pits[BinOfNumber(side, number)]);
        text += number < 6 ? ", " : ". ";
    }
    text += "Stores, top " + std::to_string(board.pits[kTopStore]) + ", bottom " +
            std::to_string(board.pits[kBottomStore]) + ". ";
    if (gameOver) return text + "Game over.";
    return text + TurnSentence(board.turn, false, bottomPlayer, topPlayer);
}

std::string TotalsDescription(int32_t topWins, int32_t bottomWins, int32_t topStones,
                              int32_t bottomStones) {
    return "Wins, top " + std::to_string(topWins) + ", bottom " + std::to_string(bottomWins) +
           ". Stones stored, top " + std::to_string(topStones) + ", bottom " +
           std::to_string(bottomStones) + ".";
}

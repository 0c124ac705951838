/*
 * Builds the sentences a screen reader speaks about moves, positions, new games, empty bins and
 * totals. Each public function takes a translatable template, runs it through GameText and fills
 * its %1 places with WithArguments. TurnSentence decides whether the person is spoken to or a side
 * is named, and it closes most of these sentences. Nothing is kept between calls.
 */
#include "game/MoveDescription.h"

#include "game/PitName.h"
#include "rules/BoardGeometry.h"
#include "text/Translatable.h"

namespace {

// With one person against the computer, the person is spoken to; any other pairing is named by
// side.
bool AgainstComputer(Player bottomPlayer, Player topPlayer) {
    // Exactly one Human and one Computer gives true; two people, two computers or any other player
    // kind gives false.
    return (bottomPlayer == Player::Human && topPlayer == Player::Computer) ||
           (bottomPlayer == Player::Computer && topPlayer == Player::Human);
}

Player PlayerOf(int32_t side, Player bottomPlayer, Player topPlayer) {
    // Side 0 is the bottom; any other value counts as the top.
    return side == 0 ? bottomPlayer : topPlayer;
}

// By who moves next (the person, the computer, or a side by name) and whether he moved last.
const char* TurnSentence(int32_t side, bool again, Player bottomPlayer, Player topPlayer) {
    if (AgainstComputer(bottomPlayer, topPlayer)) {
        // Only the person's own turn is said as "you"; the other turn belongs to the computer.
        if (PlayerOf(side, bottomPlayer, topPlayer) == Player::Human)
            return again ? QT_TRANSLATE_NOOP("Game", "You move again.")
                         : QT_TRANSLATE_NOOP("Game", "Your move.");
        return again ? QT_TRANSLATE_NOOP("Game", "The computer moves again.")
                     : QT_TRANSLATE_NOOP("Game", "The computer's move.");
    }
    // With two people or two computers, neither is addressed, so the side is named.
    if (side == 0)
        return again ? QT_TRANSLATE_NOOP("Game", "Bottom player moves again.")
                     : QT_TRANSLATE_NOOP("Game", "Bottom player's move.");
    return again ? QT_TRANSLATE_NOOP("Game", "Top player moves again.")
                 : QT_TRANSLATE_NOOP("Game", "Top player's move.");
}

int32_t PersonsSide(int32_t turn, Player bottomPlayer, Player topPlayer) {
    // Against the computer, the person's row comes first whichever side he plays.
    if (AgainstComputer(bottomPlayer, topPlayer)) return bottomPlayer == Player::Human ? 0 : 1;
    // With two people, the side to move reads his own row first.
    if (bottomPlayer == Player::Human && topPlayer == Player::Human) return turn;
    // With no person, or any other pairing, the bottom row comes first.
    return 0;
}

std::string RowDescription(const Board& board, int32_t side) {
    // Number 1 to 6 maps through BinOfNumber, so the row is read from its owner's left; for the
    // top side, number 1 is the pit just after the bottom store.
    const auto bin = [&](int number) {
        return std::to_string(board.pits[BinOfNumber(side, number)]);
    };
    const std::string bins =
        GameText(side == 0 ? QT_TRANSLATE_NOOP("Game", "Bottom bins %1, %2, %3, %4, %5, %6.")
                           : QT_TRANSLATE_NOOP("Game", "Top bins %1, %2, %3, %4, %5, %6."));
    return WithArguments(bins, {bin(1), bin(2), bin(3), bin(4), bin(5), bin(6)});
}

// Where the computer's last stone fell is what the person cannot see coming: told when it
// captured or landed in the store.
std::string MoveOnly(const MoveReport& move) {
    const std::string bin = PitPlaceName(move.bin);
    const std::string captured = std::to_string(move.captured);
    // The plain form covers every move not made by the computer. It also covers a computer move
    // that captured nothing and did not end in its own store. For example, a computer move with
    // captured 0 that ends in StoreOf(side) skips this and falls through to "ends in its store".
    if (move.player != Player::Computer || (move.captured == 0 && move.last != StoreOf(move.side)))
        return move.captured > 0
                   ? WithArguments(GameText(QT_TRANSLATE_NOOP("Game", "%1, captures %2.")),
                                   {bin, captured})
                   : WithArguments(GameText(QT_TRANSLATE_NOOP("Game", "%1.")), {bin});
    // A computer capture names the landing bin by its owner's number, so landing on pit 2 of the
    // bottom row reads "its bin 3".
    if (move.captured > 0)
        return WithArguments(
            GameText(QT_TRANSLATE_NOOP("Game", "%1, ends in its bin %2, captures %3.")),
            {bin, std::to_string(BinNumber(move.last)), captured});
    return WithArguments(GameText(QT_TRANSLATE_NOOP("Game", "%1, ends in its store.")), {bin});
}

}  // namespace

std::string MoveDescription(const MoveReport& move, Player bottomPlayer, Player topPlayer,
                            bool gameOver) {
    const std::string text = MoveOnly(move);
    // A move that ends the game has no next turn to announce.
    if (gameOver) return text;
    // "Again" is chosen when the side to move next is the side that just moved.
    return text + " " +
           GameText(
               TurnSentence(move.nextSide, move.nextSide == move.side, bottomPlayer, topPlayer));
}

std::string PositionDescription(const Board& board, Player bottomPlayer, Player topPlayer,
                                bool gameOver) {
    // The person's side gives the first row and 1 - side gives the other. The stores are always
    // said top first, whatever order the rows took.
    const int32_t side = PersonsSide(board.turn, bottomPlayer, topPlayer);
    const std::string text =
        RowDescription(board, side) + " " + RowDescription(board, 1 - side) + " " +
        WithArguments(
            GameText(QT_TRANSLATE_NOOP("Game", "Stores, top %1, bottom %2.")),
            {std::to_string(board.pits[kTopStore]), std::to_string(board.pits[kBottomStore])}) +
        " ";
    if (gameOver) return text + GameText(QT_TRANSLATE_NOOP("Game", "Game over."));
    // A position is never a repeated turn, so again is always false here.
    return text + GameText(TurnSentence(board.turn, false, bottomPlayer, topPlayer));
}

std::string NewGameDescription(int32_t turn, Player bottomPlayer, Player topPlayer) {
    return GameText(QT_TRANSLATE_NOOP("Game", "New game.")) + " " +
           GameText(TurnSentence(turn, false, bottomPlayer, topPlayer));
}

std::string EmptyBinDescription(int32_t bin) {
    // The bin is named by its owner's side and number, such as "Bottom bin 6".
    return WithArguments(GameText(QT_TRANSLATE_NOOP("Game", "%1 is empty.")), {PitPlaceName(bin)});
}

std::string TotalsDescription(int32_t topWins, int32_t bottomWins, int32_t topStones,
                              int32_t bottomStones) {
    return WithArguments(GameText(QT_TRANSLATE_NOOP(
                             "Game",
                             "Over all games, wins, top %1, bottom %2. Stones stored, top %3, "
                             "bottom %4.")),
                         {std::to_string(topWins), std::to_string(bottomWins),
                          std::to_string(topStones), std::to_string(bottomStones)});
}

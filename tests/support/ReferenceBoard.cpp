/*
 * Plays sowing moves one stone at a time. MakeMove checks the bin, hands the sowing to
 * TakeUpAndSow, then settles a free move or a capture and passes the turn. Positions 0 to 5 are
 * bottom's bins and 6 its store; 7 to 12 are top's bins and 13 its store.
 */
#include "support/ReferenceBoard.h"

#include <cstdlib>

int32_t ReferenceBoard::MakeMove(int32_t bin) {
    const bool onSideToMove = SideOf(bin) == turn;
    // The store checks are needed because each store passes the side test for its own owner.
    if (!onSideToMove || pits[bin] == 0 || bin == 6 || bin == 13) std::exit(1);

    int32_t myGain = 0;
    const int32_t last = TakeUpAndSow(bin, myGain);
    const int32_t ownStore = StoreOf(turn);
    if (last == ownStore) return myGain;  // a free move: same side again, no capture

    // Past the free move, a last stone on the mover's side lies in one of his bins.
    if (SideOf(last) == turn && pits[last] == 1) {
        // Bins face each other across the board: bin 2 faces 10, and bin 10 faces 2.
        const int32_t opposite = 12 - last;
        const int32_t captured = pits[opposite];
        pits[ownStore] += captured;
        delta[ownStore] += captured;
        delta[opposite] -= captured;
        pits[opposite] = 0;
        // The capture goes ahead even when the opposite bin is empty, so with takeStealer set the
        // capturing stone still moves. myGain counts that stone but not the captured ones.
        if (takeStealer) {
            pits[ownStore] += 1;
            delta[ownStore] += 1;
            pits[last] -= 1;
            delta[last] -= 1;
            myGain += 1;
        }
    }
    turn = 1 - turn;
    return myGain;
}

int32_t ReferenceBoard::TakeUpAndSow(int32_t bin, int32_t& myGain) {
    for (int32_t i = 0; i < 14; ++i) delta[i] = 0;
    int32_t stones = pits[bin];
    delta[bin] = -stones;
    pits[bin] = 0;

    const int32_t ownStore = StoreOf(turn);
    const int32_t opponentStore = StoreOf(1 - turn);
    int32_t position = bin;
    while (stones > 0) {
        // After 13 the sowing wraps round to 0.
        position = position == 13 ? 0 : position + 1;
        // A skipped store uses up no stone, so the loop simply goes on to the next position.
        if (skipOpponent && position == opponentStore) continue;
        pits[position] += 1;
        delta[position] += 1;
        if (position == ownStore) myGain += 1;
        stones -= 1;
    }
    return position;
}

bool ReferenceBoard::IsGameOver() const {
    bool bottomEmpty = true;
    bool topEmpty = true;
    for (int32_t k = 0; k < 6; ++k) {
        if (pits[k] != 0) bottomEmpty = false;
        if (pits[7 + k] != 0) topEmpty = false;
    }
    return bottomEmpty || topEmpty;
}

void ReferenceBoard::ResetBoard() {
    // Start counts in the window's reading order, and which entry gives each position its count.
    static const int32_t startCounts[14] = {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 4};
    // Position 7 reads entry 13, which is 4, and position 13 reads entry 7, which is 0; so every
    // bin starts with 4 stones and both stores start empty.
    static const int32_t entryOf[14] = {0, 1, 2, 3, 4, 5, 6, 13, 12, 11, 10, 9, 8, 7};
    turn = 0;
    for (int32_t i = 0; i < 14; ++i) {
        pits[i] = startCounts[entryOf[i]];
        delta[i] = 0;
    }
}

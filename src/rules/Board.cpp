#include "rules/Board.h"

#include <cstdlib>

namespace {

// Start counts in the window's reading order: bottom bins left to right, right store,
// left store, top bins left to right.
constexpr int32_t kStartCounts[kPitCount] = {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 4};
// Entry of kStartCounts that gives each position its count.
constexpr int kStartCountEntry[kPitCount] = {0, 1, 2, 3, 4, 5, 6, 13, 12, 11, 10, 9, 8, 7};

bool IsOwnBin(int position, int side) {
    return side == 0 ? position < kBottomStore : position > kBottomStore && position < kTopStore;
}

}  // namespace

bool Board::IsLegalMove(int32_t bin) const {
    return SideOf(bin) == turn && bin != kBottomStore && bin != kTopStore && pits[bin] != 0;
}

int32_t Board::MakeMove(int32_t bin) {
    if (!IsLegalMove(bin)) std::exit(1);

    const int ownStore = StoreOf(turn);
    const int opponentStore = StoreOf(1 - turn);
    for (int32_t& d : delta) d = 0;
    int32_t stones = pits[bin];
    delta[bin] = -stones;
    pits[bin] = 0;
    int32_t myGain = 0;

    int position = bin;
    while (stones > 0) {
        position = position == kTopStore ? 0 : position + 1;
        if (skipOpponent && position == opponentStore) continue;
        ++pits[position];
        ++delta[position];
        --stones;
        if (position == ownStore) ++myGain;
    }

    if (position == ownStore) return myGain;  // free move: same side again, no capture

    if (pits[position] == 1 && IsOwnBin(position, turn)) {
        const int opposite = OppositeBin(position);
        const int32_t captured = pits[opposite];
        pits[ownStore] += captured;
        delta[ownStore] += captured;
        delta[opposite] -= captured;
        pits[opposite] = 0;
        if (takeStealer) {
            ++pits[ownStore];
            ++delta[ownStore];
            --pits[position];
            --delta[position];
            ++myGain;
        }
    }
    turn = 1 - turn;
    return myGain;
}

bool Board::IsGameOver() const {
    bool bottomEmpty = true;
    bool topEmpty = true;
    for (int k = 0; k < 6; ++k) {
        bottomEmpty = bottomEmpty && pits[k] == 0;
        topEmpty = topEmpty && pits[7 + k] == 0;
    }
    return bottomEmpty || topEmpty;
}

void Board::ResetBoard() {
    turn = 0;
    for (int i = 0; i < kPitCount; ++i) {
        pits[i] = kStartCounts[kStartCountEntry[i]];
        delta[i] = 0;
    }
}

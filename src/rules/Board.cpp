#include "rules/Board.h"

#include <cstdlib>

#include "rules/Sowing.h"

namespace {

// Start counts in the window's reading order: bottom bins left to right, right store,
// left store, top bins left to right.
constexpr int32_t kStartCounts[kPitCount] = {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 4};
// Entry of kStartCounts that gives each position its count.
constexpr int kStartCountEntry[kPitCount] = {0, 1, 2, 3, 4, 5, 6, 13, 12, 11, 10, 9, 8, 7};

}  // namespace

int32_t Board::MakeMove(int32_t bin) {
    if (!IsLegalMove(bin)) std::exit(1);
    for (int32_t& change : delta) change = 0;
    const int32_t stones = pits[bin];
    const int ownStore = StoreOf(turn);
    delta[bin] = -stones;
    pits[bin] = 0;
    int32_t myGain = 0;
    int position = bin;
    for (int32_t left = stones; left > 0; --left) {
        position = NextSowingPosition(position, turn, skipOpponent);
        ++pits[position];
        ++delta[position];
        if (position == ownStore) ++myGain;
    }
    if (position == ownStore) return myGain;
    if (Captures(position, turn, pits[position])) myGain += Capture(position);
    turn = 1 - turn;
    return myGain;
}

int32_t Board::Capture(int last) {
    const int ownStore = StoreOf(turn);
    const int opposite = OppositeBin(last);
    const int32_t captured = pits[opposite];
    pits[ownStore] += captured;
    delta[ownStore] += captured;
    delta[opposite] -= captured;
    pits[opposite] = 0;
    if (!takeStealer) return 0;
    ++pits[ownStore];
    ++delta[ownStore];
    --pits[last];
    --delta[last];
    return 1;
}

void Board::ResetBoard() {
    turn = 0;
    for (int i = 0; i < kPitCount; ++i) {
        pits[i] = kStartCounts[kStartCountEntry[i]];
        delta[i] = 0;
    }
}

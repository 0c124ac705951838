#include "rules/Board.h"

namespace {

// Start counts in the window's reading order: bottom bins left to right, right store,
// left store, top bins left to right.
constexpr int32_t kStartCounts[kPitCount] = {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 4};
// Entry of kStartCounts that gives each position its count.
constexpr int kStartCountEntry[kPitCount] = {0, 1, 2, 3, 4, 5, 6, 13, 12, 11, 10, 9, 8, 7};

}  // namespace

int32_t Board::SowLaps(int32_t bin, int32_t laps, const SowingStep& step) {
    const int skippedStore = skipOpponent ? StoreOf(1 - turn) : -1;
    for (int i = 0; i < kPitCount; ++i) {
        delta[i] = step.delta[i] + (i == skippedStore ? 0 : laps);
    }
    delta[bin] -= laps * LapLength(skipOpponent);  // the stones of those laps left the bin too
    for (int i = 0; i < kPitCount; ++i) pits[i] += delta[i];
    return laps + step.delta[StoreOf(turn)];  // a drop into the own store on each lap, and the rest
}

void Board::ResetBoard() {
    turn = 0;
    for (int i = 0; i < kPitCount; ++i) {
        pits[i] = kStartCounts[kStartCountEntry[i]];
        delta[i] = 0;
    }
}

#pragma once

#include <cstdint>

// The rules of sowing written out step by step, one stone at a time, for tests to hold the
// program's fast board and search against. Slow on purpose: every step is meant to be checked by
// reading it, not to be quick.
struct ReferenceBoard {
    int32_t pits[14];
    int32_t delta[14];  // count after minus count before, for the most recent MakeMove
    int32_t turn;       // 0 bottom, 1 top
    bool takeStealer;
    bool skipOpponent;

    // Plays `bin` for the side to move and returns the stones it dropped into the mover's store
    // while sowing, plus the capturing stone when takeStealer moves it. An illegal move ends the
    // process with exit status 1 before anything changes.
    int32_t MakeMove(int32_t bin);
    // Takes up the stones of `bin` and drops them one by one for the side to move, writing delta
    // from scratch. Returns where the last stone fell: `bin` itself when it held none.
    int32_t TakeUpAndSow(int32_t bin, int32_t& myGain);
    bool IsGameOver() const;
    void ResetBoard();

    static int32_t StoreOf(int32_t side) { return side == 0 ? 6 : 13; }
    static int32_t SideOf(int32_t position) { return position <= 6 ? 0 : 1; }
};

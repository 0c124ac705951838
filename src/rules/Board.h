#pragma once

#include <cstdint>

#include "rules/BoardGeometry.h"

// The whole position of a game, with the two rule options and the change made by the last move.
struct Board {
    int32_t pits[kPitCount];
    int32_t delta[kPitCount];  // count after minus count before, for the most recent MakeMove
    int32_t turn;              // 0 bottom, 1 top
    bool takeStealer;          // a capture also puts the capturing stone into the store
    bool skipOpponent;         // sowing passes over the opponent's store

    // Sows the stones of `bin` for the side to move and returns how many of them were dropped
    // into the mover's store while sowing (plus the capturing stone when takeStealer moves it).
    // An illegal move ends the process with exit status 1 before anything changes.
    int32_t MakeMove(int32_t bin);

    bool IsLegalMove(int32_t bin) const;

    // True as soon as either row of six bins is empty; stores and turn are not looked at.
    bool IsGameOver() const;

    // Start position, bottom to move, delta cleared; the rule options stay as they are.
    void ResetBoard();

  private:
    // The last stone fell into the empty bin `last` of the mover: it takes the opposite bin.
    // Returns the capturing stone when takeStealer moves it into the store too, else 0.
    int32_t Capture(int last);
};

inline bool Board::IsLegalMove(int32_t bin) const {
    return SideOf(bin) == turn && bin != kBottomStore && bin != kTopStore && pits[bin] != 0;
}

inline bool Board::IsGameOver() const {
    const int32_t bottomRow = pits[0] | pits[1] | pits[2] | pits[3] | pits[4] | pits[5];
    const int32_t topRow = pits[7] | pits[8] | pits[9] | pits[10] | pits[11] | pits[12];
    return bottomRow == 0 || topRow == 0;
}

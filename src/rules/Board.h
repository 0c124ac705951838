#pragma once

#include <cstdint>

// Positions are numbered in sowing order: 0-5 the bottom player's bins from left to right,
// 6 the bottom store, 7-12 the top player's bins from right to left, 13 the top store.
constexpr int kPitCount = 14;
constexpr int kBottomStore = 6;
constexpr int kTopStore = 13;

constexpr int StoreOf(int side) { return side == 0 ? kBottomStore : kTopStore; }
constexpr int OppositeBin(int bin) { return 12 - bin; }
constexpr int SideOf(int position) { return position <= kBottomStore ? 0 : 1; }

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
};

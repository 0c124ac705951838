#pragma once

#include <array>

// Two whole games, each side playing the first move of a 7-move-deep principal variation. They
// give the benchmarks positions and move sequences that never change.
struct FixedGame {
    bool takeStealer;
    bool skipOpponent;
    const int* moves;
    int moveCount;
    int bottomStore;  // the stores when the game is over, to check a replay against
    int topStore;
};

inline constexpr std::array kRuleDefaultMoves = {
    5,  8,  7, 2, 5, 4,  8,  5,  3,  7,  5,  0,  12, 1, 10, 5, 2,  5,  4, 12, 9,
    2,  12, 7, 0, 8, 3,  12, 11, 4,  12, 10, 0,  12, 8, 5,  7, 1,  5,  4, 11, 12,
    10, 12, 9, 5, 3, 12, 11, 12, 10, 5,  2,  11, 4,  8, 5,  3, 12, 10, 4, 11, 5};

inline constexpr std::array kStealerNoSkipMoves = {
    5, 8, 7, 2, 5, 4,  10, 5, 3,  12, 4,  2, 9, 3, 5, 12, 7,  1,  11, 0, 12,
    9, 3, 2, 5, 8, 12, 10, 4, 12, 11, 12, 7, 5, 3, 9, 12, 10, 12, 11, 12};

// takeStealer off and skipOpponent on, as a new engine has them.
inline constexpr FixedGame kRuleDefaultGame = {
    false, true, kRuleDefaultMoves.data(), kRuleDefaultMoves.size(), 21, 25};

inline constexpr FixedGame kStealerNoSkipGame = {
    true, false, kStealerNoSkipMoves.data(), kStealerNoSkipMoves.size(), 23, 24};

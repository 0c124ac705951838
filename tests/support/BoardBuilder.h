/*
 * Builds a Board from 14 pit counts, the side to move and the rule flags, and reads its pits and
 * deltas back out as plain arrays, so tests can write positions and compare them whole.
 */
#pragma once

#include <array>

#include "rules/Board.h"

using Pits = std::array<int32_t, kPitCount>;

inline Board MakeBoard(const Pits& pits, int turn, bool takeStealer = false,
                       bool skipOpponent = true) {
    /* Value-initialised, so the deltas and every field not set below start at zero. */
    Board board{};
    for (int i = 0; i < kPitCount; ++i) board.pits[i] = pits[i];
    board.turn = turn;
    board.takeStealer = takeStealer;
    board.skipOpponent = skipOpponent;
    return board;
}

inline Pits PitsOf(const Board& board) {
    Pits pits;
    for (int i = 0; i < kPitCount; ++i) pits[i] = board.pits[i];
    return pits;
}

inline Pits DeltaOf(const Board& board) {
    Pits delta;
    for (int i = 0; i < kPitCount; ++i) delta[i] = board.delta[i];
    return delta;
}

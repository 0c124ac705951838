#pragma once

#include <cstdint>
#include <random>

#include "support/ReferenceBoard.h"

// Random numbers from a fixed seed that come out the same with every standard library.
class CaseRandom {
  public:
    explicit CaseRandom(uint32_t seed) : engine_(seed) {}
    // low to high, both included
    int32_t Pick(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(engine_() % static_cast<uint32_t>(high - low + 1));
    }
    bool OneIn(int32_t n) { return Pick(1, n) == 1; }

  private:
    std::mt19937 engine_;
};

// A bin of the side to move that holds stones; the position must not be over.
inline int32_t RandomLegalBin(CaseRandom& random, const ReferenceBoard& board) {
    int32_t bins[6];
    int32_t count = 0;
    for (int32_t k = 0; k < 6; ++k) {
        if (board.pits[7 * board.turn + k] != 0) bins[count++] = 7 * board.turn + k;
    }
    return bins[random.Pick(0, count - 1)];
}

// 48 stones in one of three kinds of position: reached by random moves from the start; thrown at
// random, with one heap that may be big enough to go round the board more than once; or an
// ending with most stones already stored. The game may be over in any of them.
inline void RandomPosition(CaseRandom& random, ReferenceBoard& board) {
    board.ResetBoard();
    const int32_t kind = random.Pick(0, 2);
    if (kind == 0) {
        for (int32_t moves = random.Pick(0, 60); moves > 0 && !board.IsGameOver(); --moves) {
            board.MakeMove(RandomLegalBin(random, board));
        }
        return;
    }
    for (int32_t& count : board.pits) count = 0;
    int32_t left = 48;
    if (kind == 1) {
        const int32_t heap = random.Pick(0, 40);
        board.pits[random.Pick(0, 13)] += heap;
        left -= heap;
    } else {
        const int32_t stored = random.Pick(28, 46);
        const int32_t bottom = random.Pick(0, stored);
        board.pits[6] = bottom;
        board.pits[13] = stored - bottom;
        left -= stored;
    }
    for (; left > 0; --left) {
        const int32_t position = random.Pick(0, 13);
        if (kind == 2 && (position == 6 || position == 13)) {
            ++left;
            continue;
        }
        ++board.pits[position];
    }
    board.turn = random.Pick(0, 1);
}

#pragma once

#include <cstdint>
#include <vector>

#include "rules/Board.h"

// One picture of a move being shown stone by stone, held for `milliseconds`.
struct AnimationFrame {
    int32_t counts[kPitCount];  // what each pit shows
    uint32_t pressed;           // bit p set: pit p looks pushed in
    int32_t greyedSource;       // the pit greyed whatever it holds, or -1
    int32_t milliseconds;
};

// The frames of `bin`'s move on `board`, which must be legal there: the source blinks (pushed
// in, out, in) with its stones; then each stone lands in a frame of its own on the pit it falls
// into, with the source greyed; a capture shows the pits it empties pushed in for two frames'
// time. The counts after the capture and the move itself are not part of the frames. A delay
// below zero waits nothing; a frame never lasts longer than 32 bits of milliseconds hold.
std::vector<AnimationFrame> FramesOfMove(const Board& board, int32_t bin, int32_t delay);

// The stones that `bin`'s legal move on `board` takes from the bin across from where its last
// stone falls; 0 when it captures nothing.
int32_t StonesCaptured(const Board& board, int32_t bin);

// The pit where the last stone of `bin`'s legal move on `board` falls.
int32_t LastPitOfMove(const Board& board, int32_t bin);

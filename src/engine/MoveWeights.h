#pragma once

constexpr int kMaxRootMoves = 6;

// The weights of a randomised move choice: every score is shifted to at least 2, weighed as
// pow(base, sqrt(shifted score)) with base sqrt(100 - randomness) (1 from randomness 100 on),
// and the weights are scaled down when their sum (plus 1) passes 32767 so that the picker's
// total stays within the range of one random draw.
struct MoveWeights {
    int count = 0;
    int shiftedScores[kMaxRootMoves];
    int weights[kMaxRootMoves];
};

// `smallest` is the least of the scores, or 1000 when every score is above that.
MoveWeights WeighMoves(const int scores[], int count, int smallest, int randomness);

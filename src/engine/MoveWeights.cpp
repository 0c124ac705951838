#include "engine/MoveWeights.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWeightLimit = 32767.0;
constexpr double kLargestWeight = 2147483647.0;

double Base(int randomness) {
    const double spare = 100.0 - randomness;
    return spare > 0 ? std::sqrt(spare) : 1.0;
}

// A whole weight of at least 1. One too large for 32 bits keeps the largest value rather than
// wrapping, so a winning move stays the likeliest.
double MoveWeight(double base, int shiftedScore) {
    const double w = std::pow(base, std::sqrt(static_cast<double>(shiftedScore)));
    if (!(w < kLargestWeight)) return kLargestWeight;
    return std::max(1.0, std::trunc(w));
}

}  // namespace

MoveWeights WeighMoves(const int scores[], int count, int smallest, int randomness) {
    const double base = Base(randomness);
    const int shift = smallest < 1 ? 2 - smallest : 1;
    double weights[kMaxRootMoves];
    double sum = 1.0;
    MoveWeights result;
    result.count = count;
    for (int i = 0; i < count; ++i) {
        result.shiftedScores[i] = scores[i] + shift;
        weights[i] = MoveWeight(base, result.shiftedScores[i]);
        sum += weights[i];
    }
    if (sum > kWeightLimit) {
        for (int i = 0; i < count; ++i) weights[i] = weights[i] * kWeightLimit / sum;
    }
    for (int i = 0; i < count; ++i) result.weights[i] = static_cast<int>(weights[i]);
    return result;
}

/*
 * Keeps a table of non-negative integer weights and picks an index by drawing a number below their
 * sum, then walking the running sums until one passes it.
 */
#include "engine/WeightedChoice.h"

#include "engine/Random.h"

void WeightedChoice::Resize(int n) {
    weights.reset();
    weightCount = n;
    if (n <= 0) return;
    weights = std::make_unique<int32_t[]>(n);
    for (int i = 0; i < n; ++i) weights[i] = 1;
}

void WeightedChoice::SetWeight(int index, int w) {
    if (weightCount <= 0 || index < 0 || index >= weightCount) return;
    weights[index] = w > 0 ? w : 0;
}

int WeightedChoice::Pick() const {
    if (weightCount <= 0) return 0;
    int64_t total = 0;
    for (int i = 0; i < weightCount; ++i) total += weights[i];
    const int64_t r = DrawRandom() % total;
    // The draw above is made before this check, so a table of one weight still uses up a draw.
    if (weightCount == 1) return 0;
    int64_t runningSum = 0;
    for (int j = 0; j < weightCount; ++j) {
        runningSum += weights[j];
        // With weights 2, 3, 5 and a draw of r = 4, the running sums 2 and then 5 stop at index 1,
        // because 5 > 4.
        if (runningSum > r) return j;
    }
    return weightCount - 1;
}

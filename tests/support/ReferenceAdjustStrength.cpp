#include "support/ReferenceAdjustStrength.h"

namespace {

// Truncation toward zero; beyond the 32-bit range the value stays at its nearest end, the
// program's choice where a plain conversion would be undefined.
int32_t Truncate(double value) {
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(value);
}

}  // namespace

void ReferenceAdjustStrength(int32_t bottomStore, int32_t topStore, int32_t bottomPlayer,
                             int32_t topPlayer, int32_t& maxSearchTime, int32_t& randomness) {
    int32_t lead = 0;
    if (bottomPlayer == 0 && topPlayer == 1) lead = bottomStore - topStore;
    if (bottomPlayer == 1 && topPlayer == 0) lead = topStore - bottomStore;

    const int32_t t = maxSearchTime;
    int32_t u = 50;
    if (t > 0) u = t;
    double factor = 50000.0 / u;
    if (!(factor < 1000.0)) factor = 100.0;
    maxSearchTime = Truncate(lead * factor + t);
    if (maxSearchTime < 100) maxSearchTime = 100;

    if (randomness < 1) randomness = 0;
    randomness = Truncate(randomness - (1.5 * lead + 1.0) * 0.2);
    if (randomness < 0) randomness = 0;
    if (randomness > 100) randomness = 99;
}

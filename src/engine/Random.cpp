/*
 * Steps one state per thread at each draw; RandomState and SeedRandom let a caller save and
 * restore it.
 */
#include "engine/Random.h"

namespace {

thread_local uint32_t state = 1;

}  // namespace

void SeedRandom(uint32_t seed) {
    state = seed;
}

int DrawRandom() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

uint32_t RandomState() {
    return state;
}

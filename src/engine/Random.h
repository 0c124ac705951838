#pragma once

#include <cstdint>

constexpr int kRandomMax = 32767;

// The classic C runtime generator (state * 214013 + 2531011, bits 16..30 of the state), so
// that every platform draws the same numbers from the same seed.
void SeedRandom(uint32_t seed);
int DrawRandom();  // 0 to kRandomMax

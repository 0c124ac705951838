#pragma once

#include <cstdint>

constexpr int kRandomMax = 32767;

// The classic C runtime generator (state * 214013 + 2531011, bits 16..30 of the state), so
// that every platform draws the same numbers from the same seed.
//
// Each thread draws from a state of its own: a search on a worker never shares one with a
// search given up a moment before, nor with the window's thread. A move choice carries its
// state to the thread it runs on and back (RandomState, SeedRandom).
void SeedRandom(uint32_t seed);
int DrawRandom();  // 0 to kRandomMax
uint32_t RandomState();

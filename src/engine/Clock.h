#pragma once

#include <cstdint>

// Milliseconds on a monotonic clock, counted from the first reading in this process, so a
// search deadline neither stretches nor shrinks when the wall clock is set.
int32_t ClockMilliseconds();

// Whole seconds of the wall clock, the seed of every move choice.
uint32_t ClockSeconds();

// Tests replace the wall-clock seconds; nullptr restores the real clock.
void SetSecondsSourceForTesting(uint32_t (*source)());

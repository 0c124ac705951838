#pragma once

#include <cstdint>

// Milliseconds on a monotonic clock, counted from the first reading in this process, so a
// search deadline neither stretches nor shrinks when the wall clock is set.
int32_t ClockMilliseconds();

// Whole seconds of the wall clock, the seed of every move choice.
uint32_t ClockSeconds();

// What tests put in place of the two clocks; a null source is the real clock.
struct ClockSources {
    int32_t (*milliseconds)() = nullptr;
    uint32_t (*seconds)() = nullptr;
};

// Replaces both sources at once; ClockSources{} restores the real clocks.
void SetClockSourcesForTesting(const ClockSources& sources);

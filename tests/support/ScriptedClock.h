#pragma once

#include <cstdint>

// Takes the place of both of the core's clocks while it lives, for the core and for the test
// alike: the first millisecond reading is `start` and each further one `step` later; the
// seconds stay at `seconds`. When it ends, the real clocks answer again.
class ScriptedClock {
  public:
    ScriptedClock(int32_t start, int32_t step, uint32_t seconds = 0);
    ~ScriptedClock();
    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;

    // Millisecond readings taken since the script started.
    static int32_t Readings();
};

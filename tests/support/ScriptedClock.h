#pragma once

#include <cstdint>

// A clock that tests set, in place of the core's millisecond clock, in a test program linked with
// -Wl,--wrap=_Z17ClockMillisecondsv (the mangled ClockMilliseconds): every call of it, from the
// core or from the test, then comes here. While a script runs, the first reading is `start` and
// each further one `step` later; otherwise the real clock answers.
class ScriptedClock {
  public:
    ScriptedClock(int32_t start, int32_t step);
    ~ScriptedClock();
    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;

    // Readings taken since the script started.
    static int32_t Readings();
};

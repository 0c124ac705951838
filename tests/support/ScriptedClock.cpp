#include "support/ScriptedClock.h"

namespace {

bool scripted = false;
int32_t first = 0;
int32_t interval = 0;
int32_t readings = 0;

}  // namespace

// The names the linker gives the wrapped function and the original one.
extern "C" int32_t __real__Z17ClockMillisecondsv();
extern "C" int32_t __wrap__Z17ClockMillisecondsv() {
    if (!scripted) return __real__Z17ClockMillisecondsv();
    return first + interval * readings++;
}

ScriptedClock::ScriptedClock(int32_t start, int32_t step) {
    scripted = true;
    first = start;
    interval = step;
    readings = 0;
}

ScriptedClock::~ScriptedClock() {
    scripted = false;
}

int32_t ScriptedClock::Readings() {
    return readings;
}

/*
 * Puts scripted clock functions in place of the real clocks. Their state lives in file-scope
 * variables, so only one script can act at a time, and each millisecond reading advances the count
 * of readings.
 */
#include "support/ScriptedClock.h"

#include "engine/Clock.h"

namespace {

int32_t first = 0;
int32_t interval = 0;
int32_t readings = 0;
uint32_t fixedSeconds = 0;

int32_t ScriptedMilliseconds() {
    // With start 100 and step 5, the readings come out as 100, 105, 110 and so on.
    return first + interval * readings++;
}

uint32_t ScriptedSeconds() {
    return fixedSeconds;
}

}  // namespace

ScriptedClock::ScriptedClock(int32_t start, int32_t step, uint32_t seconds) {
    first = start;
    interval = step;
    readings = 0;
    fixedSeconds = seconds;
    SetClockSourcesForTesting({.milliseconds = ScriptedMilliseconds, .seconds = ScriptedSeconds});
}

ScriptedClock::~ScriptedClock() {
    SetClockSourcesForTesting({});
}

int32_t ScriptedClock::Readings() {
    return readings;
}

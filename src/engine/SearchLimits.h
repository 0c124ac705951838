#pragma once

#include <atomic>
#include <cstdint>

#include "engine/Clock.h"
#include "rules/SearchEngine.h"

// Values lie within -kWinValue to kWinValue; kInfinity bounds the root's window and starts
// every node's best value.
constexpr int kInfinity = 1000;
constexpr int kWinValue = 50;
constexpr uint32_t kClockInterval = 1024;  // nodes between two readings of the clock

// Asked at every node whose count is a multiple of kClockInterval, and nowhere else, so that a
// stop request abandons the search exactly where a passed deadline would. The clock is read
// either way, so a stop leaves the same number of readings behind.
inline bool SearchMustStop(const CSearchEngine& engine) {
    if (ClockMilliseconds() >= engine.deadline) return true;
    return engine.stopRequest != nullptr && engine.stopRequest->load(std::memory_order_relaxed);
}

#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace {

ClockSources sources;

}  // namespace

// Read at every 1024th node of a search: one test of a pointer is all a test's seam costs it.
int32_t ClockMilliseconds() {
    if (sources.milliseconds != nullptr) return sources.milliseconds();
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    return static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now() - origin).count());
}

uint32_t ClockSeconds() {
    if (sources.seconds != nullptr) return sources.seconds();
    return static_cast<uint32_t>(std::time(nullptr));
}

void SetClockSourcesForTesting(const ClockSources& replacement) {
    sources = replacement;
}

#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace {

uint32_t (*secondsSource)() = nullptr;

}  // namespace

int32_t ClockMilliseconds() {
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    return static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now() - origin).count());
}

uint32_t ClockSeconds() {
    if (secondsSource != nullptr) return secondsSource();
    return static_cast<uint32_t>(std::time(nullptr));
}

void SetSecondsSourceForTesting(uint32_t (*source)()) {
    secondsSource = source;
}

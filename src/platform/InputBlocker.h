#pragma once

#include <functional>

class QObject;

// While at least one InputBlocker lives, user input (mouse, keys, wheel, touch, tablet) is
// dropped for every window of the application: it is never delivered, now or later. When the
// last one goes, the callbacks queued with WhenInputReturns run from the event loop.
class InputBlocker {
  public:
    InputBlocker();
    ~InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    static bool IsActive();

    // Queues `callback` to run once no blocker is left; it is dropped if `context` is destroyed
    // first.
    static void WhenInputReturns(QObject* context, std::function<void()> callback);
};

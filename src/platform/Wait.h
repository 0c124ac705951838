#pragma once

#include <functional>

// The game logic runs synchronously, but the window must keep painting and answering the
// desktop during long work. Both calls below spin a local event loop meanwhile in which clicks
// and keys are dropped (never played later) and a close request of a dialog is held back until
// the dialog's handler that started the work has returned.

// Pauses for `milliseconds` (a negative value waits 0).
void WaitMilliseconds(int milliseconds);

// Runs `work` on a worker thread and returns when it has finished. Nothing else may touch what
// `work` uses meanwhile.
void RunWhilePainting(const std::function<void()>& work);

// Tests replace the pause with a hook that is told its length; empty restores real waits.
void SetWaitHookForTesting(std::function<void(int milliseconds)> hook);

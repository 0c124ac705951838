#include "engine/TraceOutput.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

int64_t LinesIn(std::string_view text) {
    return std::count(text.begin(), text.end(), '\n');
}

// How much of `lines` to write at once: whole lines, at most PIPE_BUF bytes where a line allows.
// A pipe takes such a write whole or not at all, so a write that hangs on a stalled reader has
// put nothing into the pipe, the lines in the pipe are whole, and what was lost can be counted.
std::size_t NextPiece(std::string_view lines) {
    if (lines.size() <= PIPE_BUF) return lines.size();
    std::size_t end = lines.rfind('\n', PIPE_BUF - 1);
    if (end == std::string_view::npos) end = lines.find('\n');
    return end == std::string_view::npos ? lines.size() : end + 1;
}

// Standard output may be a pipe of 64 KiB that its reader empties now and then; as much again
// here lets a reader that is only slow lose nothing.
constexpr std::size_t kStandardCapacity = 64 * 1024;

}  // namespace

struct TraceOutput::State {
    int fd;
    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable changed;
    std::string queued;
    // The lines the writer took from `queued`, of which `done` bytes are written. Changed only
    // under the lock; the writer reads it unlocked while it writes.
    std::string inFlight;
    std::size_t done = 0;
    uint64_t written = 0;  // bytes, the writer's progress
    TraceLoss lost;
    bool failed = false;
    bool closing = false;
};

TraceOutput::TraceOutput(int fd, std::size_t capacity) : state_(std::make_shared<State>()) {
    state_->fd = fd;
    state_->capacity = capacity;
    // Detached, and sharing the state: a writer that hangs on a reader who never reads must not
    // hold up the close, nor touch a state that is gone when it wakes.
    std::thread(WriteQueued, state_).detach();
}

TraceOutput::~TraceOutput() {
    Close(kTraceDrainPatience);
}

void TraceOutput::Write(std::string_view lines) {
    const std::lock_guard lock(state_->mutex);
    State& state = *state_;
    if (state.failed || state.closing || state.queued.size() + lines.size() > state.capacity) {
        state.lost.lines += LinesIn(lines);
        return;
    }
    state.queued.append(lines);
    state.changed.notify_all();
}

bool TraceOutput::Drain(std::chrono::milliseconds patience) {
    std::unique_lock lock(state_->mutex);
    State& state = *state_;
    uint64_t seen = state.written;
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (!state.queued.empty() || !state.inFlight.empty()) {
        const bool timedOut = state.changed.wait_until(lock, deadline) == std::cv_status::timeout;
        if (state.written != seen) {
            seen = state.written;
            deadline = std::chrono::steady_clock::now() + patience;
        } else if (timedOut) {
            return false;
        }
    }
    return true;
}

TraceLoss TraceOutput::Close(std::chrono::milliseconds patience) {
    Drain(patience);
    const std::lock_guard lock(state_->mutex);
    State& state = *state_;
    if (!state.closing) {
        state.closing = true;
        // Lines the writer will not get to in time are as lost as dropped ones; a writer that
        // wakes up later stops without writing more.
        state.lost.lines +=
            LinesIn(state.queued) + LinesIn(std::string_view(state.inFlight).substr(state.done));
        state.queued.clear();
        state.changed.notify_all();
    }
    return state.lost;
}

TraceLoss TraceOutput::Lost() const {
    const std::lock_guard lock(state_->mutex);
    return state_->lost;
}

void TraceOutput::WriteQueued(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return !state->queued.empty() || state->closing; });
        if (state->closing) return;
        state->inFlight.swap(state->queued);
        while (state->done < state->inFlight.size()) {
            const std::string_view rest = std::string_view(state->inFlight).substr(state->done);
            lock.unlock();
            const ssize_t count = write(state->fd, rest.data(), NextPiece(rest));
            const int error = errno;
            lock.lock();
            if (state->closing) return;
            if (count > 0) {
                state->done += static_cast<std::size_t>(count);
                state->written += static_cast<uint64_t>(count);
                state->changed.notify_all();
            } else if (count < 0 && error != EINTR) {
                // The reader went away (EPIPE) or the output cannot take more: nothing later
                // would get through either.
                state->failed = true;
                state->lost.error = error;
                state->lost.lines += LinesIn(rest) + LinesIn(state->queued);
                state->queued.clear();
                break;
            }
        }
        state->inFlight.clear();
        state->done = 0;
        state->changed.notify_all();
    }
}

TraceLine& TraceLine::Add(const char* format, ...) {
    char piece[128];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(piece, sizeof piece, format, arguments);
    va_end(arguments);
    if (length > 0) text_.append(piece, std::min<std::size_t>(length, sizeof piece - 1));
    return *this;
}

TraceOutput& StandardTrace() {
    static TraceOutput* const trace = new TraceOutput(STDOUT_FILENO, kStandardCapacity);
    return *trace;
}

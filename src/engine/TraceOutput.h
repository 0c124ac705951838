#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What the trace lost: lines (counted by their line breaks) that were never written, and the
// error that ended the writing, or 0 when the reader was merely too slow.
struct TraceLoss {
    int64_t lines = 0;
    int error = 0;
};

// The search trace's way out: the search hands over whole lines and goes on at once, and a
// writer thread of its own does the blocking writes. At most `capacity` bytes wait for the
// writer; a line that finds no room (the reader stalls) is dropped and counted, and so is every
// line after a failed write (the reader went away, the disk is full), which ends the writing.
// The descriptor is the caller's and is never made non-blocking: it may be shared with the
// shell that started the program.
class TraceOutput {
  public:
    TraceOutput(int fd, std::size_t capacity);
    // Closes with a short patience; see Close.
    ~TraceOutput();
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    // Queues `lines`, which end in a line break, or drops them whole.
    void Write(std::string_view lines);

    // Waits until every queued line is written, or until the writer has written nothing for
    // `patience`. True when all was written.
    bool Drain(std::chrono::milliseconds patience);

    // Drains as Drain does and stops the writer; later lines are dropped. Returns everything
    // lost, the lines still queued when the patience ran out included, and those of a write that
    // hangs then (should its reader wake up after all, it gets them). Such a writer is left to
    // end with the process.
    TraceLoss Close(std::chrono::milliseconds patience);

    TraceLoss Lost() const;

  private:
    struct State;
    static void WriteQueued(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

// One trace line put together from printf pieces, exactly as printf would write them.
class TraceLine {
  public:
    [[gnu::format(printf, 2, 3)]] TraceLine& Add(const char* format, ...);
    std::string_view Text() const { return text_; }

  private:
    std::string text_;
};

// The program's trace, on standard output; made at its first use, never destroyed, since a
// writer stuck on a stalled reader may outlive everything else.
TraceOutput& StandardTrace();

// How long the end of the program waits for a writer that makes no progress: a trace into a file
// or a terminal that keeps up is complete, and a stalled reader costs the close no more than this.
inline constexpr std::chrono::milliseconds kTraceDrainPatience{200};

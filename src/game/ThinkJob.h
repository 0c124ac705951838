#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "rules/SearchEngine.h"

// What a move choice hands back: the bin, and the engine as the choice left it (its search
// state and its time and randomness), with the random generator's state after the draws.
struct ThinkResult {
    uint64_t job = 0;  // the number of the job that chose
    int32_t bin = 0;
    std::shared_ptr<const CSearchEngine> engine;
    uint32_t randomState = 0;
};

// The computer's move choice as a piece of work for any thread: it owns a copy of the engine
// (board, history, limits and search state), the random generator's state and a stop flag, so
// that the game it was taken from stays free to be read and shown while it runs. Only the stop
// flag is shared, with the game that may raise it; a stopped job gives up at its next look at
// the clock, exactly as its deadline would end it.
class ThinkJob {
  public:
    using StopFlag = std::shared_ptr<std::atomic<bool>>;

    ThinkJob(uint64_t number, const CSearchEngine& engine, uint32_t randomState, StopFlag stop);

    // Chooses the bin for the side to move; on any one thread at a time.
    ThinkResult Run();

  private:
    uint64_t number_;
    std::shared_ptr<CSearchEngine> engine_;
    StopFlag stop_;
    uint32_t randomState_;
};

/*
 * Runs the computer's move choice on its own copy of the engine. It seeds the random generator
 * from the given state, then returns the chosen bin together with the engine and the generator's
 * state after the draws.
 */
#include "game/ThinkJob.h"

#include "engine/Random.h"

ThinkJob::ThinkJob(uint64_t number, const CSearchEngine& engine, uint32_t randomState,
                   StopFlag stop)
    : number_(number),
      engine_(std::make_shared<CSearchEngine>(engine)),
      stop_(std::move(stop)),
      randomState_(randomState) {
    // The engine polls the shared flag through this pointer, and stop_ keeps it alive.
    engine_->stopRequest = stop_.get();
}

ThinkResult ThinkJob::Run() {
    SeedRandom(randomState_);
    const int32_t bin = engine_->ThinkMove();
    // Cleared so that the engine handed back no longer points at the flag.
    engine_->stopRequest = nullptr;
    return {number_, bin, std::move(engine_), RandomState()};
}

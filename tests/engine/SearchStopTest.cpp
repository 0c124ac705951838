#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rules/SearchEngine.h"
#include "support/BoardBuilder.h"
#include "support/CapturedOutput.h"
#include "support/ScriptedClock.h"

namespace {

constexpr int32_t kNoDeadline = 1 << 30;
constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
// More stones than a byte holds: searched plainly, through AlphaBeta at every node.
constexpr Pits kCrowded = {20, 25, 15, 30, 20, 10, 30, 25, 20, 15, 20, 25, 15, 30};

struct Seen {
    int value;
    std::vector<std::string> trace;
    int32_t nodeCount;
    bool aborted;
    int32_t readings;
    Pits pits;
    int32_t turn;
    int32_t historyCount;
    int32_t ply;
    int32_t maxSearchTime;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "value " << seen.value << ", " << seen.nodeCount << " nodes, aborted " << seen.aborted
         << ", " << seen.readings << " readings, " << seen.trace.size() << " trace lines";
}

// Runs `work` on an engine at `pits` under a clock that never moves, and returns what it left.
template <class Work>
Seen RunOn(const Pits& pits, int32_t maxSearchTime, const std::atomic<bool>* stop, Work work) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board = MakeBoard(pits, 0);
    engine->DoMove(0);
    engine->maxSearchTime = maxSearchTime;
    engine->stopRequest = stop;
    ScriptedClock clock(5000, 0, 77);
    Seen seen{};
    seen.trace = CapturedLines([&] { seen.value = work(*engine); });
    seen.nodeCount = engine->nodeCount;
    seen.aborted = engine->aborted;
    seen.readings = ScriptedClock::Readings();
    seen.pits = PitsOf(engine->board);
    seen.turn = engine->board.turn;
    seen.historyCount = engine->historyCount;
    seen.ply = engine->ply;
    seen.maxSearchTime = engine->maxSearchTime;
    return seen;
}

// A stop raised before the search acts as a deadline already passed, to the last trace line and
// clock reading, in the packed search and in the plain one, and through a whole move choice.
TEST(SearchStopTest, StopRaisedBeforehandActsAsNoTimeAtAll) {
    const std::atomic<bool> stop{true};
    const auto search = [](CSearchEngine& engine) { return engine.SearchPosition(); };
    const auto think = [](CSearchEngine& engine) { return engine.ThinkMove(); };
    for (const Pits& pits : {kStart, kCrowded}) {
        const Seen stopped = RunOn(pits, kNoDeadline, &stop, search);
        Seen noTime = RunOn(pits, 0, nullptr, search);
        noTime.maxSearchTime = kNoDeadline;
        EXPECT_EQ(stopped, noTime);
        EXPECT_TRUE(stopped.aborted);
        EXPECT_EQ(stopped.nodeCount, 1024);

        Seen stoppedChoice = RunOn(pits, kNoDeadline, &stop, think);
        Seen noTimeChoice = RunOn(pits, 0, nullptr, think);
        noTimeChoice.maxSearchTime = kNoDeadline;
        EXPECT_EQ(stoppedChoice, noTimeChoice);
        EXPECT_EQ(stoppedChoice.nodeCount, 1024) << "the last candidate's search too";
    }
}

TEST(SearchStopTest, LoweredStopChangesNothing) {
    const std::atomic<bool> stop{false};
    const auto search = [](CSearchEngine& engine) {
        engine.maxDepth = 9;
        return engine.SearchPosition();
    };
    const Seen watched = RunOn(kStart, kNoDeadline, &stop, search);
    EXPECT_EQ(watched, RunOn(kStart, kNoDeadline, nullptr, search));
    EXPECT_FALSE(watched.aborted);
}

// The window closes while the computer thinks: a search that would run for many seconds ends at
// its next reading of the clock, with the position as it found it.
TEST(SearchStopTest, StopFromAnotherThreadEndsARunningSearch) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board = MakeBoard(kStart, 0);
    engine->maxDepth = 24;
    engine->maxSearchTime = kNoDeadline;
    std::atomic<bool> stop{false};
    engine->stopRequest = &stop;
    std::thread closer([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.store(true, std::memory_order_relaxed);
    });
    const auto trace = CapturedLines([&] { engine->SearchPosition(); });
    closer.join();

    EXPECT_TRUE(engine->aborted);
    EXPECT_EQ(engine->nodeCount % 1024, 0);
    EXPECT_LT(trace.size(), 24u);
    EXPECT_EQ(PitsOf(engine->board), kStart);
    EXPECT_EQ(engine->historyCount, 0);
    EXPECT_EQ(engine->ply, 0);
}

}  // namespace

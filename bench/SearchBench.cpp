#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "rules/SearchEngine.h"

namespace {

constexpr int32_t kNoDeadline = 1 << 30;

// Iterative deepening from the start position to depth 20; any change of the search's
// behaviour changes this count.
constexpr int32_t kStartDepth20Nodes = 67875896;

std::unique_ptr<CSearchEngine> EngineForDeepening(int32_t depth) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->maxDepth = depth;
    engine->maxSearchTime = kNoDeadline;
    return engine;
}

void BM_StartPositionDepth20(benchmark::State& state) {
    auto engine = EngineForDeepening(20);
    int64_t nodes = 0;
    for (auto _ : state) {
        std::freopen("/dev/null", "w", stdout);
        benchmark::DoNotOptimize(engine->SearchPosition());
        nodes += engine->nodeCount;
        if (engine->nodeCount != kStartDepth20Nodes) state.SkipWithError("node count changed");
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartPositionDepth20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MakeMove(benchmark::State& state) {
    Board start;
    start.takeStealer = false;
    start.skipOpponent = true;
    start.ResetBoard();
    for (auto _ : state) {
        Board board = start;
        benchmark::DoNotOptimize(board.MakeMove(2));
        benchmark::DoNotOptimize(board.MakeMove(5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MakeMove);

void BM_DoUndoMove(benchmark::State& state) {
    auto engine = std::make_unique<CSearchEngine>();
    for (auto _ : state) {
        engine->DoMove(5);
        engine->UndoMove();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoUndoMove);

}  // namespace

BENCHMARK_MAIN();

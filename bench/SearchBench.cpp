#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FixedGames.h"
#include "rules/SearchEngine.h"
#include "support/QuietStdout.h"

namespace {

constexpr int32_t kNoDeadline = 1 << 30;

// Iterative deepening to a fixed depth from a fixed position. Any change of the search's
// behaviour changes the node count, and a benchmark whose count changed fails the run.
struct SearchCase {
    const char* name;
    const FixedGame& game;
    int movesPlayed;  // the position is the game's after this many moves
    int32_t depth;
    int32_t nodes;
};

const SearchCase kSearchCases[] = {
    {"Search/StartPosition/depth:20", kRuleDefaultGame, 0, 20, 67875896},
    {"Search/MiddleGame/depth:21", kRuleDefaultGame, 14, 21, 40287098},
    {"Search/MiddleGameStealerNoSkip/depth:25", kStealerNoSkipGame, 14, 25, 39117677},
};

bool nodeCountChanged = false;

std::unique_ptr<CSearchEngine> EngineFor(const SearchCase& c) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board.takeStealer = c.game.takeStealer;
    engine->board.skipOpponent = c.game.skipOpponent;
    for (int i = 0; i < c.movesPlayed; ++i) engine->DoMove(c.game.moves[i]);
    engine->maxDepth = c.depth;
    engine->maxSearchTime = kNoDeadline;
    return engine;
}

void BM_Search(benchmark::State& state, const SearchCase& c) {
    auto engine = EngineFor(c);
    int64_t nodes = 0;
    for (auto _ : state) {
        int value;
        {
            QuietStdout quiet;
            value = engine->SearchPosition();
        }
        benchmark::DoNotOptimize(value);
        if (engine->nodeCount != c.nodes) {
            nodeCountChanged = true;
            state.SkipWithError("the node count changed");
            break;
        }
        nodes += engine->nodeCount;
    }
    state.counters["nodes"] = c.nodes;
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

double Fastest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

double Slowest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

}  // namespace

// With --benchmark_repetitions, "max" and "min" rows join the mean and median: the max row holds
// the best nodes/s (and the longest time), the min row the shortest time.
int main(int argc, char** argv) {
    for (const SearchCase& c : kSearchCases) {
        benchmark::RegisterBenchmark(c.name, BM_Search, c)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("max", Fastest)
            ->ComputeStatistics("min", Slowest);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return nodeCountChanged ? 1 : 0;
}
